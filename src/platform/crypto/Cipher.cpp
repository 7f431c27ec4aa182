#include "platform/crypto/Cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <climits>
#include <memory>

#include "platform/crypto/Base64.h"
#include "platform/storage/TextDecoding.h"

namespace dw {

namespace {

constexpr std::size_t kBlock = 16;
// Whole cipher blocks and whole Base64 groups: the text is enciphered and
// encoded a piece at a time through a small buffer, so no second copy of a
// large save is made on either side of the cipher.
constexpr std::size_t kPiece = 3 * kBlock * 1024;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext StartAes(const unsigned char* key, const unsigned char* iv, bool encrypt) {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (ctx &&
        EVP_CipherInit_ex2(ctx.get(), EVP_aes_256_cbc(), key, iv, encrypt ? 1 : 0, nullptr) != 1)
        ctx.reset();
    return ctx;
}

const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

/// AES-256-CBC with PKCS#7 padding, carried as Base64; nullopt on any library error.
std::optional<std::string> EncryptToBase64(const unsigned char* key, const unsigned char* iv,
                                           std::string_view text) {
    CipherContext ctx = StartAes(key, iv, true);
    if (!ctx) return std::nullopt;
    const std::size_t cipherSize = (text.size() / kBlock + 1) * kBlock;
    std::string out;
    out.resize(Base64EncodedSize(cipherSize));
    char* o = out.data();
    std::array<unsigned char, kPiece + kBlock> buffer;
    int len = 0;
    std::size_t at = 0;
    // Whole pieces go in whole and come out whole: nothing is held back.
    for (; text.size() - at > kPiece; at += kPiece) {
        if (EVP_CipherUpdate(ctx.get(), buffer.data(), &len, Bytes(text) + at,
                             static_cast<int>(kPiece)) != 1 ||
            static_cast<std::size_t>(len) != kPiece)
            return std::nullopt;
        Base64EncodeTo({reinterpret_cast<const char*>(buffer.data()), kPiece}, o);
        o += Base64EncodedSize(kPiece);
    }
    int finalLen = 0;
    if (EVP_CipherUpdate(ctx.get(), buffer.data(), &len, Bytes(text) + at,
                         static_cast<int>(text.size() - at)) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), buffer.data() + len, &finalLen) != 1)
        return std::nullopt;
    const auto tail = static_cast<std::size_t>(len + finalLen);
    if (at + tail != cipherSize) return std::nullopt;
    Base64EncodeTo({reinterpret_cast<const char*>(buffer.data()), tail}, o);
    return out;
}

/// Base64 to deciphered bytes; nullopt when the text is not Base64, not whole
/// blocks, has bad padding or the library fails.
std::optional<std::string> DecryptFromBase64(const unsigned char* key, const unsigned char* iv,
                                             std::string_view text) {
    if (text.empty() || text.size() % 4 != 0 || text.size() / 4 * 3 > INT_MAX) return std::nullopt;
    CipherContext ctx = StartAes(key, iv, false);
    if (!ctx) return std::nullopt;
    std::string out;
    out.resize(text.size() / 4 * 3);
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    std::array<char, kPiece> buffer;
    constexpr std::size_t kPieceText = Base64EncodedSize(kPiece);
    int len = 0;
    std::size_t at = 0;
    // Every piece but the last has no padding; the last is decoded whole.
    for (; text.size() - at > kPieceText; at += kPieceText) {
        if (!Base64DecodeGroupsTo(text.substr(at, kPieceText), buffer.data()) ||
            EVP_CipherUpdate(ctx.get(), o, &len, reinterpret_cast<unsigned char*>(buffer.data()),
                             static_cast<int>(kPiece)) != 1)
            return std::nullopt;
        o += len;
    }
    const std::optional<std::string> last = Base64Decode(text.substr(at));
    if (!last || (at / 4 * 3 + last->size()) % kBlock != 0) return std::nullopt;
    int finalLen = 0;
    if (EVP_CipherUpdate(ctx.get(), o, &len, Bytes(*last), static_cast<int>(last->size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), o + len, &finalLen) != 1)
        return std::nullopt;
    o += len + finalLen;
    out.resize(static_cast<std::size_t>(o - reinterpret_cast<unsigned char*>(out.data())));
    return out;
}

bool StartsWithByteOrderMark(std::string_view bytes) {
    // Every mark DecodeText knows begins with one of these bytes; JSON never does.
    if (bytes.empty()) return false;
    const auto first = static_cast<unsigned char>(bytes[0]);
    return first == 0xEF || first == 0xFF || first == 0xFE || first == 0x00;
}

}  // namespace

Cipher::Cipher(std::string_view key, const Iv& iv) : iv_(iv) {
    valid_ = key.size() == key_.size();
    if (valid_) key.copy(reinterpret_cast<char*>(key_.data()), key_.size());
}

Cipher::~Cipher() {
    OPENSSL_cleanse(key_.data(), key_.size());
}

std::optional<std::string> Cipher::Encrypt(std::string_view text) const {
    if (!valid_) return std::nullopt;
    return EncryptToBase64(key_.data(), iv_.data(), text);
}

std::string Cipher::Decrypt(std::string_view text) const {
    if (!valid_) return std::string(text);
    auto plain = DecryptFromBase64(key_.data(), iv_.data(), text);
    if (!plain) return std::string(text);
    // Only a byte-order mark needs decoding; plain UTF-8 is handed on as it is.
    if (!StartsWithByteOrderMark(*plain)) return std::move(*plain);
    return DecodeText(*plain);
}

}  // namespace dw
