/*
 * Text goes out through three steps and comes back through their inverses: EncryptDES takes the
 * key bytes, pads and ciphers the text, then writes Base64, while DecryptDES decodes, deciphers
 * and strips the padding. Steps that can fail return an empty optional, which the two outer
 * methods pass straight on, so a caller learns that it failed but not where. PassWord is the one
 * method that touches stored state; the others work from their arguments and kSaveIV alone. Both
 * directions need the same key text, so a changed preference makes earlier output unreadable.
 */
#include "progress/DesCode.h"

#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <vector>

namespace hl {
namespace {

// Byte length of the first `count` UTF-8 characters of `text` (all of it when it is shorter).
size_t PrefixBytes(const std::string& text, size_t count) {
    // The inner loop steps over continuation bytes (10xxxxxx), so the result never cuts a
    // character in half. For "é1" and a count of 1 it returns 2, the two bytes of "é".
    size_t i = 0;
    for (size_t n = 0; n < count && i < text.size(); ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return i;
}

size_t CharCount(const std::string& text) {
    // Counts the bytes that start a character, which are those without the 10xxxxxx pattern, so
    // "é1" is three bytes but two characters.
    size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// Nettle's CBC functions take a cipher callback with an untyped context; these two wrappers give
// the DES functions that signature without casting a function pointer.
void DesEncrypt(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
    des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
void DesDecrypt(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

const uint8_t* Bytes(const std::string& s) {
    return reinterpret_cast<const uint8_t*>(s.data());
}

}  // namespace

std::string DesCode::PassWord() {
    std::string key = PlayerPrefs::GetString("KeyString");
    if (key.empty() || !KeyBytes(key)) {
        // A key that cannot cipher (too short, or characters of more than one byte) could never have
        // written a save, and keeping it would fail every save from now on: it is replaced like a
        // missing one. A save file the new key cannot read is set aside by the loader.
        if (key.empty())
            Log::Info("key in null.");
        else
            Log::Error("the preference \"KeyString\" ({} characters) cannot key the save file; a new key "
                       "is taken from the device identifier",
                       CharCount(key));
        // The cut is made by characters, not bytes, to match how KeyBytes measures a key text. The
        // result is stored before it is returned, so the next call finds it and skips this branch.
        const std::string& id = Device::deviceUniqueIdentifier();
        key = id.substr(0, PrefixBytes(id, 8));
        PlayerPrefs::SetString("KeyString", key);
        PlayerPrefs::Save();
    }
    return key;
}

std::optional<DesCode::Block> DesCode::KeyBytes(const std::string& password) {
    // Text after the eighth character has no effect on the key. The two checks together force one
    // byte per character: seven letters fail here, and eight characters beginning with "é" fail
    // below because they take nine bytes.
    if (CharCount(password) < 8) return std::nullopt;
    const size_t n = PrefixBytes(password, 8);
    if (n != 8) return std::nullopt;
    Block key{};
    std::copy(password.begin(), password.begin() + 8, key.begin());
    return key;
}

std::string DesCode::CbcEncrypt(const std::string& plain, const Block& key, const Block& iv) {
    // Padding is added even when the text already fills its blocks, since decryption always
    // expects some. 13 bytes get 3 bytes of value 3, making 16; 16 bytes get 8 bytes of value 8,
    // making 24.
    const size_t pad = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    std::string padded = plain;
    padded.append(pad, static_cast<char>(pad));
    des_ctx ctx;
    des_set_key(&ctx, key.data());  // weak keys still cipher; the device identifiers never give one
    // cbc_encrypt overwrites the vector with the last cipher block, so it works on a copy of the
    // caller's.
    Block chain = iv;
    std::string out(padded.size(), '\0');
    cbc_encrypt(&ctx, DesEncrypt, DES_BLOCK_SIZE, chain.data(), padded.size(),
                reinterpret_cast<uint8_t*>(out.data()), Bytes(padded));
    return out;
}

std::optional<std::string> DesCode::CbcDecrypt(const std::string& cipher, const Block& key, const Block& iv) {
    // Refusing empty input here is what allows out.back() below, and whole blocks are a
    // precondition of cbc_decrypt.
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) return std::nullopt;
    des_ctx ctx;
    des_set_key(&ctx, key.data());
    Block chain = iv;
    std::string out(cipher.size(), '\0');
    cbc_decrypt(&ctx, DesDecrypt, DES_BLOCK_SIZE, chain.data(), cipher.size(),
                reinterpret_cast<uint8_t*>(out.data()), Bytes(cipher));
    const auto pad = static_cast<unsigned char>(out.back());
    // A pad of at most 8 also keeps the subtraction below from going under zero, as the output
    // holds at least one block. The text "abc" comes back with five bytes of value 5 behind it,
    // and all five must match before they are removed.
    if (pad < 1 || pad > DES_BLOCK_SIZE) return std::nullopt;
    for (size_t k = out.size() - pad; k < out.size(); ++k) {
        if (static_cast<unsigned char>(out[k]) != pad) return std::nullopt;
    }
    out.resize(out.size() - pad);
    return out;
}

std::string DesCode::Base64Encode(const std::string& bytes) {
    std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(out.data(), bytes.size(), Bytes(bytes));
    return out;
}

std::optional<std::string> DesCode::Base64Decode(const std::string& text) {
    // Standard alphabet with "=" padding only; nettle's decoder skips white space and rejects the rest.
    for (char c : text) {
        if (c == '-' || c == '_') return std::nullopt;
    }
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    // The extra byte keeps the buffer from being empty when the text is.
    std::vector<uint8_t> out(BASE64_DECODE_LENGTH(text.size()) + 1);
    size_t length = out.size();
    if (!base64_decode_update(&ctx, &length, out.data(), text.size(), text.data())) return std::nullopt;
    // The final step fails when the text stops in the middle of a group or lacks its padding,
    // which the update step alone accepts.
    if (!base64_decode_final(&ctx)) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(out.data()), length);
}

std::optional<std::string> DesCode::EncryptDES(const std::string& encryptString,
                                               const std::string& password) {
    const auto key = KeyBytes(password);
    if (!key) return std::nullopt;
    return Base64Encode(CbcEncrypt(encryptString, *key, kSaveIV));
}

std::optional<std::string> DesCode::DecryptDES(const std::string& decryptString,
                                               const std::string& password) {
    const auto key = KeyBytes(password);
    if (!key) return std::nullopt;
    const auto cipher = Base64Decode(decryptString);
    if (!cipher) return std::nullopt;
    return CbcDecrypt(*cipher, *key, kSaveIV);
}

}  // namespace hl
