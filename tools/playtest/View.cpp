/*
 * Gathers what is on the screen at this moment into one View: the open menus, the buttons that a
 * tap would reach, the texts that can be read, and the state of the game. See calls the other
 * readers afresh each time and keeps nothing between calls. Widgets are laid out in canvas units,
 * so positions pass through OnScreen to become pixels before they are compared with the screen.
 */
#include "playtest/View.h"

#include "core/framework/Menu.h"
#include "engine/graphics/Painter.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTree.h"

namespace Playtest {
namespace {

using namespace Engine;

Box OnScreen(const PlacedWidget& widget) {
    return Transformed(Canvas::ToScreen() * widget.matrix, Rect::Of(*widget.object));
}

Box Screen() {
    return {{0, 0}, Device::ScreenSize()};
}

// The clip is compared with the box in canvas units, before the step to pixels, while the screen
// test uses pixels. An overlap is enough for both, so a text that is cut off at an edge still
// counts.
bool CanBeRead(const Text& text, const PlacedWidget& widget) {
    const Box box = Transformed(widget.matrix, Rect::Of(*widget.object));
    return text.IsRunning() && !text.Content().empty() && text.maxVisibleCharacters > 0 && text.color.a > 0 &&
           widget.matrix.Scale().x > 0 && OnScreen(widget).Overlaps(Screen()) &&
           (!widget.clip || widget.clip->Overlaps(box));
}

}  // namespace

std::vector<std::string> SeeMenus() {
    std::vector<std::string> names;
    // Without a manager the list is empty, and asking does not create one.
    if (auto* manager = Orrikel::MenuSystem::MenuManager::Existing()) {
        for (const auto& menu : manager->Stack()) names.push_back(menu->Name());
    }
    return names;
}

std::vector<ButtonView> SeeButtons() {
    std::vector<ButtonView> buttons;
    for (const auto& widget : PlacedWidgets()) {
        const auto* button = widget.object->Get<Button>();
        if (!button || !button->IsInteractable()) continue;
        const Box box = OnScreen(widget);
        // The pointer's own hit test must find this very button at its centre, so one that lies
        // under another widget there is left out, even if its edges could still be tapped.
        if (!Screen().Contains(box.Center()) || Pointer::TargetAt(box.Center()) != button) continue;
        buttons.push_back({widget.object->Path(), box.Center(), box.Size()});
    }
    return buttons;
}

std::vector<std::string> SeeTexts() {
    std::vector<std::string> texts;
    for (const auto& widget : VisibleWidgets()) {
        const auto* text = widget.object->Get<Text>();
        if (text && CanBeRead(*text, widget)) texts.push_back(text->Content());
    }
    return texts;
}

View See() {
    return {.time = Time::RealTime(),
            .scene = Scenes::ActiveName(),
            .menus = SeeMenus(),
            .buttons = SeeButtons(),
            .texts = SeeTexts(),
            .hero = SeeHero(),
            .enemies = SeeEnemies(),
            .quit = Application::IsQuitRequested()};
}

}  // namespace Playtest
