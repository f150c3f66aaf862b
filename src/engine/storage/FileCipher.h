#pragma once
// Authenticated encryption (AES-256-GCM) of whole files with a random key kept per installation
// in its own owner-only file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileCipher {
public:
    /// `keyFile` holds the raw 32-byte key; it is made (mode 0600) on the first Encrypt. It must be
    /// a regular file: a symbolic link is never followed.
    explicit FileCipher(std::filesystem::path keyFile) : keyFile_(std::move(keyFile)) {}

    /// Magic, random nonce, ciphertext and tag; nullopt when no key could be made or stored.
    std::optional<std::string> Encrypt(std::string_view plain);
    /// The plain text; nullopt when there is no key, or the bytes were not made with this key or
    /// were changed since.
    std::optional<std::string> Decrypt(std::string_view sealed);

    const std::filesystem::path& keyFile() const { return keyFile_; }
    /// The key file is there but could not be read (no permission, not a regular file, a link):
    /// nothing can be opened or sealed, and the file is left alone.
    bool keyUnreadable() {
        Key();
        return keyUnreadable_;
    }

private:
    // The key from its file, read once; a key file of the wrong size is moved aside.
    const std::string* Key();
    const std::string* KeyOrNew();
    void NarrowKeyFile() const;

    std::filesystem::path keyFile_;
    std::optional<std::string> key_;
    bool keyRead_ = false;
    bool keyUnreadable_ = false;
};

}  // namespace engine
