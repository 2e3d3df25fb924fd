/*
 * Connects the two buttons of the offer to the airdrop, and passes the boxes it yields on to
 * LootboxMenu. Both buttons close the offer first.
 */
#include "ui/lootbox/AirdropOfferMenu.h"

#include "core/app/Blackboard.h"
#include "core/app/Gates.h"
#include "ui/lootbox/LootboxMenu.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(AirdropOfferView);
REGISTER_COMPONENT(AirdropOfferMenu);

static void OpenAirdrop(bool isVideoWatched) {
    LootboxMenu::Open(Blackboard::LootboxGiver().OpenAirdrop(isVideoWatched));
}

void AirdropOfferView::Describe(Fields& fields) {
    fields.Add(NAMED(openWithAdsButton, openNormalButton));
}

void AirdropOfferMenu::Describe(Fields& fields) {
    Menu::Describe(fields);
    fields.Add(NAMED(view));
}

void AirdropOfferMenu::OnEnable() {
    whileEnabled += view->openNormalButton->onClick.Subscribe([] {
        Close();
        OpenAirdrop(false);
    });
    whileEnabled += view->openWithAdsButton->onClick.Subscribe([] {
        Close();
        // The airdrop is opened inside the callback, so tapping the button alone does not yet take
        // it from the giver.
        IAdsGate::RewardWith([] { OpenAirdrop(true); });
    });
}

}  // namespace Orrikel::Vrom::UI
