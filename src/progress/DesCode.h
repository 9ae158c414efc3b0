#pragma once
// The save file's cipher: DES in CBC mode with PKCS#7 padding, the cipher text written as standard
// Base64 (with "=" padding). This keeps casual editing out of the save file; it is not a protection of
// secrets. The key is per installation (see PassWord); the initialisation vector is the build setting
// kSaveIV below: files written with one value cannot be read with another, so never change it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace hl {

class DesCode {
  public:
    using Block = std::array<uint8_t, 8>;

    // The save file's initialisation vector (a setting of the build, the same for reading and writing).
    static constexpr Block kSaveIV = {0x12, 0x34, 0x56, 0x78, 0x90, 0xAB, 0xCD, 0xEF};

    // The key text: the preference "KeyString"; when that is empty or cannot key the cipher (see
    // KeyBytes), the first 8 characters of the device's identifier, stored in "KeyString" (and the
    // preferences saved at once, since a save file written with a key that is then forgotten could
    // never be read again).
    static std::string PassWord();

    // Base64 of the cipher text of `encryptString`'s bytes, or nothing on any error (a key text whose
    // first 8 characters are not 8 bytes of UTF-8, for instance).
    static std::optional<std::string> EncryptDES(const std::string& encryptString,
                                                 const std::string& password);
    // The plain text, or nothing on any error (bad Base64, wrong length, wrong key, bad padding).
    static std::optional<std::string> DecryptDES(const std::string& decryptString,
                                                 const std::string& password);

    // The 8 key bytes of a key text (UTF-8 of its first 8 characters), when they are exactly 8 bytes.
    static std::optional<Block> KeyBytes(const std::string& password);
    // The raw steps, for tools and tests: PKCS#7-padded DES-CBC, and its inverse (nothing on bad padding
    // or a length that is not a whole number of blocks).
    static std::string CbcEncrypt(const std::string& plain, const Block& key, const Block& iv);
    static std::optional<std::string> CbcDecrypt(const std::string& cipher, const Block& key,
                                                 const Block& iv);
    static std::string Base64Encode(const std::string& bytes);
    static std::optional<std::string> Base64Decode(const std::string& text);
};

}  // namespace hl
