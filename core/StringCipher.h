#pragma once
// Turns the JSON text of a saved record into an opaque Base64 string and back, so the
// values in the preferences cannot be read or edited as plain text. Stored layout, Base64
// (standard alphabet, "=" padding, no line breaks) of:
//   16-byte IV | 32-byte salt | AES-128-CBC cipher text with PKCS#7 padding of the UTF-8 text
// The key is PBKDF2-HMAC-SHA1 over the pass phrase and the salt, 200 iterations, 16 bytes.
// IV and salt are fresh secure random bytes on every encryption. Every failure throws:
// std::invalid_argument for an empty input (naming "plainText" or "combinedEncrypted"),
// CipherError for bad Base64, a short or ragged cipher text, a wrong key or bad padding.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Varnholt {

class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StringCipher {
public:
    StringCipher() = delete;
    using Bytes = std::vector<std::uint8_t>;

    static constexpr int keySize = 128;
    static constexpr int blockSize = 128;
    static constexpr int saltBits = 256;
    static constexpr int derivationIterations = 200;
    static constexpr int passPhraseCharCount = 8;

    // The eight characters come from the build setting VARNHOLT_PASS_CHARS; the phrase is
    // them four times over. Changing them makes every stored record unreadable.
    static const std::string& PassPhrase();

    // Empty text throws "plainText"; empty input of Decrypt gives the empty text at once.
    // Sets up the cipher library's tables, so that the first record read does not wait for
    // them; safe on any thread, and only ever saves time.
    static void Prepare();

    static std::string Encrypt(std::string_view text);
    static std::string Decrypt(std::string_view text);

    static Bytes EncryptToBytes(std::string_view text) { return EncryptToBytes(text, PassPhrase()); }
    static std::string DecryptFromBytes(const Bytes& bytes) { return DecryptFromBytes(bytes, PassPhrase()); }
    // The same under another pass phrase (tools and tests that check a foreign phrase fails).
    static Bytes EncryptToBytes(std::string_view text, std::string_view passPhrase);
    static std::string DecryptFromBytes(const Bytes& bytes, std::string_view passPhrase);

    // Cryptographically secure random bytes.
    static Bytes RandomBytes(std::size_t count);

    // The primitives, exposed for their known-answer tests.
    static Bytes DeriveKey(std::string_view passPhrase, const Bytes& salt, int iterations,
                           std::size_t length);
    // AES-128-CBC with PKCS#7 padding; key and IV of 16 bytes each.
    static Bytes AesCbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain);
    static Bytes AesCbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipherText);
    static std::string Base64Encode(const Bytes& bytes);
    // Strict: only the standard alphabet, length a multiple of 4, at most two "=" at the
    // end; any other character (a line break included) throws CipherError.
    static Bytes Base64Decode(std::string_view text);
};

}  // namespace Varnholt
