/*
 * Sets up the hub whenever it is enabled: it fills the progress view, starts the airdrop panel and
 * subscribes the buttons. Play leads to loading, feedback to a mail, and the airdrop button to an
 * offer or straight to a box.
 */
#include "ui/mainmenu/MainMenu.h"

#include "core/app/Blackboard.h"
#include "engine/base/Assets.h"
#include "engine/platform/Device.h"
#include "ui/lootbox/AirdropOfferMenu.h"
#include "ui/lootbox/LootboxMenu.h"
#include "ui/popups/ExitGameMenu.h"
#include "ui/startup/LoadingMenu.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(MainMenu);

void MainMenu::Describe(Fields& fields) {
    Menu::Describe(fields);
    fields.Add(NAMED(mainMenuView, airdropView, wardrobe));
}

void MainMenu::OnBackPressed() {
    ExitGameMenu::Open();
}

void MainMenu::OnEnable() {
    Initialize(Blackboard::LootboxGiver());
}

void MainMenu::Initialize(LootboxGiver& giver) {
    lootboxGiver = &giver;
    mainMenuView->InitizializeTabs();
    mainMenuView->InitializeProgress();
    airdropView->Initialize(giver);
    whileEnabled += mainMenuView->playButton->onClick.Subscribe(LoadingMenu::LoadToGameplay);
    whileEnabled += mainMenuView->feedbackButton->onClick.Subscribe(SendSupportEmail);
    whileEnabled += airdropView->openAirdropButton->onClick.Subscribe([this] { OnAirdropClicked(); });
}

void MainMenu::OnAirdropClicked() {
    // Until the ads offer is unlocked there is no choice to make, so the tutorial airdrop opens
    // directly.
    if (Blackboard::Unlockables().HasFeature(GameFeature::AirdropAdsOffer)) {
        AirdropOfferMenu::Open();
    } else {
        LootboxMenu::Open(lootboxGiver->OpenTutorialAirdrop());
    }
}

// Works byte by byte: "a b" becomes "a%20b", and a letter outside ASCII becomes one escape for
// each of its UTF-8 bytes. The percent sign is reserved too, so text that already looks escaped
// comes through literally.
std::string MainMenu::MyEscapeURL(std::string_view text) {
    constexpr std::string_view Reserved = " @&;:<=>?\"'/\\!#%+$,{}|^[]`";
    std::string escaped;
    // Unsigned, so that bytes from 128 up format as two hex digits and not as negative numbers.
    for (const unsigned char byte : text) {
        const bool isPlain = byte >= 32 && byte <= 126 && Reserved.find(char(byte)) == Reserved.npos;
        escaped += isPlain ? std::string(1, char(byte)) : fmt::format("%{:02x}", byte);
    }
    return escaped;
}

void MainMenu::SendSupportEmail() {
    const auto subject = "[Flumbrix] Player Feedback | " + Application::Version();
    const auto body = fmt::format(
        "Thank you for playing Flumbrix in Early Access!\n"
        "Your feedbacks are really important to help us get better!\n\n\n\n"
        "______\n Model: {}\n OS: {}\n Type: {}\n Game Version: {}",
        Device::Model(), Device::OperatingSystem(), NameOf(Device::Type()), Application::Version());
    const auto address = Assets::Load("settings/Addresses")["support"].String();
    // Subject and body are escaped one by one, before they are put in. Escaping the finished link
    // would also change the ? and & that separate its parts, and leaving them raw would let an &
    // in a device name cut the body short.
    Application::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", address, MyEscapeURL(subject), MyEscapeURL(body)));
}

}  // namespace Orrikel::Vrom::UI
