// A read-only view of a JSON value that knows which file it came from. Every mismatch is a ContentError that names
// the file and the place.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Object;

/// Nesting of arrays and objects far deeper than any file of ours is refused while parsing, before it is built: what
/// copies or searches a document goes down it one call a level.
inline constexpr int DeepestNesting = 256;

/// JSON text as a document. Every failure, too deep a nesting included, is a ContentError that begins with `source`.
nlohmann::ordered_json ParseJson(std::string_view text, std::string_view source);

class Data {
public:
    Data(std::shared_ptr<const nlohmann::ordered_json> document, std::string source);
    /// `source` stands for the text in errors.
    static Data Parse(std::string_view text, std::string source);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    float Float() const;
    /// Accepts either notation of a whole number; exact over the whole range.
    std::int64_t Integer() const;
    const std::string& String() const;

    /// The elements of an array.
    std::vector<Data> Items() const;
    /// The members of an object, in the order written. The names live as long as any view of the file.
    std::vector<std::pair<std::string_view, Data>> Members() const;
    std::optional<Data> Find(std::string_view member) const;
    /// A member that must be there.
    Data operator[](std::string_view member) const;

    [[noreturn]] void Fail(std::string_view problem) const;

    /// While a template is wired: the object that references start from, and the template's root.
    struct Scope {
        Object* object = nullptr;
        Object* root = nullptr;
    } scope;

private:
    struct File;

    Data View(const nlohmann::ordered_json& part) const;

    std::shared_ptr<const File> file;
    const nlohmann::ordered_json* value;
};

}  // namespace Engine
