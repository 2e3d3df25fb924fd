// The files that lie beside the save in the data folder: the lock, the consent answer, the events. Another program or
// a careless hand may have left anything in their place, so they are opened as nothing there can turn against the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// Why a file was not opened or used. The text names the file and the reason.
struct FileRefused : std::runtime_error {
    FileRefused(const std::filesystem::path& path, int error);
    int error;           ///< As errno gives it.
    std::string reason;  ///< Without the file's name.
};

/// An open regular file. A link is not followed, and opening never waits: a pipe or a device there is refused as
/// anything else that is no regular file. A file that it makes can be read and written by its owner whatever the umask,
/// which sets the others' rights. Every failure throws FileRefused.
class SideFile {
public:
    /// `flags` as open(2) takes them, such as O_WRONLY | O_CREAT | O_APPEND.
    SideFile(std::filesystem::path path, int flags);
    SideFile(SideFile&& other) noexcept;
    SideFile& operator=(SideFile&&) = delete;
    ~SideFile();

    int Descriptor() const { return descriptor; }
    std::uintmax_t Size() const;
    /// Up to `most` bytes from where the file stands.
    std::string Read(std::size_t most);
    void Write(std::string_view text);

private:
    std::filesystem::path path;
    int descriptor = -1;
};

/// Makes the folder and those above it where missing, each only for its owner whatever the umask. Throws
/// std::filesystem::filesystem_error.
void MakeFolders(const std::filesystem::path& folder);

/// The first `most` bytes of the file, or nothing when there is none.
std::optional<std::string> ReadSideFile(const std::filesystem::path& path, std::size_t most);

}  // namespace Engine
