/*
 * Builds each template at most once per test, pairs its objects with their authored data, and
 * reports content errors met on the way as failures. Nodes point to their tree inside `trees`,
 * which works because a std::map never moves its elements.
 */
#include "content/ContentTest.h"

#include "engine/base/Errors.h"

using namespace Engine;

std::optional<Data> ContentTest::Node::Field(std::string_view component, std::string_view field) const {
    return data[component].Find(field);
}

ContentTest::Node ContentTest::Node::Follow(std::string_view component, std::string_view field) const {
    auto reference = data[component][field];
    reference.scope = {object, tree->front().object};
    // The object referred to has to be in this same tree.
    return *std::ranges::find(*tree, &Detail::ResolveReference(reference), &Node::object);
}

const ContentTest::Tree& ContentTest::Build(const std::string& path) {
    auto& tree = trees[path];
    if (tree.empty()) {
        const Template source(path);
        AddNodes(tree, Template::Build(source.Authored(), source.Name(), nullptr), source.Authored());
    }
    return tree;
}

void ContentTest::AddNodes(Tree& tree, Object& object, const Data& data) {
    tree.push_back({&object, data, &tree});
    if (object.Children().empty()) return;
    const auto children = data["children"].Members();
    // Pairs children by position, so the built ones must be in the authored order.
    for (std::size_t i = 0; i < children.size(); ++i) AddNodes(tree, *object.Children()[i], children[i].second);
}

void ContentTest::ForEachNode(const std::function<void(const Node&)>& visit) {
    const auto included = Mentioned().InData("extends");
    for (const auto& path : Template::List("")) {
        try {
            for (const auto& node : Build(path)) {
                SCOPED_TRACE(path + ": " + node.object->Path());
                visit(node);
            }
        } catch (const ContentError& error) {
            // A template that others extend may fail to build alone. An empty tree shows that the
            // build failed; errors from `visit` are still reported.
            const bool needsItsSurroundings = included.contains(path) && trees[path].empty();
            if (!needsItsSurroundings) ADD_FAILURE() << error.what();
        }
    }
}

const Mentions& ContentTest::Mentioned() {
    static const Mentions mentions;
    return mentions;
}
