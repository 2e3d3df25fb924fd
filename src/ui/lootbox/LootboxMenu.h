// Opens boxes one after another. It only shows: the rewards were granted before it opened.
#pragma once

#include "core/framework/Menu.h"
#include "core/progression/LootboxGiver.h"
#include "engine/animation/Skeleton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace Orrikel::Vrom::UI {

class LootboxCardItemView : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const LootboxReward& reward);

private:
    Ref<Image> image;
    Ref<Text> details;
};

class LootboxView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows a closed box.
    void Reset();
    void OpenBox(LootboxRewards rewards);

    Ref<Button> openLootboxButton;
    Ref<Button> tapToContinueButton;

private:
    Routine ThrowCards(LootboxRewards rewards);
    void ShowContinue(bool isShown);

    Ref<Skeleton> boxSkeleton;
    Ref<Text> tapToContinueText;
    std::vector<Ref<LootboxCardItemView>> bigCards;
    Ref<Object> bigCardTop;     ///< At its height a card is out of sight.
    Ref<Object> bigCardCenter;  ///< At its height a card is shown.
};

class LootboxMenu : public MenuSystem::Menu<LootboxMenu> {
public:
    /// `callback` runs after the last box, once the menu is closed.
    static void Open(LootboxQueue rewardQueue, std::function<void()> callback = {});

    void Describe(Fields& fields) override;
    void OnBackPressed() override {}

private:
    void OnOpenClicked();
    /// Goes on to the next box, or ends.
    void Continue();

    Ref<LootboxView> view;
    LootboxQueue rewardQueue;
    std::function<void()> completeCallback;
};

}  // namespace Orrikel::Vrom::UI
