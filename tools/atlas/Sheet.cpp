/*
 * Turns each named group directly below an SVG's root into a sprite: a picture, and its bounds
 * around a pivot. Each sheet is read twice. GLib's markup parser collects the raw attributes, such
 * as data-scale and data-box, and librsvg draws the groups by id. CutSheet hands each group to
 * Cut, which settles the bounds, has Render draw that area and lets Trim crop the result unless
 * the group brings its own box. Most failures are thrown as short phrases, and CutSheet puts the
 * file and the id before them.
 */
#include "Sheet.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

namespace Baker {
namespace {

using Attributes = std::map<std::string, std::string>;
using Document = std::unique_ptr<RsvgHandle, void (*)(void*)>;

/// Art pixels searched for ink beyond what the library reports, which leaves out blurs.
constexpr double InkMargin = 24;

/// A sprite this dense would sparkle when seen small, so it is baked a second time at half the scale.
constexpr double LeastScaleToHalve = 1.5;

/// The attributes of the root element, and of the named groups directly below it.
struct Outline {
    Attributes root;
    std::vector<Attributes> groups;
    // How many elements are open: 0 when the root starts, 1 when one of its direct children does.
    int depth = 0;
};

void Check(GError* error) {
    if (error) throw std::runtime_error(error->message);
}

Document Open(const std::filesystem::path& svg) {
    GError* error = nullptr;
    // On failure the handle is null, and a unique_ptr calls no deleter for null.
    Document document(rsvg_handle_new_from_file(svg.c_str(), &error), g_object_unref);
    if (error) throw std::runtime_error(svg.string() + ": " + error->message);
    return document;
}

Outline ReadOutline(const std::filesystem::path& svg) {
    GMarkupParser parser{};
    // GLib takes plain function pointers, so the lambdas capture nothing and reach the outline
    // through `data`.
    parser.start_element = [](GMarkupParseContext*, const char* element, const char** names, const char** values,
                              void* data, GError**) {
        auto& outline = *static_cast<Outline*>(data);
        Attributes attributes;
        for (; *names; ++names, ++values) attributes[*names] = *values;
        if (outline.depth == 0) outline.root = attributes;
        // Deeper groups are parts of a sprite, and those without an id cannot be asked of librsvg,
        // so both are passed over.
        if (outline.depth == 1 && element == std::string("g") && attributes.contains("id")) {
            outline.groups.push_back(attributes);
        }
        ++outline.depth;
    };
    parser.end_element = [](GMarkupParseContext*, const char*, void* data, GError**) {
        --static_cast<Outline*>(data)->depth;
    };

    std::ostringstream text;
    text << std::ifstream(svg).rdbuf();
    Outline outline;
    GError* error = nullptr;
    auto* context = g_markup_parse_context_new(&parser, G_MARKUP_DEFAULT_FLAGS, &outline, nullptr);
    g_markup_parse_context_parse(context, text.str().c_str(), -1, &error);
    g_markup_parse_context_free(context);
    // Thrown only after the context is freed, since nothing else would free it.
    Check(error);
    return outline;
}

/// The numbers in an attribute, after `prefix`; `fallback` when it is absent.
template <std::size_t Count>
std::array<double, Count> Numbers(const Attributes& attributes, const std::string& name,
                                  std::array<double, Count> fallback, const std::string& prefix = "") {
    if (!attributes.contains(name)) return fallback;
    auto text = attributes.at(name);
    // SVG separates numbers by commas or blanks. "translate(12,30)" becomes "translate(12 30)",
    // loses its prefix and gives 12 and 30; the bracket is left unread.
    std::ranges::replace(text, ',', ' ');
    // An attribute that lacks the prefix, such as a rotation, leaves an empty stream, so the
    // reading fails and the check below throws.
    std::istringstream stream(text.starts_with(prefix) ? text.substr(prefix.size()) : "");
    for (auto& number : fallback) stream >> number;
    if (!stream) throw std::runtime_error("cannot read " + name + "=\"" + attributes.at(name) + '"');
    return fallback;
}

/// Stretches `area` of the document, or of one of its elements, over a picture of that size.
Picture Render(RsvgHandle* document, const char* element, const RsvgRectangle& viewport, const Rectangle& area,
               int width, int height) {
    // Comes before the allocation, where a negative size would turn into an enormous one.
    if (width < 1 || height < 1 || width > 16384 || height > 16384) throw std::runtime_error("has no sensible size");
    Picture picture(width, height);
    // Cairo draws straight into the texels, whose layout is that of ARGB32, so the vector must not
    // be resized while the surface lives.
    auto* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.texels.data()),
                                                        CAIRO_FORMAT_ARGB32, width, height, width * 4);
    auto* cairo = cairo_create(surface);
    // Cairo applies the later call to the coordinates first: the area's corner moves to the
    // origin, then all is scaled. With an area from x = 100, 50 wide, on 100 texels, x = 110 lands
    // on (110 - 100) * 2 = 20.
    cairo_scale(cairo, width / area.width, height / area.height);
    cairo_translate(cairo, -area.x, -area.y);
    GError* error = nullptr;
    rsvg_handle_render_layer(document, cairo, element, &viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    Check(error);
    return picture;
}

/// Crops to the ink and one clear texel around it, which keeps the edge smooth when the sprite is turned.
void Trim(Cutout& cutout, double scale) {
    const auto& whole = cutout.picture;
    int left = whole.width, top = whole.height, right = 0, bottom = 0;
    // The outermost texels are not searched, so the clear one around the ink stays inside the
    // picture. `right` and `bottom` are exclusive: a single inked texel at (5, 7) gives 4 to 7 and
    // 6 to 9, which is 3 by 3.
    for (int y = 1; y + 1 < whole.height; ++y) {
        for (int x = 1; x + 1 < whole.width; ++x) {
            if (whole.At(x, y) == 0) continue;
            left = std::min(left, x - 1);
            top = std::min(top, y - 1);
            right = std::max(right, x + 2);
            bottom = std::max(bottom, y + 2);
        }
    }
    // Without ink, `left` is still the full width and `right` still 0.
    if (left >= right) throw std::runtime_error("draws nothing");
    Picture trimmed(right - left, bottom - top);
    for (int y = 0; y < trimmed.height; ++y) {
        for (int x = 0; x < trimmed.width; ++x) trimmed.At(x, y) = whole.At(left + x, top + y);
    }
    // Texels become art pixels again. At scale 2, bounds from x = -40 that lose 10 texels on the
    // left begin at -35, and 60 remaining texels are 30 wide.
    cutout.bounds = {cutout.bounds.x + left / scale, cutout.bounds.y + top / scale, trimmed.width / scale,
                     trimmed.height / scale};
    // Has to come last, as `whole` refers to this same picture.
    cutout.picture = std::move(trimmed);
}

Cutout Cut(RsvgHandle* document, const Attributes& root, const Attributes& group, double scale) {
    const auto element = '#' + group.at("id");
    const RsvgRectangle viewport{0, 0, Numbers<1>(root, "width", {})[0], Numbers<1>(root, "height", {})[0]};
    // The group's translation is its pivot; without a transform that is the sheet's origin.
    const auto [pivotX, pivotY] = Numbers<2>(group, "transform", {}, "translate(");

    Cutout cutout{.slice = Numbers<4>(group, "data-slice", {})};
    auto& bounds = cutout.bounds;
    const bool isBoxed = group.contains("data-box");
    if (isBoxed) {
        const auto [x, y, width, height] = Numbers<4>(group, "data-box", {});
        bounds = {x, y, width, height};
    } else {
        RsvgRectangle ink{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(document, element.c_str(), &viewport, &ink, nullptr, &error);
        Check(error);
        // Rounds to a length that fills whole texels, so that Render stretches by exactly `scale`
        // and Trim can divide by it. At scale 1.5, 10.2 would need 15.3 texels; it becomes 10,
        // which needs 15.
        const auto wholeTexels = [scale](double length) { return std::round(length * scale) / scale; };
        bounds = {wholeTexels(ink.x - pivotX - InkMargin), wholeTexels(ink.y - pivotY - InkMargin),
                  wholeTexels(ink.width + 2 * InkMargin), wholeTexels(ink.height + 2 * InkMargin)};
    }
    const Rectangle onSheet{pivotX + bounds.x, pivotY + bounds.y, bounds.width, bounds.height};
    cutout.picture = Render(document, element.c_str(), viewport, onSheet, std::lround(bounds.width * scale),
                            std::lround(bounds.height * scale));
    // A box is kept as given, clear edges included, so that the bounds stay those of data-box.
    if (!isBoxed) Trim(cutout, scale);
    return cutout;
}

}  // namespace

std::vector<Cutout> CutSheet(const std::filesystem::path& svg) {
    const auto document = Open(svg);
    std::string place = svg.string();
    try {
        const auto outline = ReadOutline(svg);
        std::vector<Cutout> cutouts;
        std::set<std::string> ids;
        for (const auto& group : outline.groups) {
            const auto& id = group.at("id");
            // Set before the work on the group, so that a failure in it names this sprite.
            place = svg.string() + " at #" + id;
            if (!ids.insert(id).second) throw std::runtime_error("the id is used twice");
            const auto name = svg.stem().string() + '/' + id;
            // The group's own scale goes before the sheet's, which is 1 when absent.
            const auto [scale] = Numbers(group, "data-scale", Numbers<1>(outline.root, "data-scale", {1}));
            cutouts.emplace_back(Cut(document.get(), outline.root, group, scale)).name = name;
            if (scale < LeastScaleToHalve || group.contains("data-box")) continue;
            // Drawn afresh from the SVG, not shrunk from the first picture. Its bounds are in art
            // pixels too, so both versions cover about the same area.
            cutouts.emplace_back(Cut(document.get(), outline.root, group, scale / 2)).name = name + "@half";
        }
        return cutouts;
    } catch (const std::exception& failure) {
        throw std::runtime_error(place + ": " + failure.what());
    }
}

Picture RenderWhole(const std::filesystem::path& svg, int size) {
    const double side = size;
    // The temporary document lives until the end of the whole expression, and so outlasts Render.
    return Render(Open(svg).get(), nullptr, {0, 0, side, side}, {0, 0, side, side}, size, size);
}

}  // namespace Baker
