/*
 * Encrypts text under a password and opens it again, as raw bytes or as Base64. Both directions go
 * through RunCipher, which derives the key anew from the password and the IV on each call.
 * Encryption throws its failures to the caller, while decryption turns a failed Check into false
 * and a log line.
 */
#include "devaids/legacy/ISec.h"

#include <openssl/asn1.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "engine/base/Log.h"

namespace Orrikel {
namespace {

constexpr int BlockSize = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

void Check(bool succeeded, const char* problem) {
    if (!succeeded) throw std::runtime_error(problem);
}

Bytes RunCipher(Direction direction, const std::string& password, const std::uint8_t* iv,
                std::span<const std::uint8_t> input) {
    std::array<std::uint8_t, 16> key;
    // The same 16 bytes at `iv` serve as salt here and as IV below. A change to the iteration
    // count, the hash or the key size would give another key, and bytes encrypted earlier would no
    // longer open.
    Check(PKCS5_PBKDF2_HMAC_SHA1(password.data(), int(password.size()), iv, BlockSize, ISec::Iterations, key.size(),
                                 key.data()),
          "The key cannot be derived.");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> mAes(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Check(mAes && EVP_CipherInit(mAes.get(), EVP_aes_128_cbc(), key.data(), iv, int(direction)),
          "AES is not available.");

    // Padding adds 1 to 16 bytes, so 16 bytes of text become 32. One extra block is therefore room
    // enough for both calls below, and the resize cuts off what they left unused.
    Bytes output(input.size() + BlockSize);
    int length = 0, lastLength = 0;
    Check(EVP_CipherUpdate(mAes.get(), output.data(), &length, input.data(), int(input.size())) &&
              EVP_CipherFinal(mAes.get(), output.data() + length, &lastLength),
          "The password is wrong or the bytes are damaged.");
    output.resize(length + lastLength);
    return output;
}

bool IsUtf8(const Bytes& bytes) {
    return bytes.empty() ||
           ASN1_mbstring_copy(nullptr, bytes.data(), int(bytes.size()), MBSTRING_UTF8, B_ASN1_UTF8STRING) >= 0;
}

}  // namespace

Bytes ISec::Encrypt(const std::optional<std::string>& data) const {
    if (!data) throw std::invalid_argument("data");
    // Holds the IV alone at first. The cipher text is appended after RunCipher has returned, since
    // the insertion may move the buffer that `iv` points into.
    Bytes bytes(BlockSize);
    Check(RAND_bytes(bytes.data(), BlockSize) == 1, "There is no randomness for the IV.");
    const auto cipherText = RunCipher(Direction::Encrypt, mPassword, bytes.data(), Bytes(data->begin(), data->end()));
    bytes.insert(bytes.end(), cipherText.begin(), cipherText.end());
    return bytes;
}

std::string ISec::EncryptS(const std::optional<std::string>& data) const {
    return Base64::Encode(Encrypt(data));
}

bool ISec::TryDecrypt(const Bytes& cipherBytes, std::string& outputText) const {
    outputText.clear();
    if (cipherBytes.empty()) return false;
    try {
        // Even empty text is padded to a whole block, so the least that can be opened is 32 bytes:
        // IV and one block. This must come before the IV is read and split off.
        Check(cipherBytes.size() >= 2 * BlockSize, "The bytes are cut short.");
        const auto plain =
            RunCipher(Direction::Decrypt, mPassword, cipherBytes.data(), std::span(cipherBytes).subspan(BlockSize));
        // One wrong password in 256 leaves padding that looks right.
        Check(IsUtf8(plain), "The result is not text.");
        outputText.assign(plain.begin(), plain.end());
        return true;
    } catch (const std::runtime_error& failure) {
        Log::Info("TryDecrypt Fail: {}", failure.what());
        return false;
    }
}

bool ISec::TryDecryptS(const std::string& cipherText, std::string& outputText) const {
    try {
        return TryDecrypt(Base64::Decode(cipherText), outputText);
    } catch (const std::invalid_argument& failure) {
        Log::Info("TryDecryptS Fail: {}", failure.what());
        // When the decoding throws, TryDecrypt has not run and has not cleared the text, so it is
        // done here.
        outputText.clear();
        return false;
    }
}

}  // namespace Orrikel
