/*
 * Plays a queue of boxes through one view, which alternates between a closed box and its thrown
 * cards. A tap on the box takes the front entry off the queue, and a tap to continue either resets
 * the view for the next entry or closes the menu. Which button is active keeps these two steps in
 * turn.
 */
#include "ui/lootbox/LootboxMenu.h"

#include "core/app/AudioPlayer.h"
#include "engine/time/Tween.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(LootboxCardItemView);
REGISTER_COMPONENT(LootboxView);
REGISTER_COMPONENT(LootboxMenu);

void LootboxCardItemView::Describe(Fields& fields) {
    fields.Add(NAMED(image, details));
}

void LootboxCardItemView::Show(const LootboxReward& reward) {
    // The amount is visible for coins only; other rewards are told by their picture alone.
    details->object->SetActive(reward.rewardType == LootboxRewardType::Coins);
    details->SetText(std::to_string(reward.amount));
    image->sprite = Sprite::Find("cards/" + reward.ID);
}

void LootboxView::Describe(Fields& fields) {
    fields.Add(NAMED(boxSkeleton, openLootboxButton, tapToContinueButton, tapToContinueText));
    fields.Add(NAMED(bigCards, bigCardTop, bigCardCenter));
}

void LootboxView::Reset() {
    boxSkeleton->SetAnimation(0, "default", true);
    openLootboxButton->object->SetActive(true);
    ShowContinue(false);
    // Puts the cards of the last box back at the top, so that the next throw starts from there.
    for (const auto& card : bigCards) card->object->position.y = bigCardTop->position.y;
}

void LootboxView::OpenBox(LootboxRewards rewards) {
    openLootboxButton->object->SetActive(false);
    boxSkeleton->SetAnimation(0, "open", false);
    // Queued behind "open" on the same track, so it starts when that one has played.
    boxSkeleton->AddAnimation(0, "fadeOut", false);
    boxSkeleton->Refresh();
    AudioPlayer::Instance().PlaySFX(SfxGame::openLootbox);
    StartRoutine(ThrowCards(std::move(rewards)));
}

// Takes the rewards by value, so that they live in the routine across its waits.
Routine LootboxView::ThrowCards(LootboxRewards rewards) {
    // With 3 cards, 5 rewards show the first 3, and 2 rewards leave the third card inactive.
    const auto count = std::min(rewards.size(), bigCards.size());
    for (std::size_t i = 0; i < bigCards.size(); ++i) bigCards[i]->object->SetActive(i < count);

    co_await Wait(1.2f);
    for (std::size_t i = 0; i < count; ++i) {
        bigCards[i]->Show(rewards[i]);
        TweenY(*bigCards[i]->object, bigCardCenter->position.y, 0.3f).SetEase(Ease::outBack);
        AudioPlayer::Instance().PlaySFX(SfxGame::swoosh);
        co_await Wait(0.15f);
    }
    co_await Wait(1);
    // Shown only after the last card, so the player can't go on while cards are still being
    // thrown.
    ShowContinue(true);
}

void LootboxView::ShowContinue(bool isShown) {
    tapToContinueText->object->SetActive(isShown);
    tapToContinueButton->object->SetActive(isShown);
}

void LootboxMenu::Open(LootboxQueue rewardQueue, std::function<void()> callback) {
    auto& menu = Menu::Open();
    menu.rewardQueue = std::move(rewardQueue);
    menu.completeCallback = std::move(callback);
    menu.whileEnabled += menu.view->openLootboxButton->onClick.Subscribe([&menu] { menu.OnOpenClicked(); });
    menu.whileEnabled += menu.view->tapToContinueButton->onClick.Subscribe([&menu] { menu.Continue(); });
    // Comes after the queue and callback are set. It shows the first box, or with an empty queue
    // closes the menu and runs the callback at once.
    menu.Continue();
}

void LootboxMenu::Describe(Fields& fields) {
    Menu::Describe(fields);
    fields.Add(NAMED(view));
}

void LootboxMenu::OnOpenClicked() {
    // Needs a queue that is not empty. OpenBox hides the open button, so a second tap can't take
    // another box before Reset.
    view->OpenBox(std::move(rewardQueue.front()));
    rewardQueue.pop_front();
}

void LootboxMenu::Continue() {
    if (!rewardQueue.empty()) return view->Reset();
    Close();
    if (completeCallback) completeCallback();
}

}  // namespace Orrikel::Vrom::UI
