// The encrypted store's file: any bytes either open with the installation's key or are refused,
// what opens is read as a preference table, and whatever is sealed opens to the same bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "engine/storage/FileCipher.h"
#include "engine/storage/PrefsTable.h"

namespace {

// The seeds in the corpus were sealed with this key, so that they reach the table reader.
constexpr char kKey[] = "quorvane-jigsaw fuzz corpus key.";
static_assert(sizeof(kKey) - 1 == 32);

engine::FileCipher& Cipher() {
    static engine::FileCipher cipher = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "jigsaw-fuzz-XXXXXX").string();
        const std::filesystem::path folder = ::mkdtemp(pattern.data());
        const std::filesystem::path key = folder / "SecurePrefs.key";
        std::ofstream(key, std::ios::binary) << std::string(kKey, 32);
        std::filesystem::permissions(
            key, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        return engine::FileCipher(key);
    }();
    return cipher;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view bytes = fuzz::Text(data, size);
    if (const auto plain = Cipher().Decrypt(bytes)) {
        if (const auto table = engine::PrefsTable::FromJsonText(*plain)) {
            const auto sealed = Cipher().Encrypt(table->ToJsonText());
            fuzz::Check(sealed.has_value(), "a table can be sealed");
            const auto opened = Cipher().Decrypt(*sealed);
            fuzz::Check(opened && *opened == table->ToJsonText(), "a sealed table opens to its text");
        }
    }
    const auto sealed = Cipher().Encrypt(bytes);
    fuzz::Check(sealed.has_value(), "any bytes can be sealed");
    const auto opened = Cipher().Decrypt(*sealed);
    fuzz::Check(opened && *opened == bytes, "sealed bytes open to themselves");
    return 0;
}
