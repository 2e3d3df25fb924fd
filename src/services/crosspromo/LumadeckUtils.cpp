/*
 * Small helpers for files, hashing, text encodings and leaving the application. The file functions
 * share Save and Load, which check the name and work in the folder that PersistentDataPath found.
 * The text conversions share Recode, which reports bad input as nothing, so that GetBytes can
 * throw and GetString can log.
 */
#include "services/crosspromo/LumadeckUtils.h"

#include <fmt/format.h>
#include <iconv.h>
#include <openssl/evp.h>

#include <fstream>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "services/crosspromo/Java.h"

namespace Lumadeck::LumadeckUtils {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

// Creates the last level only, so the parent has to exist. An empty path fails the parent check
// and is passed over.
bool MakeWritable(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder.parent_path(), error)) return false;
    if (!fs::exists(folder, error)) {
        Log::Info("creating directory: {}", folder.string());
        fs::create_directory(folder, error);
    }
    const auto probe = folder / "write-test.tmp";
    // Permissions are tried out by really creating and removing a file; both have to succeed.
    if (std::ofstream(probe).is_open() && fs::remove(probe, error)) return true;
    Log::Warning("persistent data path not writable: {}", folder.string());
    return false;
}

fs::path FindPersistentFolder() {
    const auto files = fs::path(Application::Identifier()) / "files";
    // The order is the preference: the first folder that passes the test wins, and later ones are
    // not touched.
    for (const auto& folder :
         {Application::DataFolder(), "/storage/emulated/0/Android/data" / files, "/data/data" / files}) {
        if (MakeWritable(folder)) return folder;
    }
    return {};
}

bool IsPlainName(const std::string& name) {
    return !name.empty() && std::ranges::none_of(name, [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

template <class Content>
void Save(const std::string& name, const char* extension, const Content& content) {
    if (!IsPlainName(name)) throw std::invalid_argument("Not a file name: \"" + name + "\"");
    if (PersistentDataPath().empty()) throw std::runtime_error("There is no writable folder for " + name);
    const auto path = PersistentDataPath() / (name + extension);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(content.data()), std::ssize(content));
    // This one check covers opening, writing and flushing, because a stream that failed earlier
    // stays failed.
    if (!file.flush()) throw std::runtime_error("Cannot write " + path.string());
}

template <class Content>
bool Load(const std::string& name, const char* extension, std::optional<Content>& content) {
    // Emptied first, so that a refused name or a missing file leaves no old value behind.
    content.reset();
    if (!IsPlainName(name)) return false;
    // True with no content means "nothing saved"; false is kept for a refused name.
    if (PersistentDataPath().empty()) return true;
    std::ifstream file(PersistentDataPath() / (name + extension), std::ios::binary);
    // An existing empty file gives an empty value, which differs from no value.
    if (file) content.emplace(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

/// Nothing when `input` is not in the encoding `from`.
std::optional<std::string> Recode(std::string input, const char* from, const char* to) {
    // Twice the input is enough both ways: one byte of ASCII becomes two of UTF-16, and two bytes
    // of UTF-16 become at most three of UTF-8.
    std::string output(input.size() * 2, '\0');
    char* in = input.data();
    char* out = output.data();
    std::size_t inLeft = input.size(), outLeft = output.size();
    const auto converter = iconv_open(to, from);
    if (converter == iconv_t(-1)) return {};
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    // iconv stops at an invalid or cut-off sequence and leaves the rest unread. Three bytes of
    // UTF-16 leave at least one.
    if (inLeft > 0) return {};
    // Cuts off the unused room. "A€" is 4 bytes of UTF-8, gets room for 8 and fills 4, so 4 are
    // kept.
    return output.substr(0, output.size() - outLeft);
}

}  // namespace

const fs::path& PersistentDataPath() {
    struct Found {
        // The search runs when Found is created, and its result is kept even when it is empty.
        fs::path folder = FindPersistentFolder();
    };
    return Global<Found>().folder;
}

void SaveBytes(const std::string& name, const Bytes& bytes) {
    Save(name, ".dat", bytes);
}

void SaveText(const std::string& name, const std::string& text) {
    Save(name, ".txt", text);
}

bool ReadBytes(const std::string& name, std::optional<Bytes>& bytes) {
    return Load(name, ".dat", bytes);
}

bool ReadText(const std::string& name, std::optional<std::string>& text) {
    return Load(name, ".txt", text);
}

std::string Md5(const std::string& text) {
    std::array<std::uint8_t, 16> digest;
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available.");
    }
    // Two digits for each byte, so 10 gives "0a" and the result has 32 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string ToBase64(const std::string& text) {
    return Base64::Encode(Bytes(text.begin(), text.end()));
}

std::string FromBase64(const std::string& base64) {
    const auto bytes = Base64::Decode(base64);
    return {bytes.begin(), bytes.end()};
}

Bytes GetBytes(const std::string& text) {
    const auto units = Recode(text, "UTF-8", "UTF-16LE");
    if (!units) throw std::invalid_argument("The text is not UTF-8.");
    return {units->begin(), units->end()};
}

std::string GetString(const Bytes& bytes) {
    const auto text = Recode({bytes.begin(), bytes.end()}, "UTF-16LE", "UTF-8");
    if (!text) Log::Error("error in GetString");
    return text.value_or("");
}

void Quit() {
    auto& activity = Java::Bridge::Instance().HostActivity();
    // True lets this work even when the activity is not the root of its task.
    activity.Call("moveTaskToBack", {true});
    activity.Call("finish");
}

}  // namespace Lumadeck::LumadeckUtils
