/*
 * Checks a PNG's header against the expected size and format, then decodes its rows in order
 * through libpng. Library calls that can jump out run inside Succeeds, and a failure ends in Fail,
 * which throws.
 */
#include "engine/graphics/PngReader.h"

#include <png.h>

#include "engine/base/Assets.h"
#include "engine/base/Errors.h"

namespace Engine {
namespace {

constexpr int TexelBytes = 4;

/// The library reports a failure by a long jump, so `calls` must hold nothing that needs destroying.
bool Succeeds(png_struct* png, auto calls) {
    // Set anew for each call, as a jump may only return into a function that is still running.
    if (setjmp(png_jmpbuf(png))) return false;
    calls();
    return true;
}

}  // namespace

PngReader::Decoder::~Decoder() {
    // Also runs when the constructor throws, since decoder is complete by then.
    png_destroy_read_struct(&png, &info, nullptr);
}

PngReader::PngReader(std::string name, int width, int height)
    : asset(std::move(name)), width(width), height(height), file(Assets::Open(Assets::Require(asset), asset)) {
    auto* png = decoder.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    auto* info = decoder.info = png_create_info_struct(png);
    // Covers a failed read struct too, for which libpng returns no info.
    if (!info) Fail();
    png_init_io(png, file.get());
    const bool isAsDescribed =
        Succeeds(png, [&] { png_read_info(png, info); }) && int(png_get_image_width(png, info)) == width &&
        int(png_get_image_height(png, info)) == height && png_get_color_type(png, info) == PNG_COLOR_TYPE_RGBA &&
        png_get_bit_depth(png, info) == 8 && png_get_interlace_type(png, info) == PNG_INTERLACE_NONE;
    if (!isAsDescribed) Fail();
}

std::vector<std::uint8_t> PngReader::Read(int rows) {
    const std::size_t rowBytes = width * TexelBytes;
    // With 64 of 100 rows read, asking for 64 gives 36.
    std::vector<std::uint8_t> bytes(std::min(rows, height - rowsRead) * rowBytes);
    for (std::size_t at = 0; at < bytes.size(); at += rowBytes, ++rowsRead) {
        if (!Succeeds(decoder.png, [&] { png_read_row(decoder.png, &bytes[at], nullptr); })) Fail();
    }
    return bytes;
}

void PngReader::Fail() const {
    Assets::CheckRead(file.get(), asset);
    throw ContentError(asset + ": it is not the picture that its index describes");
}

}  // namespace Engine
