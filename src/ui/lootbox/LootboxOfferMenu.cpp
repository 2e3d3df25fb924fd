/*
 * Slides the offer in and leads each way out of it through OnBackPressed, so that the close
 * callback runs whether the box is declined or opened.
 */
#include "ui/lootbox/LootboxOfferMenu.h"

#include "core/app/Blackboard.h"
#include "core/app/Gates.h"
#include "engine/time/Tween.h"
#include "ui/lootbox/LootboxMenu.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(LootboxOfferView);
REGISTER_COMPONENT(LootboxOfferMenu);

void LootboxOfferView::Describe(Fields& fields) {
    fields.Add(NAMED(openButton, closeButton, panel));
}

void LootboxOfferMenu::Open(std::function<void()> callback) {
    Menu::Open().closeCallback = std::move(callback);
}

void LootboxOfferMenu::Describe(Fields& fields) {
    Menu::Describe(fields);
    fields.Add(NAMED(view));
}

void LootboxOfferMenu::OnBackPressed() {
    Close();
    if (closeCallback) closeCallback();
}

void LootboxOfferMenu::OnEnable() {
    TweenX(*view->panel, 0, 0.3f);
    const auto close = [offer = Ref(this)] { offer->OnBackPressed(); };
    // The offer stays open beneath the box and closes when LootboxMenu has finished, which is why
    // close is handed over as its callback.
    const auto openBox = [close] { LootboxMenu::Open(Blackboard::LootboxGiver().OpenLootbox(1), close); };
    whileEnabled += view->openButton->onClick.Subscribe([openBox] { IAdsGate::RewardWith(openBox); });
    whileEnabled += view->closeButton->onClick.Subscribe(close);
}

}  // namespace Orrikel::Vrom::UI
