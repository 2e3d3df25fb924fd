/*
 * Builds a mailto link whose subject and body carry the game's version and the device's details,
 * and hands it to the platform to open.
 */
#include "ui/mainmenu/SupportEmail.h"

#include "core/framework/Orrikel.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"

namespace Orrikel::Vrom::UI {

static std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view Reserved = " @&;:<=>?\"'/\\!#%+$,{}|^[]`";
    std::string escaped;
    for (const unsigned char byte : text) {
        // Bytes outside printable ASCII are escaped too, so a UTF-8 letter of two bytes becomes
        // two escapes. A space (32) gives "%20" and a line break (10) gives "%0a"; the fixed width
        // of two keeps that leading zero.
        const bool isPlain = byte >= 32 && byte <= 126 && Reserved.find(char(byte)) == Reserved.npos;
        escaped += isPlain ? std::string(1, char(byte)) : fmt::format("%{:02x}", byte);
    }
    return escaped;
}

void SendSupportEmail() {
    const auto subject = "[Flumbrix] Player Feedback | " + Application::Version();
    const auto body = fmt::format(
        "Thank you for playing Flumbrix in Early Access!\n"
        "Your feedbacks are really important to help us get better!\n\n\n\n"
        "______\n Model: {}\n OS: {}\n Type: {}\n Game Version: {}",
        Device::Model(), Device::OperatingSystem(), NameOf(Device::Type()), Application::Version());
    const auto address = Assets::Load("settings/Addresses")["support"].String();
    // Unescaped, an "&" or "#" in either text would cut its field short.
    Application::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", address, EscapeUrl(subject), EscapeUrl(body)));
}

}  // namespace Orrikel::Vrom::UI
