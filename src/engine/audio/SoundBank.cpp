#include "engine/audio/SoundBank.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "engine/base/Assets.h"
#include "engine/base/Errors.h"

namespace Engine {

namespace {

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<unsigned char>(*byte);
    return value;
}

/// The size of the Ogg page at the start of `page`, which is more than is there if the page is cut short.
std::size_t PageSize(std::string_view page) {
    constexpr std::size_t HeaderSize = 27;  // Its last byte is the number of segments.
    if (page.size() < HeaderSize) return HeaderSize;
    const std::size_t segments = static_cast<unsigned char>(page[HeaderSize - 1]);
    std::size_t size = HeaderSize + segments;
    for (const char lacing : page.substr(HeaderSize, segments)) size += static_cast<unsigned char>(lacing);
    return size;
}

/// Needs no decoder, and so no sound device: the first page of an Ogg Vorbis file holds the sample
/// rate, and the last page the number of samples.
double ClipLength(const std::filesystem::path& path) {
    constexpr std::uintmax_t LongestPage = 65307;
    constexpr std::size_t RateOffset = 40;
    constexpr std::size_t CountOffset = 6;

    std::string head(RateOffset + 4, '\0');
    std::string tail(std::min(std::filesystem::file_size(path), LongestPage), '\0');
    const auto file = Assets::Open(path, path.string());
    bool isWhole = std::fread(head.data(), 1, head.size(), file.get()) == head.size();
    isWhole = std::fseek(file.get(), -long(tail.size()), SEEK_END) == 0 &&
              std::fread(tail.data(), 1, tail.size(), file.get()) == tail.size() && isWhole;
    Assets::CheckRead(file.get(), path.string());

    const auto lastPage = tail.rfind("OggS");
    const auto rate = LittleEndian(head.substr(RateOffset));
    if (!isWhole || head.find("vorbis") == std::string::npos || lastPage == std::string::npos || rate == 0) {
        throw ContentError(path.string() + ": not an Ogg Vorbis file");
    }
    if (PageSize(std::string_view(tail).substr(lastPage)) > tail.size() - lastPage) {
        throw ContentError(path.string() + ": the file is cut short inside its last page");
    }
    return static_cast<double>(LittleEndian(tail.substr(lastPage + CountOffset, 8))) / static_cast<double>(rate);
}

Sound ReadSound(std::string_view id, const Data& entry) {
    Sound sound{.id = std::string(id), .category = entry["category"].String(), .volume = entry["volume"].Float()};
    if (const auto copies = entry.Find("maxCopies")) sound.maxCopies = static_cast<int>(copies->Integer());
    if (const auto music = entry.Find("music")) sound.music = music->Bool();
    if (sound.volume < 0 || sound.volume > 1) entry.Fail("the volume must be from 0 to 1");
    if (sound.maxCopies < 1) entry.Fail("maxCopies must be at least 1");
    sound.file = Assets::Require("sounds/" + sound.id + ".ogg");
    sound.length = ClipLength(sound.file);
    return sound;
}

}  // namespace

SoundBank LoadSoundBank() {
    SoundBank bank;
    Guarded(
        [&] {
            for (const auto& entry : Assets::Load("sounds/sounds").Members()) {
                Guarded([&] { bank.emplace(entry.first, ReadSound(entry.first, entry.second)); }, BadAsset::IsLogged);
            }
        },
        BadAsset::IsLogged);
    return bank;
}

}  // namespace Engine
