/*
 * Encrypts text under a key derived from a pass phrase and a fresh salt, then packs IV, salt and
 * cipher text into one buffer that Base64 turns into a string. Decrypt walks the same path
 * backwards, taking IV and salt from the front of the buffer, so no state has to be kept between
 * the two. Both directions go through DeriveKey and RunAes, and failures surface as exceptions
 * rather than as partial results.
 */
#include "core/StringCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>

#include "core/PassPhrase.h"

namespace Varnholt {

namespace {

constexpr std::size_t ivBytes = StringCipher::blockSize / 8;
constexpr std::size_t saltBytes = StringCipher::saltBits / 8;
constexpr std::size_t keyBytes = StringCipher::keySize / 8;
// 16 + 32 = 48 bytes stand before the cipher text; EncryptToBytes and DecryptFromBytes must agree
// on this layout, or stored records stop opening.
constexpr std::size_t headerBytes = ivBytes + saltBytes;

// Frees the context on every way out of RunAes, including its throws.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

Ctx NewCtx() {
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw CipherError("cipher context could not be made");
    return ctx;
}

// Runs AES-128-CBC with PKCS#7 padding over in; throws on a bad block count or padding.
StringCipher::Bytes RunAes(bool encrypt, const std::uint8_t* key, const std::uint8_t* iv,
                           const std::uint8_t* in, std::size_t inLen) {
    // OpenSSL takes and returns lengths as int, so the margin of 32 keeps the input length and the
    // padded output length within that range.
    if (inLen > static_cast<std::size_t>(INT32_MAX) - 32) throw CipherError("text too long");
    Ctx ctx = NewCtx();
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key, iv, encrypt ? 1 : 0) != 1)
        throw CipherError("cipher could not be set up");
    // Padding adds 1 to 16 bytes, so one extra block is always enough room: 20 bytes of text
    // become 32, and 16 bytes also become 32.
    StringCipher::Bytes out(inLen + 16);
    int n = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n, in, static_cast<int>(inLen)) != 1)
        throw CipherError("cipher update failed");
    int tail = 0;
    // The final call writes the last block behind the n bytes already produced. When decrypting,
    // this is where the padding is checked, so a wrong key usually shows up here.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1)
        throw CipherError(encrypt ? "cipher final block failed" : "bad key or padding");
    // Cuts the spare room; after decryption this also drops the padding, leaving the exact length
    // of the plain text.
    out.resize(static_cast<std::size_t>(n + tail));
    return out;
}

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

const std::string& StringCipher::PassPhrase() {
    // Built once on first use and shared afterwards; initialisation of a local static is
    // thread-safe. The explicit count takes exactly 8 characters, giving a phrase of 32.
    static const std::string phrase = [] {
        const std::string chars(Generated::passPhraseChars, passPhraseCharCount);
        return chars + chars + chars + chars;
    }();
    return phrase;
}

void StringCipher::Prepare() {
    try {
        // Runs key derivation and both cipher directions once and discards the result. A single
        // iteration keeps this cheap, and no stored data is touched.
        const Bytes key = DeriveKey("", Bytes(saltBits / 8), 1, keyBytes);
        AesCbcDecrypt(key, Bytes(ivBytes), AesCbcEncrypt(key, Bytes(ivBytes), Bytes(1)));
    } catch (const std::exception&) {
        // A library that cannot do this now fails the same way when the records are read.
    }
}

std::string StringCipher::Encrypt(std::string_view text) {
    return Base64Encode(EncryptToBytes(text));
}

std::string StringCipher::Decrypt(std::string_view text) {
    if (text.empty()) return {};
    return DecryptFromBytes(Base64Decode(text));
}

