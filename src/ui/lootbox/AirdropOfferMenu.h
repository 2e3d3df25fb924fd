// The choice between one airdrop box now and three after a video.
#pragma once

#include "core/framework/Menu.h"
#include "engine/widgets/Button.h"

namespace Orrikel::Vrom::UI {

class AirdropOfferView : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Button> openWithAdsButton;
    Ref<Button> openNormalButton;
};

class AirdropOfferMenu : public MenuSystem::Menu<AirdropOfferMenu> {
public:
    void Describe(Fields& fields) override;
    void OnBackPressed() override {}

private:
    void OnEnable() override;

    Ref<AirdropOfferView> view;
};

}  // namespace Orrikel::Vrom::UI
