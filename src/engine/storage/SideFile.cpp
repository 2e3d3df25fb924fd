/*
 * Opens, reads and writes small files through POSIX calls, so that a link, pipe or folder in a
 * file's place ends in FileRefused. The constructor does the checking, on the open descriptor and
 * not on the path, so what was checked is what is used. The descriptor then belongs to the object
 * until it is moved from or destroyed. ReadSideFile wraps this for a single read, and MakeFolders
 * makes the folders.
 */
#include "engine/storage/SideFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace Engine {
namespace {

std::string Reason(int error) {
    switch (error) {
        case ELOOP:
            return "it is a link";
        case ENXIO:  // What a pipe that nobody reads gives.
        case EISDIR:
            return "it is no regular file";
        default:
            return std::strerror(error);
    }
}

}  // namespace

FileRefused::FileRefused(const std::filesystem::path& path, int error)
    : runtime_error(fmt::format("{}: {}", path.string(), Reason(error))), error(error), reason(Reason(error)) {}

SideFile::SideFile(std::filesystem::path chosen, int flags) : path(std::move(chosen)) {
    // Not into the programs that the game starts either.
    flags |= O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    // Made, or else opened as it is.
    descriptor = open(path.c_str(), flags & O_CREAT ? flags | O_EXCL : flags, 0644);
    // O_EXCL makes success mean that the file is new, so only a new file has its rights changed
    // below. One that exists is opened a second time without O_CREAT.
    const bool isMade = descriptor >= 0 && flags & O_CREAT;
    if (descriptor < 0 && errno == EEXIST && !(flags & O_EXCL)) descriptor = open(path.c_str(), flags & ~O_CREAT);
    if (descriptor < 0) throw FileRefused(path, errno);
    struct stat info {};
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        // Closed by hand, since no destructor runs after a throw here.
        close(descriptor);
        throw FileRefused(path, ENXIO);
    }
    // The umask may have taken the owner's rights: 0777 leaves 0 of 0644, and this makes it 0600.
    if (isMade) fchmod(descriptor, (info.st_mode & 07777) | S_IRUSR | S_IWUSR);
}

SideFile::SideFile(SideFile&& other) noexcept
    : path(std::move(other.path)), descriptor(std::exchange(other.descriptor, -1)) {}

SideFile::~SideFile() {
    if (descriptor >= 0) close(descriptor);
}

std::uintmax_t SideFile::Size() const {
    struct stat info {};
    if (fstat(descriptor, &info) != 0) throw FileRefused(path, errno);
    return std::uintmax_t(info.st_size);
}

std::string SideFile::Read(std::size_t most) {
    std::string bytes(most, '\0');
    std::size_t done = 0;
    // One call may give fewer bytes than asked for, so it goes on until `most` or the end of the
    // file.
    while (done < most) {
        const auto got = read(descriptor, bytes.data() + done, most - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw FileRefused(path, errno);
        if (got == 0) break;
        done += std::size_t(got);
    }
    bytes.resize(done);
    return bytes;
}

void SideFile::Write(std::string_view text) {
    while (!text.empty()) {
        const auto put = write(descriptor, text.data(), text.size());
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) throw FileRefused(path, errno);
        text.remove_prefix(std::size_t(put));
    }
}

void MakeFolders(const std::filesystem::path& folder) {
    std::filesystem::path made;
    for (const auto& part : folder) {
        made /= part;
        // For "/a/b" this tries "/", "/a" and "/a/b". Those that exist keep their rights.
        if (mkdir(made.c_str(), 0700) == 0) {
            chmod(made.c_str(), 0700);
        } else if (errno != EEXIST) {
            throw std::filesystem::filesystem_error("cannot be made", made, {errno, std::generic_category()});
        }
    }
}

std::optional<std::string> ReadSideFile(const std::filesystem::path& path, std::size_t most) {
    try {
        return SideFile(path, O_RDONLY).Read(most);
    } catch (const FileRefused& refusal) {
        // Only a missing file counts as nothing; one that is there but refused still throws.
        if (refusal.error == ENOENT) return std::nullopt;
        throw;
    }
}

}  // namespace Engine
