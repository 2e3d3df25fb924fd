// Bakes SVG into the pictures that the game loads.
//
//     atlas OUTPUT.json SHEET.svg...   an index, and its pages OUTPUT_0.png and so on, with premultiplied alpha
//     atlas OUTPUT.png PICTURE.svg     an icon
#include <cairo.h>
#include <stb_image_write.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "Sheet.h"

namespace Baker {
namespace {

namespace fs = std::filesystem;

constexpr int PageSide = 2048;  // What every phone can hold.
constexpr int Padding = 1;      // Texels around a sprite that repeat its edge, for filtering to read.
constexpr int IconSide = 256;

void WritePage(const fs::path& png, const Picture& page) {
    std::vector<std::uint8_t> bytes;
    for (const auto texel : page.texels) {
        for (const int shift : {16, 8, 0, 24}) bytes.push_back(texel >> shift & 0xff);
    }
    stbi_write_force_png_filter = 0;  // Flat art gains little from filters, and loads faster without.
    if (!stbi_write_png(png.c_str(), page.width, page.height, 4, bytes.data(), 0)) {
        throw std::runtime_error("cannot write " + png.string());
    }
}

void Paste(Picture& page, const stbrp_rect& place, const Picture& picture) {
    for (int y = 0; y < place.h; ++y) {
        for (int x = 0; x < place.w; ++x) {
            page.At(place.x + x, place.y + y) = picture.At(std::clamp(x - Padding, 0, picture.width - 1),
                                                           std::clamp(y - Padding, 0, picture.height - 1));
        }
    }
}

/// Takes what fits on one page out of `waiting`, and returns it with its places.
std::vector<stbrp_rect> PackPage(std::vector<stbrp_rect>& waiting) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(PageSide);
    stbrp_init_target(&context, PageSide, PageSide, nodes.data(), PageSide);
    stbrp_pack_rects(&context, waiting.data(), int(waiting.size()));
    std::vector<stbrp_rect> packed;
    std::ranges::copy_if(waiting, std::back_inserter(packed), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const auto& place) { return place.was_packed; });
    return packed;
}

void WriteEntry(std::ostream& index, const Cutout& cutout, const stbrp_rect& place) {
    const auto& [x, y, width, height] = cutout.bounds;
    const auto& [left, top, right, bottom] = cutout.slice;
    const bool isOpaque = std::ranges::all_of(cutout.picture.texels, [](auto texel) { return texel >> 24 == 0xff; });
    index << '"' << cutout.name << "\": [" << place.x + Padding << ", " << place.y + Padding << ", "
          << cutout.picture.width << ", " << cutout.picture.height;
    for (const double number : {x, -y - height, width, height, left, top, right, bottom}) index << ", " << number;
    index << ", " << isOpaque << ']';
}

/// The index is a list of pages. A sprite on one is [texel x, y, width, height, its bounds' left, bottom, width,
/// height, its borders' left, top, right, bottom, 1 when opaque]. Each atlas brings a white one, named "".
void BakeAtlas(const fs::path& output, const std::vector<fs::path>& sheets) {
    std::vector<Cutout> cutouts{{"", Picture(2, 2)}};
    std::ranges::fill(cutouts[0].picture.texels, 0xffffffff);
    for (const auto& sheet : sheets) std::ranges::move(CutSheet(sheet), std::back_inserter(cutouts));

    std::vector<stbrp_rect> waiting;
    for (const auto& [name, picture, bounds, slice] : cutouts) {
        waiting.push_back({int(waiting.size()), picture.width + 2 * Padding, picture.height + 2 * Padding});
        if (std::max(waiting.back().w, waiting.back().h) > PageSide) {
            throw std::runtime_error(name + " is larger than a page");
        }
    }

    std::ostringstream index;
    for (int number = 0; !waiting.empty(); ++number) {
        const auto places = PackPage(waiting);
        int width = 0, height = 0;
        for (const auto& place : places) {
            width = std::max(width, place.x + place.w);
            height = std::max(height, place.y + place.h);
        }
        const auto file = output.stem().string() + '_' + std::to_string(number) + ".png";
        index << (number ? ",\n" : "") << "{\"file\": \"" << file << "\", \"size\": [" << width << ", " << height
              << "], \"sprites\": {";
        Picture page(width, height);
        for (const auto& place : places) {
            Paste(page, place, cutouts[place.id].picture);
            WriteEntry(index << (&place == places.data() ? "\n" : ",\n"), cutouts[place.id], place);
        }
        index << "}}";
        WritePage(output.parent_path() / file, page);
    }
    if (!(std::ofstream(output) << '[' << index.str() << "]\n" << std::flush)) {
        throw std::runtime_error("cannot write " + output.string());
    }
}

void BakeIcon(const fs::path& png, const fs::path& svg) {
    auto icon = RenderWhole(svg, IconSide);
    auto* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(icon.texels.data()),
                                                        CAIRO_FORMAT_ARGB32, IconSide, IconSide, IconSide * 4);
    const auto status = cairo_surface_write_to_png(surface, png.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + png.string());
}

}  // namespace
}  // namespace Baker

int main(int count, char** arguments) try {
    if (count < 3) throw std::runtime_error("usage: atlas OUTPUT.json SHEET.svg... | atlas OUTPUT.png PICTURE.svg");
    const std::filesystem::path output = arguments[1];
    if (output.extension() == ".png") {
        Baker::BakeIcon(output, arguments[2]);
    } else {
        Baker::BakeAtlas(output, {arguments + 2, arguments + count});
    }
} catch (const std::exception& failure) {
    std::cerr << "atlas: " << failure.what() << '\n';
    return 1;
}
