#include "platform/crypto/Cipher.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <memory>

#include "platform/crypto/Base64.h"

namespace dw {
namespace {

// Expected outputs were produced with the openssl command line tool:
//   printf '%s' TEXT | openssl enc -aes-256-cbc -K <hex of the key> -iv 00..00 -base64 -A
TEST(CipherTest, MatchesReferenceCipherTexts) {
    Cipher cipher;
    struct Case {
        std::string plain, encoded;
    };
    for (const Case& c :
         {Case{"{\"a\": 1}", "3gl5j7JGyxVgxpCGqRCgSg=="}, Case{"", "WsAq2NpP+BRvF5JakPM/RQ=="},
          Case{"Gr\xC3\xBC\xC3\x9F"
               "e, \xE4\xB8\x96\xE7\x95\x8C \xF0\x9F\x8C\x8D",
               "n8OErdy1vSWzgO3HaNuzRMWycdzC48d8mpLi1jmns5I="}}) {
        EXPECT_EQ(cipher.Encrypt(c.plain), c.encoded) << c.plain;
        EXPECT_EQ(cipher.Decrypt(c.encoded), c.plain) << c.encoded;
    }
}

TEST(CipherTest, RoundTripsAnyText) {
    Cipher cipher;
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);  // includes NUL, but no mark
    std::string longText;
    for (int i = 0; i < 20000; ++i)
        longText += "{\"line\": " + std::to_string(i) + "}\n";
    for (const std::string& text :
         {std::string(), std::string("x"), std::string(15, 'a'), std::string(16, 'b'),
          std::string(17, 'c'),
          std::string("{\n    \"name\": \"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\"\n}"), all, longText}) {
        auto encoded = cipher.Encrypt(text);
        ASSERT_TRUE(encoded.has_value());
        EXPECT_EQ(encoded->size() % 4, 0u);
        EXPECT_EQ(encoded->find_first_of("\r\n"), std::string::npos);  // no line breaks
        EXPECT_EQ(cipher.Decrypt(*encoded), text) << "length " << text.size();
    }
}

/// The whole text through the library in one call, as the reference.
std::string OneShotCipherText(const std::string& text) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    const Cipher::Iv iv = Cipher::kDefaultIv;
    EVP_EncryptInit_ex2(ctx.get(), EVP_aes_256_cbc(),
                        reinterpret_cast<const unsigned char*>(kDefaultCipherKey.data()), iv.data(),
                        nullptr);
    std::string out(text.size() + 16, '\0');
    int len = 0, finalLen = 0;
    EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len,
                      reinterpret_cast<const unsigned char*>(text.data()),
                      static_cast<int>(text.size()));
    EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + len, &finalLen);
    out.resize(static_cast<std::size_t>(len + finalLen));
    return out;
}

// Large texts are enciphered and encoded a piece at a time: around and across
// the seams the result must be the text of the whole, and read back the same.
TEST(CipherTest, LargeTextsMatchTheWholeCipherTextAcrossPieces) {
    constexpr std::size_t kPiece = 3 * 16 * 1024;
    Cipher cipher;
    for (std::size_t length : {kPiece - 1, kPiece, kPiece + 1, kPiece + 16, 2 * kPiece,
                               3 * kPiece + 5, 5 * kPiece - 16}) {
        std::string text(length, '\0');
        for (std::size_t i = 0; i < length; ++i)
            text[i] = static_cast<char>('!' + (i * 7919) % 90);
        const std::optional<std::string> encoded = cipher.Encrypt(text);
        ASSERT_TRUE(encoded.has_value());
        EXPECT_EQ(*encoded, Base64Encode(OneShotCipherText(text))) << "length " << length;
        EXPECT_EQ(cipher.Decrypt(*encoded), text) << "length " << length;
        // A stray character early in the text is still found.
        for (char bad : {'=', '\n', '-'}) {
            std::string damaged = *encoded;
            damaged[5] = bad;
            EXPECT_EQ(cipher.Decrypt(damaged), damaged) << "length " << length << " " << bad;
        }
    }
}

TEST(CipherTest, FixedVectorGivesTheSameTextEveryTime) {
    Cipher a, b;
    EXPECT_EQ(a.Encrypt("same"), a.Encrypt("same"));
    EXPECT_EQ(a.Encrypt("same"), b.Encrypt("same"));
    Cipher::Iv other{};
    other[0] = 1;
    EXPECT_NE(Cipher(kDefaultCipherKey, other).Encrypt("same"), a.Encrypt("same"));
}

TEST(CipherTest, DecryptGivesBackWhatDoesNotDecipher) {
    Cipher cipher;
    const std::string good = *cipher.Encrypt("{\"hp\": 100, \"name\": \"survivor\"}");
    std::string tamperedLast = *Base64Decode(good);
    tamperedLast.back() ^= 0x01;  // breaks the padding of the last block
    for (const std::string& input : {
             std::string("{\n    \"a\": 1\n}"),   // plain JSON
             std::string(""),                     // nothing at all
             std::string("not base64!"),          // bad characters
             good.substr(0, good.size() - 1),     // bad length
             std::string(" ") + good,             // whitespace
             Base64Encode(std::string(15, 'x')),  // not a whole block
             Base64Encode(std::string(33, 'x')),  // not whole blocks
             Base64Encode(tamperedLast),          // bad padding
             std::string("Zm9vYmFy"),             // Base64 of 6 bytes
         }) {
        EXPECT_EQ(cipher.Decrypt(input), input) << '"' << input << '"';
    }
    EXPECT_EQ(Cipher("Zx7TzR4kVw9sXe2LpH6jNb3YgU8cFd5A").Decrypt(good), good);  // another key
}

TEST(CipherTest, PlaintextMarkIsHonoured) {
    Cipher cipher;
    EXPECT_EQ(cipher.Decrypt(*cipher.Encrypt("\xEF\xBB\xBF{}")), "{}");
    EXPECT_EQ(cipher.Decrypt(*cipher.Encrypt(std::string("\xFF\xFE{\0}\0", 6))), "{}");
}

TEST(CipherTest, KeyOfTheWrongSizeIsInvalid) {
    for (std::string_view key : {std::string_view(""), kDefaultCipherKey.substr(0, 31),
                                 std::string_view("Qm7TzR4kVw9sXe2LpH6jNb3YgU8cFd5AB"),
                                 std::string_view("\xC3\xA9"
                                                  "m7TzR4kVw9sXe2LpH6jNb3YgU8cFd5")}) {
        Cipher cipher(key);
        EXPECT_EQ(cipher.IsValid(), key.size() == 32) << key;
        if (key.size() == 32) continue;
        EXPECT_EQ(cipher.Encrypt("{}"), std::nullopt);
        EXPECT_EQ(cipher.Decrypt("3gl5j7JGyxVgxpCGqRCgSg=="), "3gl5j7JGyxVgxpCGqRCgSg==");
    }
}

}  // namespace
}  // namespace dw
