/*
 * Checks the cipher for stored text from its parts up to whole records. Key derivation and AES-CBC
 * are held against published vectors, and Base64 against a table of accepted and refused forms.
 * Whole records are the IV (16 bytes), the salt (32 bytes) and the padded cipher text, in Base64;
 * they are tested for round trips, length, fresh randomness and the error raised by damaged input.
 */
#include "core/StringCipher.h"

#include <gtest/gtest.h>

#include <string>

namespace Varnholt {
namespace {

using Bytes = StringCipher::Bytes;

// Reads two digits per byte. An odd digit at the end is dropped without an error, and std::stoi
// throws if a pair does not start like a number.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

std::string ToHex(const Bytes& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

Bytes FromText(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

TEST(StringCipherTest, Pbkdf2HmacSha1MatchesRfc6070) {
    // Password and salt are std::string, not const char*, because the last case has a zero byte
    // inside each. Their lengths are given explicitly there, or the text would end at the zero.
    struct Case {
        std::string password;
        std::string salt;
        int iterations;
        std::size_t length;
        const char* expected;
    };
    // SHA-1 yields 20 bytes per block, so the 25-byte case needs a second block, cut to its first
    // 5 bytes.
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
         "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToHex(StringCipher::DeriveKey(c.password, FromText(c.salt), c.iterations, c.length)),
                  c.expected)
            << c.iterations << " iterations, " << c.length << " bytes";
}

TEST(StringCipherTest, AesCbcMatchesSp800_38a) {
    // F.2.1 CBC-AES128.Encrypt; PKCS#7 adds one whole block of padding after the four.
    const Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const std::string expected =
        "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
        "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7";
    const Bytes cipher = StringCipher::AesCbcEncrypt(key, iv, plain);
    ASSERT_EQ(cipher.size(), 80u);
    // The published vector has no padding, so only the first 64 of the 80 bytes can be compared
    // with it. The decryption below covers the last block, which must be recognised and removed.
    EXPECT_EQ(ToHex(Bytes(cipher.begin(), cipher.begin() + 64)), expected);
    EXPECT_EQ(StringCipher::AesCbcDecrypt(key, iv, cipher), plain);
}

TEST(StringCipherTest, RoundTripKeepsEveryTextAndLengthFollowsTheLayout) {
    // The lengths 15, 16 and 17 lie around the block size: 15 bytes still fit one block with their
    // padding, while 16 already need a second. The accented text checks that bytes, not
    // characters, are counted.
    const std::string texts[] = {"a",
                                 "{}",
                                 "0123456789abcde",
                                 "0123456789abcdef",
                                 "0123456789abcdefg",
                                 "Grüße, 勝利 — ¡sí!",
                                 std::string(1000, 'x')};
    for (const std::string& t : texts) {
        const std::string stored = StringCipher::Encrypt(t);
        EXPECT_EQ(StringCipher::Decrypt(stored), t);
        // 48 is the IV and salt; PKCS#7 then always adds 1 to 16 bytes. For "a" that is 48 + 16 =
        // 64 bytes, and 4 * ((64 + 2) / 3) = 88 Base64 characters. For 16 characters it is 48 + 32
        // = 80 bytes.
        const std::size_t bytes = 48 + 16 * (t.size() / 16 + 1);
        EXPECT_EQ(StringCipher::Base64Decode(stored).size(), bytes) << t;
        EXPECT_EQ(stored.size(), 4 * ((bytes + 2) / 3)) << t;
        EXPECT_EQ(stored.find_first_of("\r\n"), std::string::npos);
    }
    EXPECT_EQ(StringCipher::Encrypt("ab").size(), 88u);
    EXPECT_EQ(StringCipher::EncryptToBytes("0123456789abcdef").size(), 80u);
}

TEST(StringCipherTest, EachEncryptionDrawsFreshIvAndSalt) {
    const Bytes a = StringCipher::EncryptToBytes("same text");
    const Bytes b = StringCipher::EncryptToBytes("same text");
    // IV and salt are compared separately, since a change in either one alone would already make
    // the records differ.
    EXPECT_NE(Bytes(a.begin(), a.begin() + 16), Bytes(b.begin(), b.begin() + 16));
    EXPECT_NE(Bytes(a.begin() + 16, a.begin() + 48), Bytes(b.begin() + 16, b.begin() + 48));
}

TEST(StringCipherTest, EmptyInputs) {
    // Empty text is accepted in this direction only: Decrypt returns it as it is, while Encrypt
    // and DecryptFromBytes throw std::invalid_argument with the parameter's name as the whole
    // message.
    EXPECT_EQ(StringCipher::Decrypt(""), "");
    try {
        StringCipher::Encrypt("");
        FAIL() << "no error for the empty text";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "plainText");
    }
    try {
        StringCipher::DecryptFromBytes(Bytes{});
        FAIL() << "no error for no bytes";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "combinedEncrypted");
    }
}

// A record built by hand from the layout under one pass phrase, fixed so the outcome of a
// wrong phrase never depends on a draw.
Bytes FixedRecord(std::string_view phrase, std::string_view text) {
    const Bytes iv = FromHex("00112233445566778899aabbccddeeff");
    const Bytes salt = FromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0");
    Bytes out = iv;
    out.insert(out.end(), salt.begin(), salt.end());
    // The 200 iterations and the 16-byte key must match what DecryptFromBytes uses, or the record
    // could not be opened even under the right phrase.
    const Bytes body =
        StringCipher::AesCbcEncrypt(StringCipher::DeriveKey(phrase, salt, 200, 16), iv, FromText(text));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

TEST(StringCipherTest, DamagedOrForeignTextIsAnError) {
    const Bytes good = StringCipher::EncryptToBytes("{\"SCV\":1}");
    Bytes ragged = good;
    ragged.push_back(0);  // 48 + 16 + 1: not whole blocks
    // With one cipher block the block before it is the IV: flipping the IV's last byte flips
    // the last plain byte, so the padding byte 7 turns into 93, which no padding can be.
    // (A byte of the salt would change the key instead, and 1 in 256 random keys decrypts
    // to valid padding.)
    Bytes flipped = good;
    // The reasoning above needs a single cipher block: the 9 bytes of text and 7 of padding make
    // 16, and 48 + 16 = 64.
    ASSERT_EQ(flipped.size(), 64u);
    flipped[15] ^= 0x5a;
    const std::string valid = StringCipher::Base64Encode(good);
    struct Case {
        const char* name;
        std::string stored;
    };
    // The first four rows fail on length, the next two on the padding after decryption, and the
    // rest already in Base64. The 76 and 10 used for cutting lie inside the 88 characters of the
    // valid text.
    const Case cases[] = {
        {"47 bytes", StringCipher::Base64Encode(Bytes(47, 7))},
        {"48 bytes, no cipher text", StringCipher::Base64Encode(Bytes(48, 7))},
        {"48 + 17 bytes", StringCipher::Base64Encode(Bytes(65, 7))},
        {"one byte too many", StringCipher::Base64Encode(ragged)},
        {"damaged padding", StringCipher::Base64Encode(flipped)},
        {"wrong pass phrase",
         StringCipher::Base64Encode(FixedRecord("not the phrase of this build!!!!", "{\"SCV\":1}"))},
        {"character outside the alphabet", valid.substr(0, 10) + "*" + valid.substr(11)},
        {"line break", valid.substr(0, 76) + "\n" + valid.substr(76)},
        {"missing padding", valid.substr(0, valid.size() - 1)},
        {"padding in the middle", "QQ==" + valid},
        {"three padding characters", "Q==="},
        {"URL-safe alphabet", std::string("ab-_") + valid.substr(4)},
    };
    // CipherError is the type for bad stored data, as opposed to the std::invalid_argument for
    // empty arguments.
    for (const Case& c : cases) EXPECT_THROW(StringCipher::Decrypt(c.stored), CipherError) << c.name;
    EXPECT_EQ(StringCipher::Decrypt(valid), "{\"SCV\":1}");
    // The same hand-built layout opens under the real phrase, so the "wrong pass phrase" row fails
    // because of its phrase and not its layout.
    EXPECT_EQ(StringCipher::DecryptFromBytes(FixedRecord(StringCipher::PassPhrase(), "ok")), "ok");
}

TEST(StringCipherTest, Base64DecodeIsStrictAboutPadding) {
    struct Case {
        const char* text;
        const char* hex;  // nullptr: an error
    };
    const Case cases[] = {
        {"", ""},           {"QQ==", "41"},     {"QUI=", "4142"},    {"QUJD", "414243"},
        {"QQ=", nullptr},   {"QQ", nullptr},    {"Q===", nullptr},   {"=QQ=", nullptr},
        {"QUJD ", nullptr}, {" QUJD", nullptr}, {"QU\nJD", nullptr}, {"QUJDQQ==QUJD", nullptr},
        // Every character of the last group counts, padding or not.
        {"QUJDQ=JD", nullptr}, {"QUJD=UJD", nullptr}, {"QUJDQU=D", nullptr}, {"QUJDQ*==", nullptr},
        {"QUJDQUJ*", nullptr}, {"QUJD*QI=", nullptr},
    };
    for (const Case& c : cases) {
        // An empty hex string is a valid result, as for the empty text; only nullptr marks an
        // expected error.
        if (c.hex)
            EXPECT_EQ(ToHex(StringCipher::Base64Decode(c.text)), c.hex) << c.text;
        else
            EXPECT_THROW(StringCipher::Base64Decode(c.text), CipherError) << c.text;
    }
}

TEST(StringCipherTest, PassPhraseIsEightCharactersFourTimes) {
    const std::string& p = StringCipher::PassPhrase();
    ASSERT_EQ(p.size(), 32u);
    // Compares the phrase with its own first eight characters repeated, so the test does not spell
    // it out.
    EXPECT_EQ(p.substr(0, 8) + p.substr(0, 8) + p.substr(0, 8) + p.substr(0, 8), p);
}

}  // namespace
}  // namespace Varnholt
