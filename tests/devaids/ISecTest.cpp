/*
 * Checks ISec against the openssl command in both directions, since a round trip through ISec
 * alone would not show a mistake made the same way on both sides. A message is a 16-byte IV
 * followed by the ciphertext, and the fixture passes the parts to the command through files.
 */
#include <fmt/format.h>

#include <fstream>

#include "devaids/legacy/ISec.h"
#include "support/EngineTest.h"

using namespace Orrikel;

namespace {

class ISecTest : public EngineTest {
protected:
    /// Runs the openssl command's AES over `input`, with the key that it derives from the password "pants".
    Bytes Openssl(const std::string& direction, std::span<const std::uint8_t> iv, std::span<const std::uint8_t> input) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the command reads it.
        std::ofstream(folder / "in", std::ios::binary) << std::string(input.begin(), input.end());
        // The same 16 bytes are the salt of the key and the IV of the cipher. The colons between
        // the printed key bytes are removed because -K takes plain hex digits.
        const auto command = fmt::format(
            "cd '{0}' && key=$(openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt pass:pants -kdfopt hexsalt:{1:02x} "
            "-kdfopt iter:1000 PBKDF2 | tr -d :) && openssl enc -aes-128-cbc {2} -K $key -iv {1:02x} -in in -out out",
            folder.string(), fmt::join(iv, ""), direction);
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::ifstream output(folder / "out", std::ios::binary);
        return {std::istreambuf_iterator<char>(output), {}};
    }

    const ISec sec{"pants"};
    const std::string text = "Flümbrix wants his pants back!";
    const Bytes plain{text.begin(), text.end()};
    std::string output = "stale";
};

}  // namespace

TEST_F(ISecTest, DecryptsWhatTheOpensslCommandMade) {
    Bytes bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    std::ranges::copy(Openssl("-e", bytes, plain), std::back_inserter(bytes));
    EXPECT_TRUE(sec.TryDecryptS(Base64::Encode(bytes), output));
    EXPECT_EQ(output, text);

    // About one in 256 of these leaves valid padding.
    for (int i = 0; i < 600; ++i) EXPECT_FALSE(ISec(std::to_string(i)).TryDecrypt(bytes, output)) << i;
}

TEST_F(ISecTest, TheOpensslCommandDecryptsWhatItMade) {
    const auto bytes = sec.Encrypt(text);
    EXPECT_EQ(Openssl("-d", std::span(bytes).first(16), std::span(bytes).subspan(16)), plain);
    // The same text encrypts differently each time.
    EXPECT_NE(sec.Encrypt(text), bytes);
    EXPECT_THROW(sec.Encrypt(std::nullopt), std::invalid_argument);

    EXPECT_TRUE(sec.TryDecryptS(sec.EncryptS(""), output));
    EXPECT_EQ(output, "");
}

TEST_F(ISecTest, TruncatedOrMalformedInputGivesFalse) {
    const auto bytes = sec.Encrypt(text);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        output = "stale";
        EXPECT_FALSE(sec.TryDecrypt({bytes.begin(), bytes.begin() + length}, output)) << length;
        // A failure empties the output, so a caller never sees an earlier result.
        EXPECT_EQ(output, "");
    }
    // The last is well-formed Base64, but four characters hold at most three bytes, fewer than an
    // IV needs.
    for (const auto* malformed : {"", "not base64!", "YWJj"}) {
        output = "stale";
        EXPECT_FALSE(sec.TryDecryptS(malformed, output)) << malformed;
        EXPECT_EQ(output, "");
    }
}
