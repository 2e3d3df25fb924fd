// Encrypts text with a password. The bytes are a random 16-byte IV followed by the AES-128-CBC cipher text, padded by
// PKCS #7. The key comes from the password by PBKDF2 with HMAC-SHA1, salted with the IV.
//
// The format carries no checksum. A wrong password or damaged bytes are told only by their padding and by not being
// UTF-8, so this hides text but does not prove that nobody has changed it.
#pragma once

#include <optional>

#include "core/framework/Orrikel.h"
#include "engine/base/Base64.h"

namespace Orrikel {

class ISec {
public:
    static constexpr int Iterations = 1000;

    explicit ISec(std::string password) : mPassword(std::move(password)) {}

    /// `data` is UTF-8. Missing data throws std::invalid_argument.
    Bytes Encrypt(const std::optional<std::string>& data) const;
    /// The same as Base64.
    std::string EncryptS(const std::optional<std::string>& data) const;

    // These two give false and the empty text for what they cannot decrypt.
    bool TryDecrypt(const Bytes& cipherBytes, std::string& outputText) const;
    bool TryDecryptS(const std::string& cipherText, std::string& outputText) const;

private:
    std::string mPassword;
};

}  // namespace Orrikel
