/*
 * Opens menus by class name from a pool of single copies and tracks the open ones on a stack.
 * Opening finds or builds the copy, stacks it and then shows it; closing unstacks it, shows what
 * it uncovered and then hides it. Menus can be destroyed from elsewhere, so Stack() purges dead
 * entries before the top is read.
 */
#include "core/framework/MenuManager.h"

#include "core/framework/Menu.h"
#include "engine/platform/Input.h"
#include "engine/scene/Template.h"

namespace Orrikel::MenuSystem {

REGISTER_COMPONENT(MenuManager);

static bool IsGone(const Ref<MenuBase>& menu) {
    return !menu || menu->IsDestroyed();
}

const std::vector<Ref<MenuBase>>& MenuManager::Stack() {
    std::erase_if(stack, IsGone);
    return stack;
}

void MenuManager::OnFrame() {
    if (Input::WasPressed(Key::Back) && !Stack().empty()) stack.back()->OnBackPressed();
}

MenuBase& MenuManager::Open(const std::string& name) {
    // Only the returned menu may be shown, since stacking a panel can destroy the copy passed in.
    auto& menu = AddToStack(GetInstance(name));
    Show(menu);
    return menu;
}

void MenuManager::Close(const std::string& name) {
    auto* menu = FindPooled(name);
    if (!menu) return Log::Error("{} is not in instances.", name);
    if (Stack().empty()) return Log::Error("{} cannot be closed because menu stack is empty", name);
    RemoveFromStack(*menu);
    Hide(*menu);
}

MenuBase* MenuManager::FindPooled(const std::string& name) {
    // An unknown name gains a null entry here, which counts as no copy.
    const auto& menu = pool[name];
    return IsGone(menu) ? nullptr : menu.Get();
}

MenuBase& MenuManager::GetInstance(const std::string& name) {
    auto* pooled = FindPooled(name);
    return pooled ? *pooled : CreateInstance(name);
}

MenuBase& MenuManager::CreateInstance(const std::string& name) {
    auto& copy = Template::Build(Template("Menus/" + name).Authored(), name, nullptr);
    auto& menu = copy.Require<MenuBase>();
    // The layer is a setting of the menu itself, so the copy is built without a parent and placed
    // before it wakes.
    copy.SetParent(GetParent(menu.placementType));
    pool[name] = &menu;  // Before its hooks run, which may close it.
    Template::Wake(copy);
    return menu;
}

Object* MenuManager::GetParent(PlacementType placement) {
    return object->FindChild("PARENTS/" + NameOf(placement));
}

MenuBase& MenuManager::AddToStack(MenuBase& menu) {
    if (menu.menuType == MenuType::Panel) ClearStack();
    // Looked up again because reopening a panel that is already open makes ClearStack destroy it,
    // if it is DestroyWhenClosed.
    return *stack.emplace_back(&GetInstance(menu.Name()));
}

void MenuManager::ClearStack() {
    while (!Stack().empty()) {
        auto& top = *stack.back();
        Hide(top);
        EraseEntry(top);
    }
}

void MenuManager::Show(MenuBase& menu) {
    menu.Display(true);
    BroadcastMenuShow(menu);
    menu.object->SetAsLastSibling();
}

void MenuManager::Hide(MenuBase& menu) {
    if (menu.hideBehaviour == HideBehaviour::DestroyWhenClosed) pool.erase(menu.Name());
    menu.Display(false);
}

void MenuManager::RemoveFromStack(MenuBase& menu) {
    // Must be read before the entry goes. Closing a menu below the top uncovers nothing, so
    // nothing is announced.
    const bool wasTop = stack.back() == &menu;
    EraseEntry(menu);
    if (!wasTop || stack.empty()) return;
    auto& uncovered = *stack.back();
    uncovered.Display(true);
    BroadcastMenuShow(uncovered);
}

void MenuManager::EraseEntry(MenuBase& menu) {
    const Ref<MenuBase> entry = &menu;
    // A menu about to be destroyed loses all its entries; a reusable one loses its lowest, so A,
    // B, A becomes B, A.
    if (menu.hideBehaviour == HideBehaviour::DestroyWhenClosed) {
        std::erase(stack, entry);
    } else if (const auto lowest = std::ranges::find(stack, entry); lowest != stack.end()) {
        stack.erase(lowest);
    }
}

}  // namespace Orrikel::MenuSystem
