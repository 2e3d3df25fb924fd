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
    if (GetInstance(name).menuType == MenuType::Panel) ClearStack();
    // Clearing destroys a panel that was open already; then this is a new copy.
    auto& menu = GetInstance(name);
    stack.push_back(&menu);
    menu.Display(true);
    onShowE.Raise(menu);
    menu.object->SetAsLastSibling();
    return menu;
}

void MenuManager::Close(const std::string& name) {
    auto* menu = FindPooled(name);
    if (!menu) return Log::Error("{} is not in instances.", name);
    if (Stack().empty()) return Log::Error("{} cannot be closed because menu stack is empty", name);

    const bool wasTop = stack.back() == menu;
    RemoveFromStack(*menu);
    if (wasTop && !stack.empty()) {
        auto& uncovered = *stack.back();
        uncovered.Display(true);
        onShowE.Raise(uncovered);
    }
    menu->Display(false);
}

MenuBase* MenuManager::FindPooled(const std::string& name) {
    const auto& menu = pool[name];
    return IsGone(menu) ? nullptr : menu.Get();
}

MenuBase& MenuManager::GetInstance(const std::string& name) {
    if (auto* pooled = FindPooled(name)) return *pooled;

    auto& copy = Template::Build(Template("Menus/" + name).Authored(), name, nullptr);
    auto& menu = copy.Require<MenuBase>();
    copy.SetParent(object->FindChild("PARENTS/" + NameOf(menu.placementType)));
    pool[name] = &menu;
    Template::Wake(copy);
    return menu;
}

void MenuManager::ClearStack() {
    while (!Stack().empty()) {
        auto& top = *stack.back();
        top.Display(false);
        RemoveFromStack(top);
    }
}

void MenuManager::RemoveFromStack(MenuBase& menu) {
    const Ref<MenuBase> entry = &menu;
    if (menu.hideBehaviour == HideBehaviour::DestroyWhenClosed) {
        std::erase(stack, entry);
    } else if (const auto lowest = std::ranges::find(stack, entry); lowest != stack.end()) {
        stack.erase(lowest);
    }
}

}  // namespace Orrikel::MenuSystem
