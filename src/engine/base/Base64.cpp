/*
 * Converts through OpenSSL's block functions, which work in groups of 3 bytes and 4 digits, and
 * trims their output to the true length.
 */
#include "engine/base/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Engine::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes) {
    // One more than the digits, for the zero that EVP_EncodeBlock appends: 4 bytes need 2 * 4 + 1
    // = 9.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), int(bytes.size()));
    return {text.begin(), text.begin() + length};
}

Bytes Decode(std::string_view text) {
    Bytes digits(text.begin(), text.end());
    std::erase_if(digits, [](std::uint8_t digit) { return std::isspace(digit); });
    if (digits.empty()) return {};

    // The library reads a padding sign anywhere as zero bits, so its place is checked here.
    const auto padding = digits.end() - std::ranges::find(digits, '=');
    const bool isWellPadded = digits.size() % 4 == 0 && padding <= 2 && (padding == 0 || digits.back() == '=');

    Bytes bytes(digits.size() / 4 * 3);
    if (!isWellPadded || EVP_DecodeBlock(bytes.data(), digits.data(), int(digits.size())) != int(bytes.size())) {
        throw std::invalid_argument("The text is not Base64.");
    }
    // The library counts padding as zero bytes: "QQ==" decodes to 3, of which 1 stays.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Engine::Base64
