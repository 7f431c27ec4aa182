#pragma once
// The text cipher that save files may pass through: AES-256-CBC with PKCS#7
// padding over OpenSSL, carried as Base64. The key is a setting handed in by the
// caller; it is never logged. Decrypt never fails: text that does not decipher
// comes back unchanged, so plain files read through it as they are.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dw {

/// The documented default of the cipher key setting: 32 ASCII characters whose
/// bytes form the AES-256 key.
inline constexpr std::string_view kDefaultCipherKey = "Qm7TzR4kVw9sXe2LpH6jNb3YgU8cFd5A";

class Cipher {
public:
    /// The fixed initialisation vector used for every file, write and read.
    using Iv = std::array<std::uint8_t, 16>;
    static constexpr Iv kDefaultIv{};  // 16 zero bytes

    /// `key`'s UTF-8 bytes are the AES key; anything but 32 bytes makes the cipher invalid.
    explicit Cipher(std::string_view key = kDefaultCipherKey, const Iv& iv = kDefaultIv);
    ~Cipher();
    Cipher(const Cipher&) = default;
    Cipher& operator=(const Cipher&) = default;

    bool IsValid() const { return valid_; }

    /// Base64 of the ciphertext of `text`'s bytes (UTF-8, no byte-order mark is added);
    /// nullopt when the key is invalid or the library fails.
    std::optional<std::string> Encrypt(std::string_view text) const;

    /// Base64 ciphertext to UTF-8 text (a byte-order mark in the plaintext selects its
    /// encoding). Returns `text` unchanged when it is not Base64, is not a whole number
    /// of blocks, has bad padding, or the key is invalid.
    std::string Decrypt(std::string_view text) const;

private:
    std::array<unsigned char, 32> key_{};
    Iv iv_{};
    bool valid_ = false;
};

}  // namespace dw
