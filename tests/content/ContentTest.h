// The fixture of the content check: the real tables, loaded, and a way through every object of every template.
#pragma once

#include "content/Mentions.h"
#include "core/config/Configurations.h"
#include "support/CoreTest.h"

class ContentTest : public CoreTest {
protected:
    /// An object of a built template, with what was authored for it.
    struct Node {
        /// A field of a component that it must have, if the field was authored.
        std::optional<Engine::Data> Field(std::string_view component, std::string_view field) const;
        /// The object that a component's field refers to.
        Node Follow(std::string_view component, std::string_view field) const;
        bool Has(std::string_view component) const { return data.Find(component).has_value(); }

        Engine::Object* object;
        Engine::Data data;
        const std::vector<Node>* tree;  ///< All of its template's, the root first.
    };
    using Tree = std::vector<Node>;

    ContentTest() { StartCore(); }

    /// Builds the template without waking it. The result lasts as long as the test.
    const Tree& Build(const std::string& path);
    /// Builds every template. A part that is only ever included is built in those that include it.
    void ForEachNode(const std::function<void(const Node&)>& visit);

    template <class Row>
    static const std::vector<Row>& Rows() {
        return Orrikel::Vrom::Configurations::GetArray<Row>();
    }
    static const Mentions& Mentioned();

private:
    static void AddNodes(Tree& tree, Engine::Object& object, const Engine::Data& data);

    std::map<std::string, Tree> trees;
};
