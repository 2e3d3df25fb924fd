// A tree of objects authored in assets/templates/; docs/formats.md describes the files.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {

class Template {
public:
    Template() = default;
    /// By its path under assets/templates/, without the extension. A missing file is an error when it is used.
    explicit Template(std::string path) : path(std::move(path)) {}

    /// The templates in a folder and below, by their paths inside it.
    static std::vector<std::string> List(const std::string& folder);

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Template&) const = default;
    bool Exists() const;
    const std::string& Path() const { return path; }
    /// The file's name, which every copy is named after.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    /// The root object as authored, for reading values without making a copy.
    Data Authored() const;
    Vec2 Position() const;
    float Rotation() const;

    /// Makes a copy under `parent`, or at the top of the scene, and runs its creation and enable hooks.
    Object& Instantiate(Object* parent = nullptr) const;

    // The two halves of Instantiate, for scenes, the pool and the content check.
    static Object& Build(const Data& data, std::string name, Object* parent);
    static void Wake(Object& root);

private:
    using Unwired = std::vector<std::pair<Component*, Data>>;

    static void Fill(Object& object, const Data& data, Unwired& unwired);

    std::string path;
};

/// The path of a template that must exist.
void Read(const Data& data, Template& value);

}  // namespace Engine
