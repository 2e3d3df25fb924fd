// What a run achieved: its distance, its coins, and whether it set a record.
#pragma once

#include "core/framework/Menu.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace Orrikel::Vrom {
class GameplayTracker;
}  // namespace Orrikel::Vrom

namespace Orrikel::Vrom::UI {

class ResultView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fills the panel and slides it in.
    void Initialize(const GameplayTracker& tracker);

    Ref<Button> home;

private:
    void ShowBadge(bool isNewRecord);

    Ref<Text> distance;
    Ref<Text> reward;
    Ref<Object> newRecord;
    Ref<Object> resultPanel;
};

class ResultMenu : public MenuSystem::Menu<ResultMenu> {
public:
    /// `onQuit` runs just before the menu closes.
    static void Open(std::function<void()> onQuit, const GameplayTracker& tracker);
    static Observable<>& OnHomePressed() { return onHomePressed; }

    void Describe(Fields& fields) override;
    /// Goes home, but not before the jump tutorial is unlocked.
    void OnBackPressed() override;

private:
    void GoHome();

    static inline Subject<> onHomePressed;

    Ref<ResultView> view;
    std::function<void()> quitCallback;
};

}  // namespace Orrikel::Vrom::UI
