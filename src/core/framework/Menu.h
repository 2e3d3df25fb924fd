// Screens and popups. A menu class derives from Menu<itself>, is built from the template "Menus/<its name>", and is
// reached by its type alone: PauseMenu::Open().
#pragma once

#include "core/framework/MenuManager.h"

namespace Orrikel::MenuSystem {

/// What all menus share, whatever their class.
class MenuBase : public Component {
public:
    void Describe(Fields& fields) override;

    /// The back key was pressed while this menu was on top.
    virtual void OnBackPressed() = 0;

    /// Activates the object, or hides it as `hideBehaviour` says.
    void Display(bool isActive);
    /// The name of the menu's class.
    std::string Name() const { return TypeName(typeid(*this)); }

    MenuType menuType = MenuType::Panel;
    HideBehaviour hideBehaviour = HideBehaviour::DestroyWhenClosed;
    PlacementType placementType = PlacementType::Default;
};

template <class T>
class Menu : public MenuBase {
public:
    static T& Open() { return MenuManager::Instance().Open<T>(); }
    static void Close() { MenuManager::Instance().Close<T>(); }
    /// The newest copy, open or not, until it is freed.
    static Ref<T> Instance() { return static_cast<T*>(newest.Get()); }

    void OnBackPressed() override { Close(); }

protected:
    Menu() { newest = this; }

private:
    static inline Ref<MenuBase> newest;
};

}  // namespace Orrikel::MenuSystem
