#include "engine/storage/FileCipher.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/StorageNotice.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "QJK1";  // also authenticated, so a changed header fails too
constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() {
    return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

unsigned char* Bytes(std::string& s) {
    return reinterpret_cast<unsigned char*>(s.data());
}
const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

}  // namespace

const std::string* FileCipher::Key() {
    if (!keyRead_) {
        keyRead_ = true;
        using Decoded = DamagedFile::Decoded<std::string>;
        // Never followed: a link could lead the key, and the narrowing below, out of the folder.
        auto loaded = DamagedFile::Load<std::string>(
            keyFile_,
            [](std::string_view bytes) -> Decoded {
                if (bytes.size() != kKeySize) return {std::nullopt, Decoded::Status::Unusable, "not a key"};
                return {std::string(bytes), Decoded::Status::Clean, ""};
            },
            false);
        keyUnreadable_ = loaded.outcome == DamagedFile::Outcome::Unreadable;
        key_ = std::move(loaded.value);
        if (key_) NarrowKeyFile();
    }
    return key_ ? &*key_ : nullptr;
}

// A key others can read is no secret; narrow a file whose mode was widened by hand. Through the
// opened file itself, so that nothing but this regular file is ever changed.
void FileCipher::NarrowKeyFile() const {
    const int fd = ::open(keyFile_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 077) != 0) ::fchmod(fd, 0600);
    ::close(fd);
}

const std::string* FileCipher::KeyOrNew() {
    if (const std::string* key = Key()) return key;
    // A key that is there but cannot be read is still the key of the stored values: never replace it.
    if (keyUnreadable_) return nullptr;
    std::string fresh(kKeySize, '\0');
    if (RAND_bytes(Bytes(fresh), kKeySize) != 1) return nullptr;
    if (!AtomicFile::Write(keyFile_, fresh, 0600)) {
        StorageNotice::Report(
            StorageNotice::Problem::SaveFailed, keyFile_.string(),
            "could not store the key " + keyFile_.string() + ": " + AtomicFile::LastError());
        return nullptr;
    }
    key_ = std::move(fresh);
    return &*key_;
}

std::optional<std::string> FileCipher::Encrypt(std::string_view plain) {
    const std::string* key = KeyOrNew();
    if (key == nullptr) return std::nullopt;
    std::string out(kMagic);
    out.resize(kMagic.size() + kNonceSize + plain.size() + kTagSize);
    unsigned char* nonce = Bytes(out) + kMagic.size();
    unsigned char* body = nonce + kNonceSize;
    // A fresh nonce for every write: GCM leaks the key stream when a nonce repeats.
    if (RAND_bytes(nonce, kNonceSize) != 1) return std::nullopt;
    CipherContext ctx = NewContext();
    int len = 0;
    int total = 0;
    bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, Bytes(*key), nonce) == 1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &len, Bytes(kMagic), static_cast<int>(kMagic.size())) == 1 &&
        EVP_EncryptUpdate(ctx.get(), body, &len, Bytes(plain), static_cast<int>(plain.size())) == 1;
    total = len;
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), body + total, &len) == 1;
    total += len;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, body + total) == 1;
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::string> FileCipher::Decrypt(std::string_view sealed) {
    if (sealed.size() < kMagic.size() + kNonceSize + kTagSize || sealed.substr(0, kMagic.size()) != kMagic)
        return std::nullopt;
    const std::string* key = Key();
    if (key == nullptr) return std::nullopt;
    const unsigned char* nonce = Bytes(sealed) + kMagic.size();
    const std::size_t bodySize = sealed.size() - kMagic.size() - kNonceSize - kTagSize;
    const unsigned char* body = nonce + kNonceSize;
    std::string tag(sealed.substr(sealed.size() - kTagSize));
    std::string plain(bodySize, '\0');
    CipherContext ctx = NewContext();
    int len = 0;
    int total = 0;
    bool ok =
        ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, Bytes(*key), nonce) == 1 &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &len, Bytes(kMagic), static_cast<int>(kMagic.size())) == 1 &&
        EVP_DecryptUpdate(ctx.get(), Bytes(plain), &len, body, static_cast<int>(bodySize)) == 1;
    total = len;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, Bytes(tag)) == 1;
    // The tag check happens here: any changed byte, or another key, fails.
    ok = ok && EVP_DecryptFinal_ex(ctx.get(), Bytes(plain) + total, &len) == 1;
    if (!ok) return std::nullopt;
    plain.resize(static_cast<std::size_t>(total) + static_cast<std::size_t>(len));
    return plain;
}

}  // namespace engine
