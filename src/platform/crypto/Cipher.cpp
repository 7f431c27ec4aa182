#include "platform/crypto/Cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "platform/crypto/Base64.h"
#include "platform/storage/TextDecoding.h"

namespace dw {

namespace {

constexpr std::size_t kBlock = 16;

/// One AES-256-CBC pass with PKCS#7 padding; nullopt on any library error (bad padding included).
std::optional<std::string> RunAes(const unsigned char* key, const unsigned char* iv,
                                  std::string_view input, bool encrypt) {
    if (input.size() > INT_MAX - kBlock) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    if (!ctx ||
        EVP_CipherInit_ex2(ctx.get(), EVP_aes_256_cbc(), key, iv, encrypt ? 1 : 0, nullptr) != 1)
        return std::nullopt;
    std::string out(input.size() + kBlock, '\0');
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    int updateLen = 0, finalLen = 0;
    if (EVP_CipherUpdate(ctx.get(), dst, &updateLen,
                         reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), dst + updateLen, &finalLen) != 1)
        return std::nullopt;
    out.resize(static_cast<std::size_t>(updateLen + finalLen));
    return out;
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
    auto cipherText = RunAes(key_.data(), iv_.data(), text, true);
    if (!cipherText) return std::nullopt;
    return Base64Encode(*cipherText);
}

std::string Cipher::Decrypt(std::string_view text) const {
    if (!valid_) return std::string(text);
    auto bytes = Base64Decode(text);
    if (!bytes || bytes->empty() || bytes->size() % kBlock != 0) return std::string(text);
    auto plain = RunAes(key_.data(), iv_.data(), *bytes, false);
    if (!plain) return std::string(text);
    return DecodeText(*plain);
}

}  // namespace dw
