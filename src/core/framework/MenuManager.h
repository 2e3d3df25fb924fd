// A scene's stack of open menus. Its object holds a parent for each display layer, at "PARENTS/<placement>".
#pragma once

#include "core/framework/ComponentSingleton.h"
#include "core/framework/EventOf.h"

namespace Orrikel::MenuSystem {

/// Opening a panel first closes everything; a popup stacks on what is open.
NAMED_ENUM(MenuType, Panel, Popup)
NAMED_ENUM(HideBehaviour, DestroyWhenClosed, DisableObject)
NAMED_ENUM(PlacementType, Background = -10, Default = 0, Overlay = 10, Popup = 20, Tutorial = 30)

class MenuBase;

class MenuManager : public ComponentSingleton<MenuManager> {
public:
    using MenuShowHandler = void(MenuBase& menu);

    /// A menu was shown, or uncovered by the closing of the one above it.
    static inline EventOf<MenuShowHandler> onShowE;
    static void BroadcastMenuShow(MenuBase& menu) { onShowE.Raise(menu); }

    /// A menu that is open already is stacked once more. A missing template throws.
    template <class T>
    T& Open() {
        return dynamic_cast<T&>(Open(TypeName<T>()));
    }

    /// Takes the menu's lowest entry off the stack and hides it. Closing what was never opened is logged.
    template <class T>
    void Close() {
        Close(TypeName<T>());
    }

    /// The open menus, bottom first.
    const std::vector<Ref<MenuBase>>& Stack();

private:
    void OnFrame() override;

    MenuBase& Open(const std::string& name);
    void Close(const std::string& name);
    MenuBase* FindPooled(const std::string& name);
    MenuBase& GetInstance(const std::string& name);
    MenuBase& CreateInstance(const std::string& name);
    /// Null when the scene has no such layer.
    Object* GetParent(PlacementType placement);

    /// Returns what was stacked: a new copy if `menu` is a panel that clearing the stack destroyed.
    MenuBase& AddToStack(MenuBase& menu);
    void ClearStack();
    /// Shows and announces the menu that this uncovers.
    void RemoveFromStack(MenuBase& menu);
    void EraseEntry(MenuBase& menu);
    static void Show(MenuBase& menu);
    void Hide(MenuBase& menu);

    std::vector<Ref<MenuBase>> stack;           ///< Read it through Stack, which drops destroyed menus.
    std::map<std::string, Ref<MenuBase>> pool;  ///< The one copy of each class, by its name.
};

}  // namespace Orrikel::MenuSystem