StringCipher::Bytes StringCipher::EncryptToBytes(std::string_view text, std::string_view passPhrase) {
    if (text.empty()) throw std::invalid_argument("plainText");
    // Because IV and salt are drawn anew, encrypting the same text twice gives different results,
    // so stored strings cannot be compared to tell whether records are equal.
    const Bytes iv = RandomBytes(ivBytes);
    const Bytes salt = RandomBytes(saltBytes);
    const Bytes key = DeriveKey(passPhrase, salt, derivationIterations, keyBytes);
    const Bytes body =
        RunAes(true, key.data(), iv.data(), reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    Bytes out;
    // For 20 bytes of text the buffer holds 48 + 32 = 80 bytes, which Base64Encode turns into 108
    // characters.
    out.reserve(headerBytes + body.size());
    out.insert(out.end(), iv.begin(), iv.end());
    out.insert(out.end(), salt.begin(), salt.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::string StringCipher::DecryptFromBytes(const Bytes& bytes, std::string_view passPhrase) {
    if (bytes.empty()) throw std::invalid_argument("combinedEncrypted");
    if (bytes.size() < headerBytes) throw CipherError("stored text shorter than its IV and salt");
    const std::size_t bodyLen = bytes.size() - headerBytes;
    // Padding makes even the shortest text fill a whole block, so an empty or ragged body cannot
    // have come from EncryptToBytes and is refused before the key is derived.
    if (bodyLen == 0 || bodyLen % ivBytes != 0)
        throw CipherError("cipher text is not a whole number of blocks");
    const Bytes salt(bytes.begin() + ivBytes, bytes.begin() + headerBytes);
    const Bytes key = DeriveKey(passPhrase, salt, derivationIterations, keyBytes);
    // The IV is read straight from the first 16 bytes of the buffer, so only the salt needed
    // copying out.
    const Bytes plain = RunAes(false, key.data(), bytes.data(), bytes.data() + headerBytes, bodyLen);
    return std::string(plain.begin(), plain.end());
}

StringCipher::Bytes StringCipher::RandomBytes(std::size_t count) {
    Bytes out(count);
    if (count > static_cast<std::size_t>(INT32_MAX) || RAND_bytes(out.data(), static_cast<int>(count)) != 1)
        throw CipherError("secure random source failed");
    return out;
}

// The same phrase, salt, iteration count and length always give the same key; changing any of them
// for stored records makes those unreadable.
StringCipher::Bytes StringCipher::DeriveKey(std::string_view passPhrase, const Bytes& salt, int iterations,
                                            std::size_t length) {
    Bytes key(length);
    if (PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(length),
                          key.data()) != 1)
        throw CipherError("key derivation failed");
    return key;
}

StringCipher::Bytes StringCipher::AesCbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain) {
    if (key.size() != keyBytes || iv.size() != ivBytes) throw std::invalid_argument("key or IV size");
    return RunAes(true, key.data(), iv.data(), plain.data(), plain.size());
}

StringCipher::Bytes StringCipher::AesCbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipherText) {
    if (key.size() != keyBytes || iv.size() != ivBytes) throw std::invalid_argument("key or IV size");
    if (cipherText.empty() || cipherText.size() % ivBytes != 0)
        throw CipherError("cipher text is not a whole number of blocks");
    return RunAes(false, key.data(), iv.data(), cipherText.data(), cipherText.size());
}

std::string StringCipher::Base64Encode(const Bytes& bytes) {
    if (bytes.empty()) return {};
    // The extra byte is for the terminating NUL that EVP_EncodeBlock writes; the resize below
    // removes it.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

StringCipher::Bytes StringCipher::Base64Decode(std::string_view text) {
    // EVP_DecodeBlock skips blanks and line breaks and ignores what follows padding, so the
    // text is checked in full first.
    if (text.size() > static_cast<std::size_t>(INT32_MAX)) throw CipherError("Base64 text too long");
    if (text.size() % 4 != 0) throw CipherError("Base64 text length is not a multiple of 4");
    // Counts at most two trailing "=" signs. A third one stays in the range checked below and is
    // rejected there as a bad character.
    std::size_t pad = 0;
    while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
    for (std::size_t i = 0; i + pad < text.size(); ++i)
        if (Base64Value(text[i]) < 0) throw CipherError("bad character in Base64 text");
    if (text.empty()) return {};
    Bytes out(text.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0 || static_cast<std::size_t>(n) != out.size()) throw CipherError("bad Base64 text");
    // EVP_DecodeBlock counts padding as zero bytes, so they are cut here: 108 characters with one
    // "=" decode to 81 bytes, of which 80 remain.
    out.resize(out.size() - pad);
    return out;
}

}  // namespace Varnholt
