/*
 * Toggles the debug window on input and draws it through the view while it is open. Each option is
 * shown by the Edit overload for its kind, which reads the present value, offers a control and
 * writes back a change. Whether the panel is open is stored nowhere but in the active flag of the
 * view's object.
 */
#include "engine/debug/DebugPanel.h"

#include <imgui.h>

#include "engine/base/Errors.h"
#include "engine/debug/ImGuiView.h"
#include "engine/platform/Device.h"

namespace Engine {
namespace {

constexpr float Width = 560;
constexpr float LabelWidth = 160;
constexpr float Margin = 12;

bool IsThreeFingerTap() {
    const auto& touches = Input::Touches();
    // Asks for a touch that has just begun, so that three resting fingers do not keep toggling the
    // panel.
    return touches.size() == 3 && touches.back().phase == TouchPhase::Began;
}

// An option's own code is guarded, because a failure must not unwind through the library's open frame.
template <class T>
T ValueOf(const DebugOption::Value<T>& value) {
    // What is shown when the getter fails: zero, or empty text.
    T present{};
    Guarded([&] { present = value.get(); });
    return present;
}

void Edit(const char* name, const DebugOption::Value<float>& value) {
    float edited = ValueOf(value);
    // The buttons step by 100. Typed text can yield an infinity, which is not passed on.
    if (ImGui::InputFloat(name, &edited, 100, 0, "%.0f") && std::isfinite(edited)) Guarded([&] { value.set(edited); });
}

void Edit(const char* name, const DebugOption::Value<int>& value) {
    int edited = ValueOf(value);
    if (ImGui::InputInt(name, &edited)) Guarded([&] { value.set(edited); });
}

void Edit(const char* name, const DebugOption::Choice& choice) {
    const auto chosen = ValueOf(choice);
    // The library wants EndCombo only after a BeginCombo that returned true.
    if (!ImGui::BeginCombo(name, chosen.c_str())) return;
    for (const auto& candidate : choice.names) {
        if (ImGui::Selectable(candidate.c_str(), candidate == chosen)) Guarded([&] { choice.set(candidate); });
    }
    ImGui::EndCombo();
}

void Edit(const char* name, const DebugOption::Action& action) {
    if (ImGui::Button(name)) Guarded(action);
}

}  // namespace

REGISTER_COMPONENT(DebugPanel);

void DebugPanel::Describe(Fields& fields) {
    fields.Add(NAMED(view));
}

bool DebugPanel::IsOpen() const {
    return view->object->IsActiveSelf();
}

void DebugPanel::OnFrame() {
    if (!Application::IsDevelopmentBuild()) return;
    // The back key counts only while the panel is open; otherwise it is left to the game.
    if (Input::WasPressed(Key::F1) || IsThreeFingerTap() || (IsOpen() && Input::WasPressed(Key::Back))) {
        return SetOpen(!IsOpen());
    }
    if (!IsOpen()) return;

    bool staysOpen = true;
    view->Run([&] { staysOpen = ShowWindow(); });
    // Waits until Run has finished, because deactivating the view destroys the context that the
    // frame is using.
    if (!staysOpen) SetOpen(false);
}

void DebugPanel::SetOpen(bool isOpen) {
    // Both ways, pending keys and touches are dropped, so that the input that switched the panel
    // does not carry over.
    Input::TakeKeys();
    Input::CancelTouches();
    view->object->SetActive(isOpen);
}

bool DebugPanel::ShowWindow() const {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({(screen.x - Width) / 2, Margin}, ImGuiCond_Once);
    // Equal minimum and maximum fix the width; the height may grow to the screen less both
    // margins.
    ImGui::SetNextWindowSizeConstraints({Width, 0}, {Width, screen.y - 2 * Margin});

    bool staysOpen = true;
    ImGui::Begin("Debug options", &staysOpen, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize);
    // A negative width leaves that much room at the right, here for the labels.
    ImGui::PushItemWidth(-LabelWidth);
    const std::string* category = nullptr;
    for (const auto& option : options) {
        // Compares with the previous entry alone, so a category whose entries are scattered gets
        // several headings.
        if (!category || *category != option.category) {
            category = &option.category;
            ImGui::TextColored({1, 0.85f, 0.3f, 1}, "%s", category->c_str());
        }
        std::visit([&](const auto& kind) { Edit(option.name.c_str(), kind); }, option.kind);
    }
    ImGui::PopItemWidth();
    // Needed whatever Begin returned.
    ImGui::End();
    return staysOpen;
}

}  // namespace Engine
