/*
 * Checks the cipher from the inside out: raw CBC blocks against known vectors, then padding, then
 * the Base64 text form used with string keys, and finally where the key itself comes from. Hex
 * helpers build the binary input. The last test redirects the data folder and the preferences,
 * which are shared state, so its setup order matters.
 */
#include "progress/DesCode.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace hl {
namespace {

std::string FromHex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// The hex must not hold more bytes than a Block, since copy does not check; a shorter string
// leaves zeros at the end.
DesCode::Block BlockFromHex(const std::string& hex) {
    const std::string bytes = FromHex(hex);
    DesCode::Block b{};
    std::copy(bytes.begin(), bytes.end(), b.begin());
    return b;
}

TEST(DesCode, MatchesPublishedDesVectors) {
    // With a zero initialisation vector the first CBC block is the plain DES block.
    struct Case {
        const char* key;
        const char* plain;
        const char* cipher;
    };
    const Case cases[] = {
        {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
        {"0E329232EA6D0D73", "8787878787878787", "0000000000000000"},
        {"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"},
    };
    for (const Case& c : cases) {
        const std::string out = DesCode::CbcEncrypt(FromHex(c.plain), BlockFromHex(c.key), DesCode::Block{});
        ASSERT_EQ(out.size(), 16u) << c.key;  // one block and one block of padding
        // Only the first block is compared; the second is the encrypted padding, which the vectors
        // do not give.
        EXPECT_EQ(out.substr(0, 8), FromHex(c.cipher)) << c.key;
    }
}

TEST(DesCode, PadsWithPkcs7) {
    const auto key = BlockFromHex("133457799BBCDFF1");
    for (size_t n : {0u, 1u, 7u, 8u, 9u, 16u}) {
        const std::string plain(n, 'x');
        const std::string c = DesCode::CbcEncrypt(plain, key, DesCode::kSaveIV);
        // A full block of padding follows when the length is already a multiple of 8: 7 bytes give
        // 8, 8 give 16 and 16 give 24.
        EXPECT_EQ(c.size(), (n / 8 + 1) * 8) << n;
        EXPECT_EQ(DesCode::CbcDecrypt(c, key, DesCode::kSaveIV), plain) << n;
    }
}

TEST(DesCode, RoundTripsTextThroughBase64) {
    for (const std::string& text :
         std::vector<std::string>{"", "a", "{\"Coin\":5}", "恭喜获得：金币 x100", std::string(1000, 'z')}) {
        auto c = DesCode::EncryptDES(text, "abcdefgh");
        ASSERT_TRUE(c.has_value());
        EXPECT_EQ(c->find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        EXPECT_EQ(c->size() % 4, 0u);
        EXPECT_EQ(DesCode::DecryptDES(*c, "abcdefgh"), text);
        // Only the first 8 characters are the key.
        EXPECT_EQ(DesCode::DecryptDES(*c, "abcdefghTAIL"), text);
    }
}

TEST(DesCode, FailuresGiveNothing) {
    const std::string good = *DesCode::EncryptDES("{\"Item\":{\"Coin\":1}}", "abcdefgh");
    struct Case {
        const char* name;
        std::string text;
        std::string key;
    };
    // "12345" is valid Base64 once encoded, but its 5 bytes are not a whole block. Eight
    // characters of three bytes each make a 24-byte key, which is refused. Empty text fails here
    // although encrypting "" works, as that yields a block of padding.
    const Case cases[] = {
        {"not Base64", "this is not base64!", "abcdefgh"},
        {"URL-safe alphabet", "ab-_", "abcdefgh"},
        {"missing padding", good.substr(0, good.size() - 1), "abcdefgh"},
        {"not whole blocks", DesCode::Base64Encode("12345"), "abcdefgh"},
        {"empty", "", "abcdefgh"},
        {"wrong key", good, "hgfedcba"},
        {"key too short", good, "abc"},
        {"key of 8 characters but more bytes", good, "键键键键键键键键"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(DesCode::DecryptDES(c.text, c.key).has_value()) << c.name;
    EXPECT_FALSE(DesCode::EncryptDES("x", "short").has_value());
}

TEST(DesCode, PassWordComesFromThePreferenceOrTheDevice) {
    test::TempDir dir;
    DataFolder::Set(dir.path());
    // Reload must follow the new folder, so that no KeyString from elsewhere stays in memory and
    // PassWord has to fall back to the device.
    PlayerPrefs::Reload();
    std::string key;
    {
        Log::Capture log;
        key = DesCode::PassWord();
        EXPECT_TRUE(log.Contains(Log::Level::Info, "key in null."));
        EXPECT_EQ(key, Device::deviceUniqueIdentifier().substr(0, 8));
    }
    // Kept on disk at once: the next process finds the same key.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("KeyString"), key);
    // Opened after the first capture has ended, so the message from the first call cannot be
    // counted here.
    Log::Capture log;
    PlayerPrefs::SetString("KeyString", "mykey123");
    EXPECT_EQ(DesCode::PassWord(), "mykey123");
    EXPECT_FALSE(log.Contains(Log::Level::Info, "key in null."));
}

}  // namespace
}  // namespace hl
