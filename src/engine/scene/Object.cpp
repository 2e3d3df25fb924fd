/*
 * Keeps the tree of objects and works out places and activity from it. An object made by Create
 * always has a parent, if only the World's root; Parent() hides that root, so that paths and
 * matrices begin below it. Changes of switch and of parent both end in RefreshActivity, which
 * settles the flags of the whole subtree before the World acts on the components. Deleting an
 * object deletes its descendants.
 */
#include "engine/scene/Object.h"

#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Engine {

Object& Object::Create(std::string name, Object* parent) {
    return *new Object(std::move(name), parent ? parent : &World::Root());
}

Object::Object(std::string name, Object* parent) : name(std::move(name)), parent(parent) {
    if (!parent) return;
    parent->children.push_back(this);
    isActive = parent->isActive;
}

Object::~Object() {
    // Each child's destructor erases the child from this object's list, so the list is emptied
    // first and the loop walks a copy that nobody changes.
    for (auto* child : std::exchange(children, {})) delete child;
    if (parent) std::erase(parent->children, this);
}

Matrix Object::WorldMatrix() const {
    return Parent() ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Matrix Object::DrawnMatrix() const {
    return Parent() ? parent->DrawnMatrix() * DrawnLocalMatrix() : DrawnLocalMatrix();
}

Vec2 Object::WorldPosition() const {
    // The place counts in the parent's space, so the object's own rotation and scale play no part.
    return parent->WorldMatrix().Apply(anchor + position);
}

void Object::SetWorldPosition(Vec2 world) {
    position = parent->WorldMatrix().Inverse().Apply(world) - anchor;
}

float Object::WorldRotation() const {
    return parent ? parent->WorldRotation() + rotation : 0;
}

void Object::SetWorldRotation(float degrees) {
    rotation = degrees - parent->WorldRotation();
}

Object* Object::Parent() const {
    return parent && parent->parent ? parent : nullptr;
}

void Object::SetParent(Object* newParent) {
    if (!newParent) newParent = &World::Root();
    if (newParent == parent) return;
    std::erase(parent->children, this);
    parent = newParent;
    parent->children.push_back(this);
    RefreshActivity();
}

void Object::SetParentInPlace(Object* newParent) {
    // Both are read before the move, because they are computed through the old parent. Scale is
    // not converted: under a parent of scale 2 the object looks twice as large as at the top.
    const Vec2 worldPosition = WorldPosition();
    const float worldRotation = WorldRotation();
    SetParent(newParent);
    SetWorldPosition(worldPosition);
    SetWorldRotation(worldRotation);
}

void Object::SetAsFirstSibling() {
    std::erase(parent->children, this);
    parent->children.insert(parent->children.begin(), this);
}

void Object::SetAsLastSibling() {
    std::erase(parent->children, this);
    parent->children.push_back(this);
}

Object* Object::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    for (auto* child : children) {
        if (child->isDestroyed || child->name != path.substr(0, slash)) continue;
        // The first namesake decides, with no way back. For "Panel/Title" the slash is at 5, so
        // the child "Panel" is asked for "Title"; if it has none the answer is null, even when a
        // second "Panel" has one.
        return slash == path.npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

std::string Object::Path() const {
    return Parent() ? parent->Path() + '/' + name : name;
}

void Object::SetActive(bool active) {
    isActiveSelf = active;
    RefreshActivity();
}

void Object::Destroy() {
    if (isDestroyed) return;
    World::Destroy({this});
}

void Object::KeepAcrossScenes() {
    SetParentInPlace(nullptr);
    isKept = true;
}

std::vector<Object*> Object::Tree() {
    std::vector<Object*> tree;
    for (std::vector<Object*> pending{this}; !pending.empty();) {
        tree.push_back(pending.back());
        pending.pop_back();
        // The last entry is taken next, so children go on in reverse. With B and C under A, and D
        // under B, the order is A, B, D, C.
        pending.insert(pending.end(), tree.back()->children.rbegin(), tree.back()->children.rend());
    }
    return tree;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    World::Adopt(*component);
    return *components.emplace_back(std::move(component));
}

Component& Object::AddAndWake(std::unique_ptr<Component> component) {
    auto& added = Attach(std::move(component));
    World::Wake({&added});
    return added;
}

std::vector<Component*> Object::AllComponents() const {
    std::vector<Component*> all;
    for (const auto* object : const_cast<Object*>(this)->Tree()) {
        for (const auto& component : object->components) all.push_back(component.get());
    }
    return all;
}

void Object::RefreshActivity() {
    std::vector<Component*> changed;
    // The changes are collected first, so a hook that reparents or switches objects cannot disturb
    // the walk.
    CollectActivityChanges(changed);
    World::Refresh(changed);
}

void Object::CollectActivityChanges(std::vector<Component*>& changed) {
    const bool shouldBeActive = isActiveSelf && !isDestroyed && parent->isActive;
    // Descendants depend on what lies above only through this flag, so if it stays the same the
    // whole subtree can be passed over.
    if (shouldBeActive == isActive) return;
    isActive = shouldBeActive;
    for (const auto& component : components) {
        if (!isActive) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (auto* child : children) child->CollectActivityChanges(changed);
}

void Object::FailOnMissing(const std::type_info& type) const {
    throw std::logic_error("Missing reference: " + Path() + " has no " + TypeName(type));
}

}  // namespace Engine
