/*
 * Turns authored data into live objects in two passes. Fill makes the whole tree and attaches the
 * components, with their data set aside; Build then lets each component read its fields, when
 * every object that a reference may name exists. Wake comes after both, so that creation hooks
 * find the tree wired.
 */
#include "engine/scene/Template.h"

#include <fmt/core.h>

#include <map>

#include "engine/base/Assets.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

const std::string Folder = "templates/";

auto& ComponentTypes() {
    // Components register from static initialisers, whose order across source files is not fixed,
    // so the map is made on the first call.
    static std::map<std::string, Component* (*)(), std::less<>> types;
    return types;
}

/// Breadth first, so that the nearest of several namesakes wins.
Object* FindBelow(Object& top, std::string_view path, const Object* alreadySearched) {
    std::vector<Object*> queue{&top};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        // The caller has been through this subtree already, so neither it nor anything below it is
        // queued.
        if (queue[i] == alreadySearched) continue;
        if (auto* found = queue[i]->FindChild(path)) return found;
        queue.insert(queue.end(), queue[i]->Children().begin(), queue[i]->Children().end());
    }
    return nullptr;
}

}  // namespace

bool Detail::Register(const char* typeName, Component* (*make)()) {
    if (ComponentTypes().emplace(typeName, make).second) return true;
    throw std::logic_error(std::string("Two component types are named ") + typeName);
}

Object& Detail::ResolveReference(const Data& data) {
    auto [object, root] = data.scope;
    const auto& path = data.String();
    if (!object) data.Fail("only templates and scenes can refer to objects");
    if (path == ".") return *object;
    // The root does not answer to "..", which keeps references inside the template.
    if (path == ".." && object != root) return *object->Parent();
    if (path == "/") return *root;
    // Climbs to the root, leaving out the part just searched. With A and B under the root and the
    // reference in A, A's descendants come first, then the root's children and what is below B;
    // then `searched` is the root and the loop ends.
    for (Object* searched = nullptr; searched != root; searched = std::exchange(object, object->Parent())) {
        if (auto* found = FindBelow(*object, path, searched)) return *found;
    }
    data.Fail("there is no object \"" + path + '"');
}

std::vector<std::string> Template::List(const std::string& folder) {
    return Assets::List(Folder + folder);
}

bool Template::Exists() const {
    return Assets::Exists(Folder + path);
}

Data Template::Authored() const {
    return Assets::Load(Folder + path);
}

Vec2 Template::Position() const {
    const auto position = Authored().Find("position");
    return position ? Read<Vec2>(*position) : Vec2{0, 0};
}

float Template::Rotation() const {
    const auto rotation = Authored().Find("rotation");
    return rotation ? rotation->Float() : 0;
}

Object& Template::Instantiate(Object* parent) const {
    auto& root = Build(Authored(), Name(), parent);
    Wake(root);
    return root;
}

Object& Template::Build(const Data& data, std::string name, Object* parent) {
    auto& root = Object::Create(std::move(name), parent);
    try {
        Unwired unwired;
        Fill(root, data, unwired);
        for (auto& [component, values] : unwired) {
            // The scope tells ResolveReference where to start and which root to stop at.
            values.scope = {component->object, &root};
            Fields fields(values);
            fields.Add("enabled, hookOrder", component->isEnabled, component->hookOrder);
            component->Describe(fields);
            fields.RejectUnknown();
        }
    } catch (...) {
        // The unfinished copy already hangs in the scene, so it has to be taken out before the
        // error travels on.
        root.Destroy();
        throw;
    }
    return root;
}

void Template::Wake(Object& root) {
    World::Wake(root.AllComponents());
}

void Template::Fill(Object& object, const Data& data, Unwired& unwired) {
    for (const auto& [key, value] : data.Members()) {
        if (key == "position") {
            Read(value, object.position);
        } else if (key == "rotation") {
            Read(value, object.rotation);
        } else if (key == "scale") {
            Read(value, object.scale);
        } else if (key == "name") {
            Read(value, object.name);
        } else if (key == "tag") {
            Read(value, object.tag);
        } else if (key == "layer") {
            Read(value, object.layer);
        } else if (key == "active") {
            object.SetActive(value.Bool());
        } else if (const auto type = ComponentTypes().find(key); type != ComponentTypes().end()) {
            // Only stored for now, since its references may name objects that Fill has yet to
            // make.
            unwired.emplace_back(&object.Attach(std::unique_ptr<Component>(type->second())), value);
        } else if (key != "children") {
            value.Fail("unknown component or property");
        }
    }
    // Children wait until the object's own members are read, wherever they stand in the data, so
    // those of an inactive object are inactive from the start.
    if (const auto children = data.Find("children")) {
        // The key becomes the child's name, unless the child has a "name" member of its own.
        for (const auto& [name, child] : children->Members()) {
            Fill(Object::Create(std::string(name), &object), child, unwired);
        }
    }
}

void Read(const Data& data, Template& value) {
    value = Template(data.String());
    // Checked here, so that a wrong path is reported where it was written and not at the first
    // use.
    if (!value.Exists()) data.Fail(Assets::NoJson(Folder + value.Path()));
}

}  // namespace Engine
