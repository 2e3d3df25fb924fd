/*
 * Runs the ImGui library inside a scene object. Run feeds it touches and keys, lets the caller
 * describe the windows and closes the frame; OnDraw later turns the resulting draw data into the
 * painter's triangles. The library works in canvas units, so touches are divided by PixelsPerUnit
 * on the way in and vertices multiplied by it on the way out. The context and its font texture are
 * made on the first Run and dropped when the component is disabled.
 */
#include "engine/debug/ImGuiView.h"

#include <imgui.h>

#include "engine/base/Global.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Painter.h"
#include "engine/platform/Device.h"
#include "engine/time/Time.h"
#include "engine/widgets/Canvas.h"

namespace Engine {
namespace {

constexpr float FontSize = 26;
constexpr float FontOversize = 2;  ///< Keeps the text sharp on a large screen.

constexpr std::pair<ImGuiKey, Key> KeyMap[] = {
    {ImGuiKey_Tab, Key::Tab},       {ImGuiKey_Enter, Key::Enter},         {ImGuiKey_Space, Key::Space},
    {ImGuiKey_Delete, Key::Delete}, {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_UpArrow, Key::Up},    {ImGuiKey_RightArrow, Key::Right},    {ImGuiKey_DownArrow, Key::Down},
};

float PixelsPerUnit() {
    // A screen 1080 pixels high over a canvas of 720 units gives 1.5.
    return Device::ScreenSize().y / Canvas::Size().y;
}

void SetStyle(ImGuiStyle& style) {
    style.WindowPadding = {20, 14};
    style.FramePadding = {14, 8};
    style.ItemSpacing = {12, 8};
    style.WindowRounding = 12;
    style.FrameRounding = 6;
    style.ScrollbarSize = 32;
}

}  // namespace

REGISTER_COMPONENT(ImGuiView);

void ImGuiView::CreateContext() {
    context.reset(ImGui::CreateContext(), ImGui::DestroyContext);
    SetStyle(ImGui::GetStyle());

    auto& io = ImGui::GetIO();
    // Without a file name the library saves no window layout to disk.
    io.IniFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    // Makes our key codes the indices into KeysDown, as FeedKeys relies on.
    for (const auto& [theirs, ours] : KeyMap) io.KeyMap[theirs] = int(ours);

    // The game's own copy, which has been checked: the panel's rasteriser trusts the file as much as ours does. It
    // only reads it.
    const auto& font = Global<Font>().File();
    ImFontConfig borrowed;
    // Otherwise the atlas would free bytes that belong to the Font.
    borrowed.FontDataOwnedByAtlas = false;
    io.Fonts->AddFontFromMemoryTTF(const_cast<unsigned char*>(font.data()), int(font.size()), FontSize * FontOversize,
                                   &borrowed);
    // Glyphs are rasterised at 52 and shown at half that, so text still measures 26.
    io.FontGlobalScale = 1 / FontOversize;
    unsigned char* texels = nullptr;
    int width = 0, height = 0;
    // This call builds the atlas, so the font has to be added before it.
    io.Fonts->GetTexDataAsRGBA32(&texels, &width, &height);
    fontTexture = Texture::FromStraightAlpha(width, height, texels);
}

void ImGuiView::OnDisable() {
    context.reset();
    fontTexture.reset();
    // Presses not yet played must not turn up when the panel opens again.
    keys.clear();
}

void ImGuiView::Run(const std::function<void()>& describe) {
    if (!context) CreateContext();
    auto& io = ImGui::GetIO();
    io.DisplaySize = {Canvas::Size().x, Canvas::Size().y};
    // The library requires a time step above zero.
    io.DeltaTime = std::max(Time::RealDelta(), 0.001f);
    // Input goes in before NewFrame, which evaluates it.
    FeedTouches();
    FeedKeys();

    ImGui::NewFrame();
    describe();
    // Closes the frame and readies the data that OnDraw fetches.
    ImGui::Render();
}

void ImGuiView::FeedTouches() {
    auto& io = ImGui::GetIO();
    const auto& touches = Input::Touches();
    io.MouseDown[0] = false;
    if (touches.empty() || touches.front().phase == TouchPhase::Canceled) {
        // The library's mark for no pointer. A cancelled touch thus lets go away from every widget
        // and clicks nothing.
        io.MousePos = {-FLT_MAX, -FLT_MAX};
        return;
    }
    const Vec2 point = touches.front().position / PixelsPerUnit();
    io.MousePos = {point.x, point.y};
    // An ended touch keeps its position as the button goes up, so that it counts as a click there.
    io.MouseDown[0] = touches.front().phase != TouchPhase::Ended;
}

// The library only sees which keys are held, so each press is played to it as a frame down and a frame up.
void ImGuiView::FeedKeys() {
    auto& io = ImGui::GetIO();
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
    std::ranges::copy(Input::TakeKeys(), std::back_inserter(keys));

    // A release takes a frame of its own, and further presses wait in the queue: two presses take
    // four frames.
    if (auto* held = std::ranges::find(io.KeysDown, true); held != std::end(io.KeysDown)) {
        *held = false;
    } else if (!keys.empty()) {
        io.KeysDown[int(keys.front())] = true;
        keys.pop_front();
    }
}

void ImGuiView::OnDraw(Painter& painter, const Matrix&, Color) {
    // The library may be asked only while a context exists, and has no data before the first
    // Render.
    const ImDrawData* data = context ? ImGui::GetDrawData() : nullptr;
    if (!data) return;

    const float scale = PixelsPerUnit();
    for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
        // Converted once per list, because the indices of all its commands count from the list's
        // first vertex.
        std::vector<Vertex> vertices;
        for (const auto& vertex : list->VtxBuffer) {
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            vertices.push_back({Vec2(vertex.pos.x, vertex.pos.y) * scale,
                                {vertex.uv.x, vertex.uv.y},
                                {color.x, color.y, color.z, color.w}});
        }
        for (const auto& command : list->CmdBuffer) {
            const auto* first = list->IdxBuffer.Data + command.IdxOffset;
            const auto& clip = command.ClipRect;
            // The clip rectangle holds two corners, not a corner and a size.
            painter.PushClip({Vec2(clip.x, clip.y) * scale, Vec2(clip.z, clip.w) * scale});
            // The font atlas is the one texture used; it also has a white spot for plain shapes.
            painter.DrawTriangles(fontTexture.get(), vertices, std::vector<int>(first, first + command.ElemCount));
            painter.PopClip();
        }
    }
}

}  // namespace Engine
