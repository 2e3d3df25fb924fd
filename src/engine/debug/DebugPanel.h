// Lists options by category and lets a tester edit them. In a development build, F1 or a three-finger tap opens and
// closes it; the back key closes it too. While it is open, the game runs on but gets no touches and no keys.
#pragma once

#include "engine/debug/DebugOption.h"
#include "engine/scene/Component.h"

namespace Engine {

class ImGuiView;

class DebugPanel : public Component {
public:
    void Describe(Fields& fields) override;

    /// Add the entries of a category one after another.
    void Add(DebugOption option) { options.push_back(std::move(option)); }
    bool IsOpen() const;

private:
    void OnFrame() override;
    void SetOpen(bool isOpen);
    /// False once its close button is pressed.
    bool ShowWindow() const;

    Ref<ImGuiView> view;  ///< On an object that blocks the screen, and is active while the panel is open.
    std::vector<DebugOption> options;
};

}  // namespace Engine
