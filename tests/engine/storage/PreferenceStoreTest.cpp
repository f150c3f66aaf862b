/*
 * Runs PreferenceStore on real files in a temporary folder, in plain and in sealed form. A typical
 * test fills or damages the file, opens a store over it, then checks which keys can be read, what
 * was set aside under a "prefs.damaged-" name and what the next save writes. Reopening builds a
 * new object on the same paths, so the files alone carry state from one store to the next. Tests
 * about the key and the sealed bytes run for the encrypted kind only, and the last test reaches
 * the process-wide stores through the data folder.
 */
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "engine/storage/DataPath.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecurePrefs.h"
#include "support/BadFiles.h"
#include "support/TempFolder.h"

namespace {

using engine::PreferenceStore;
using testing_support::TempFolder;

// Each store kind runs the same behaviour tests: plain JSON and sealed with the installation key.
struct StoreKind {
    // Becomes the ending of the generated test names, so GoogleTest accepts only letters, digits
    // and underscores here.
    const char* name;
    bool encrypted;
};

// GoogleTest builds a fixture object for each test and kind, so each run starts with its own
// TempFolder.
class PreferenceStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    std::filesystem::path file() const { return folder / "prefs"; }
    // The key lies beside the store file. A damaged key is set aside as "prefs.key.damaged-",
    // which the search for "prefs.damaged-" does not match, so the two can be counted apart.
    std::filesystem::path keyFile() const { return folder / "prefs.key"; }

    // A new store object on the same files: what the next start of the game sees.
    std::unique_ptr<PreferenceStore> Open() const {
        // Stays null for the plain kind, which is how the store is told not to seal.
        std::unique_ptr<engine::FileCipher> cipher;
        if (GetParam().encrypted) cipher = std::make_unique<engine::FileCipher>(keyFile());
        return std::make_unique<PreferenceStore>(file(), std::move(cipher));
    }

    // Some tests call this only for what it leaves behind: a saved file and, for the encrypted
    // kind, its key.
    std::string GoodFileBytes() const {
        auto store = Open();
        store->SetInt("Hints_Count", 7);
        store->SetString("name", "player");
        // An ASSERT would not compile here, since it returns without a value and this method
        // returns a string.
        EXPECT_TRUE(store->Save());
        return TempFolder::Read(file());
    }

    // Writes the store's file holding `plain`, sealed with the installation's key when encrypted.
    std::string WriteStoreText(const std::string& plain) const {
        std::string bytes = plain;
        // This cipher and the one Open makes later share nothing but the key file, so the text can
        // be opened only if both use the same stored key. value() throws when sealing gave no
        // result.
        if (GetParam().encrypted) bytes = engine::FileCipher(keyFile()).Encrypt(plain).value();
        TempFolder::Write(file(), bytes);
        return bytes;
    }

    TempFolder folder;
};

// The store recovers what it can from a flawed file, whereas PrefsTable::FromJsonText refuses a
// whole text for flaws such as an oversized integer or an unknown section.
TEST_P(PreferenceStoreTest, ReadsKeyByKeyAndKeepsADamagedFileAside) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Every text holds an int "keep" of 7 and a string "name" of "p" beside its one flaw. The last
    // is joined from pieces because a std::string built from a C string stops at the first NUL.
    const Case cases[] = {
        {"an integer past 32 bits", R"({"int":{"keep":7,"big":4294967296},"string":{"name":"p"}})"},
        {"a value of the wrong kind", R"({"int":{"keep":7,"bad":"x"},"string":{"name":"p"}})"},
        {"an unknown section", R"({"colour":{"a":1},"int":{"keep":7},"string":{"name":"p"}})"},
        {"a section that is no table", R"({"bool":[1],"int":{"keep":7},"string":{"name":"p"}})"},
        {"a key twice keeps the first", R"({"int":{"keep":7,"keep":1},"string":{"name":"p"}})"},
        {"a section twice keeps the first", R"({"int":{"keep":7},"int":{},"string":{"name":"p"}})"},
        {"one key in two sections", R"({"float":{"keep":2.5},"int":{"keep":7},"string":{"name":"p"}})"},
        {"bytes after a NUL",
         std::string(R"({"int":{"keep":7},"string":{"name":"p"}})") + '\0' + R"({"int":{}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder. Without this clean-up the copy from the case before would
        // make the count below 2 instead of 1.
        for (const auto& name : folder.FilesStartingWith("prefs.damaged-"))
            std::filesystem::remove(folder / name);
        const std::string bytes = WriteStoreText(c.text);

        auto store = Open();
        // The one text with a float section puts "keep" there first, as 2.5. The first entry wins
        // and the key holds a float, so GetInt answers its default of -1 instead of 7.
        EXPECT_EQ(store->GetInt("keep", -1), c.text.find("\"float\"") == std::string::npos ? 7 : -1);
        EXPECT_EQ(store->GetString("name"), "p") << "the good keys are kept";
        const auto aside = folder.FilesStartingWith("prefs.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(TempFolder::Read(folder / aside[0]), bytes) << "the file as it was";
        EXPECT_TRUE(store->dirty()) << "what was read replaces the damaged file at the next save";
        ASSERT_TRUE(store->Save());
        auto next = Open();
        EXPECT_EQ(next->GetString("name"), "p");
        // The single copy dates from the first opening. Had the second opening found damage as
        // well, there would be two.
        EXPECT_EQ(folder.FilesStartingWith("prefs.damaged-").size(), 1u) << "the rewritten file is clean";
    }
}

TEST_P(PreferenceStoreTest, AFolderInThePlaceOfTheFileIsLeftAloneAndNothingIsSaved) {
    // Creating the inner folder also turns file() into a folder, and one that is not empty, so a
    // rename of a file onto it must fail.
    std::filesystem::create_directories(file() / "player's things");
    auto store = Open();
    EXPECT_FALSE(store->HasKey("x"));
    // The two flags part here: unsaved() is true from the opening on, while dirty() stays false
    // even after a change.
    EXPECT_TRUE(store->unsaved());
    store->SetInt("x", 1);
    EXPECT_FALSE(store->dirty()) << "nothing for the coalesced save to retry";
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(std::filesystem::exists(file() / "player's things"));
    EXPECT_TRUE(folder.FilesStartingWith("prefs.damaged-").empty()) << "a read error is no damage";
}

TEST_P(PreferenceStoreTest, ValuesOfEveryKindSurviveARestartOnlyAfterSave) {
    auto store = Open();
    store->SetBool("b", true);
    store->SetInt("i", 42);
    // 0.25 is an exact binary fraction, so the comparison after the restart needs no tolerance.
    store->SetFloat("f", 0.25f);
    store->SetString("s", "text");
    // This second store reads the file, not the memory of the first one, which is still open.
    EXPECT_FALSE(Open()->HasKey("i"));  // nothing written before Save
    ASSERT_TRUE(store->Save());

    auto next = Open();
    EXPECT_TRUE(next->GetBool("b"));
    EXPECT_EQ(next->GetInt("i"), 42);
    EXPECT_EQ(next->GetFloat("f"), 0.25f);
    EXPECT_EQ(next->GetString("s"), "text");
    EXPECT_EQ(next->GetInt("s", -1), -1);  // a key of another kind answers the default
    EXPECT_EQ(next->GetString("absent", "dflt"), "dflt");
}

TEST_P(PreferenceStoreTest, DeletedKeysStayDeletedAfterRestart) {
    auto store = Open();
    store->SetInt("keep", 1);
    store->SetInt("drop", 2);
    // The first save puts "drop" into the file, so the second has to take it out again and not
    // merely leave it unwritten.
    store->Save();
    store->DeleteKey("drop");
    store->Save();
    auto next = Open();
    EXPECT_TRUE(next->HasKey("keep"));
    EXPECT_FALSE(next->HasKey("drop"));
    next->DeleteAll();
    // DeleteAll reaches the file through this save, unlike DeleteFile, which needs none.
    next->Save();
    EXPECT_FALSE(Open()->HasKey("keep"));
}

TEST_P(PreferenceStoreTest, SavingWithoutChangesCreatesNoFile) {
    auto store = Open();
    // Asking with a default must not store that default, or the save below would have something to
    // write.
    EXPECT_EQ(store->GetInt("x", 3), 3);
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_P(PreferenceStoreTest, DeleteFileRemovesTheFileAtOnce) {
    auto store = Open();
    store->SetInt("x", 1);
    store->Save();
    EXPECT_TRUE(store->DeleteFile());
    EXPECT_FALSE(std::filesystem::exists(file()));
    // The value goes from memory too; otherwise a later save could bring the deleted data back.
    EXPECT_FALSE(store->HasKey("x"));
}

TEST_P(PreferenceStoreTest, ADamagedFileIsKeptAsideAndTheNextSaveWritesAGoodOne) {
    const std::string good = GoodFileBytes();
    // The bad files are made from this kind's own good bytes, so the encrypted round starts from
    // sealed data and the plain round from JSON.
    for (const auto& bad : testing_support::BadFilesLike(good)) {
        SCOPED_TRACE(bad.name);
        for (const auto& name : folder.FilesStartingWith("prefs.damaged-"))
            std::filesystem::remove(folder / name);
        TempFolder::Write(file(), bad.bytes);

        auto store = Open();
        // Here nothing of the old content is recovered, unlike in the test that reads key by key.
        EXPECT_FALSE(store->HasKey("Hints_Count"));
        auto aside = folder.FilesStartingWith("prefs.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(TempFolder::Read(folder / aside[0]), bad.bytes);

        // 9 differs from the 7 in the good file, so reading 9 back proves that the new save was
        // used.
        store->SetInt("Hints_Count", 9);
        ASSERT_TRUE(store->Save());
        EXPECT_EQ(Open()->GetInt("Hints_Count"), 9);
    }
}

// An empty file is not treated like a missing one: it counts as damage and leaves a copy, though
// there is nothing in it.
TEST_P(PreferenceStoreTest, AnEmptyFileIsKeptAsideToo) {
    TempFolder::Write(file(), "");
    EXPECT_FALSE(Open()->HasKey("any"));
    EXPECT_EQ(folder.FilesStartingWith("prefs.damaged-").size(), 1u);
}

// The folder appears only after the store has opened. A store that meets it at opening gives up
// saving, but this one keeps its change, and the second Save succeeds without another SetInt.
TEST_P(PreferenceStoreTest, AFailedSaveKeepsTheChangesForTheNextSave) {
    auto store = Open();
    store->SetInt("x", 5);
    // A folder where the file should go makes the rename fail.
    std::filesystem::create_directories(file() / "blocker");
    EXPECT_FALSE(store->Save());
    std::filesystem::remove_all(file());
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(Open()->GetInt("x"), 5);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PreferenceStoreTest,
                         ::testing::Values(StoreKind{"Plain", false}, StoreKind{"Encrypted", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Adds nothing but a suite name. TEST_P tests belong to the suite they are named with, so these
// can be instantiated for the encrypted kind alone and the base tests are not run again.
class EncryptedStoreTest : public PreferenceStoreTest {};

TEST_P(EncryptedStoreTest, TheFileHidesTheValuesAndTheKeyIsOwnerOnly) {
    auto store = Open();
    store->SetString("secret_name", "hidden-value");
    ASSERT_TRUE(store->Save());
    std::string bytes = TempFolder::Read(file());
    // Key names must be hidden as well as values.
    EXPECT_EQ(bytes.find("secret_name"), std::string::npos);
    EXPECT_EQ(bytes.find("hidden-value"), std::string::npos);

    struct stat info {};
    ASSERT_EQ(::stat(keyFile().c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);
}

TEST_P(EncryptedStoreTest, AKeyWidenedByHandIsNarrowedAgainAndStillOpensTheFile) {
    GoodFileBytes();
    ::chmod(keyFile().c_str(), 0644);
    // Opening the store is what narrows the mode, from 0644 back to 0600, and the key's bytes must
    // stay the same for the 7 to be readable.
    EXPECT_EQ(Open()->GetInt("Hints_Count"), 7);
    struct stat info {};
    ASSERT_EQ(::stat(keyFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_P(EncryptedStoreTest, EachInstallationMakesItsOwnKey) {
    // The comma runs GoodFileBytes first, for the key file it creates, and then yields the key's
    // bytes.
    const std::string first = (GoodFileBytes(), TempFolder::Read(keyFile()));
    TempFolder other;
    engine::FileCipher otherCipher(other / "prefs.key");
    ASSERT_TRUE(otherCipher.Encrypt("x"));
    EXPECT_NE(TempFolder::Read(other / "prefs.key"), first);
    // Another installation's key cannot open this one's file.
    EXPECT_FALSE(otherCipher.Decrypt(TempFolder::Read(file())));
}

TEST_P(EncryptedStoreTest, EveryWriteUsesAFreshNonce) {
    auto store = Open();
    store->SetInt("x", 1);
    store->Save();
    std::string first = TempFolder::Read(file());
    // Going to 2 and back to 1 gives the store a change to write while the content ends as it was.
    // Any difference between the two files then comes from the sealing, not from the data.
    store->SetInt("x", 2);
    store->SetInt("x", 1);
    store->Save();
    EXPECT_NE(TempFolder::Read(file()), first);
    EXPECT_EQ(Open()->GetInt("x"), 1);
}

TEST_P(EncryptedStoreTest, AFlippedByteAnywhereFailsAuthentication) {
    const std::string good = GoodFileBytes();
    // Header, nonce, body and tag.
    for (std::size_t at : {std::size_t{0}, std::size_t{6}, good.size() / 2, good.size() - 1}) {
        SCOPED_TRACE(at);
        for (const auto& name : folder.FilesStartingWith("prefs.damaged-"))
            std::filesystem::remove(folder / name);
        std::string flipped = good;
        // XOR with 1 flips the lowest bit, so the byte is sure to change, for example 0x41 to
        // 0x40, and the length stays the same. The cast is needed because XOR works on int.
        flipped[at] = static_cast<char>(flipped[at] ^ 0x01);
        TempFolder::Write(file(), flipped);

        auto store = Open();
        EXPECT_FALSE(store->HasKey("Hints_Count"));
        auto aside = folder.FilesStartingWith("prefs.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(TempFolder::Read(folder / aside[0]), flipped);
        store->SetInt("Hints_Count", 1);
        ASSERT_TRUE(store->Save());
        EXPECT_EQ(Open()->GetInt("Hints_Count"), 1);
    }
}

// A key that is gone or has the wrong length can never open the old data, so the store moves that
// data aside and goes on with a new key.
TEST_P(EncryptedStoreTest, ALostOrDamagedKeyKeepsTheDataAsideAndStartsAfresh) {
    const std::string good = GoodFileBytes();
    struct Case {
        const char* name;
        bool removeKey;
    } cases[] = {{"KeyRemoved", true}, {"KeyTruncated", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The save at the end of the first round used a new key, so the original sealed bytes are
        // put back for the second.
        TempFolder::Write(file(), good);
        if (c.removeKey) {
            std::filesystem::remove(keyFile());
        } else {
            // Five bytes where a key has 32.
            TempFolder::Write(keyFile(), "short");
        }
        auto store = Open();
        EXPECT_FALSE(store->HasKey("Hints_Count"));
        // Copies are not cleared between these rounds, so the test asks for at least one and not
        // for exactly one.
        EXPECT_FALSE(folder.FilesStartingWith("prefs.damaged-").empty());
        store->SetInt("Hints_Count", 4);
        ASSERT_TRUE(store->Save());
        EXPECT_EQ(Open()->GetInt("Hints_Count"), 4);
    }
    // Only the truncated key leaves a file to set aside; the removed one leaves nothing, hence one
    // copy after two rounds.
    EXPECT_EQ(folder.FilesStartingWith("prefs.key.damaged-").size(), 1u);
}

// A key that cannot be read now may be readable later, so it is not treated as lost. The store
// opens empty, refuses to save and leaves both key and data in place.
TEST_P(EncryptedStoreTest, AnUnreadableKeyKeepsTheIntactDataWhereItIs) {
    const std::string good = GoodFileBytes();
    const std::string key = TempFolder::Read(keyFile());
    struct Case {
        const char* name;
        std::function<void()> makeUnreadable;
    };
    const Case cases[] = {
        {"a folder in the key's place",
         [&] {
             std::filesystem::remove(keyFile());
             std::filesystem::create_directories(keyFile() / "inside");
         }},
        {"a link to a key elsewhere",
         [&] {
             std::filesystem::remove(keyFile());
             // The file outside holds the right key, so a refusal can only come from the link
             // itself.
             TempFolder::Write(folder / "outside.key", key);
             ::chmod((folder / "outside.key").c_str(), 0644);
             std::filesystem::create_symlink(folder / "outside.key", keyFile());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The key path may hold a plain file or the folder from the case before; remove_all clears
        // either.
        std::filesystem::remove_all(keyFile());
        TempFolder::Write(keyFile(), key);
        TempFolder::Write(file(), good);
        c.makeUnreadable();

        auto store = Open();
        EXPECT_FALSE(store->HasKey("Hints_Count"));
        EXPECT_TRUE(store->unsaved());
        store->SetInt("Hints_Count", 1);
        EXPECT_FALSE(store->Save());
        EXPECT_EQ(TempFolder::Read(file()), good) << "the data is neither set aside nor overwritten";
        EXPECT_TRUE(folder.FilesStartingWith("prefs.damaged-").empty());
        EXPECT_TRUE(folder.FilesStartingWith("prefs.key.damaged-").empty());
        // symlink_status looks at the entry itself and does not follow a link.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(keyFile())));
    }
    // The link was never followed: the file it points to keeps its mode.
    struct stat info {};
    // A key file with mode 0644 in the usual place would have been narrowed to 0600, so an
    // unchanged mode shows that the target was not touched.
    ASSERT_EQ(::stat((folder / "outside.key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);

    // Once the key is readable again, a later start opens everything.
    std::filesystem::remove(keyFile());
    TempFolder::Write(keyFile(), key);
    EXPECT_EQ(Open()->GetInt("Hints_Count"), 7);
}

TEST_P(EncryptedStoreTest, AKeyWithoutReadPermissionKeepsTheData) {
    // Root can read a file of mode 0, so the key would open and the checks below would fail.
    if (::geteuid() == 0) GTEST_SKIP() << "running as root: file permissions do not stop reading";
    const std::string good = GoodFileBytes();
    ::chmod(keyFile().c_str(), 0);
    auto store = Open();
    EXPECT_TRUE(store->unsaved());
    EXPECT_FALSE(store->HasKey("Hints_Count"));
    ::chmod(keyFile().c_str(), 0600);
    // The key's mode is restored before this point because the opening on the next line has to
    // read it.
    EXPECT_EQ(TempFolder::Read(file()), good);
    EXPECT_EQ(Open()->GetInt("Hints_Count"), 7);
}

TEST_P(EncryptedStoreTest, TheStoreIsOwnerOnlyWhateverTheUmask) {
    // A umask of 0 takes no bits away, so the modes seen are those the store asks for itself.
    const mode_t old = ::umask(0);
    auto store = Open();
    store->SetInt("x", 1);
    // EXPECT lets the test go on to restore the umask, which belongs to the whole process; an
    // ASSERT would leave it at 0 for later tests.
    EXPECT_TRUE(store->Save());
    ::umask(old);
    struct stat info {};
    ASSERT_EQ(::stat(file().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(keyFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

INSTANTIATE_TEST_SUITE_P(Sealed, EncryptedStoreTest, ::testing::Values(StoreKind{"Encrypted", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerPrefsTest, TheProcessStoresLiveInTheDataFolder) {
    TempFolder folder;
    engine::DataPath::Set(folder.path());
    // Reload has to follow Set: stores already in use would otherwise keep what they hold from an
    // earlier folder.
    engine::PlayerPrefs::Reload();
    engine::SecurePrefs::Reload();
    engine::PlayerPrefs::SetInt("Coins", 120);
    engine::SecurePrefs::Store().SetBool("vibrate_switch", false);
    EXPECT_TRUE(engine::PlayerPrefs::Save());
    EXPECT_TRUE(engine::SecurePrefs::Store().Save());
    // Drops the values in memory, so the checks below read what the files hold.
    engine::PlayerPrefs::Reload();
    engine::SecurePrefs::Reload();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Coins"), 120);
    // The default is the opposite of the stored value, so false can only come from the file.
    EXPECT_FALSE(engine::SecurePrefs::Store().GetBool("vibrate_switch", true));
    EXPECT_TRUE(std::filesystem::exists(folder / "PlayerPrefs.json"));
    EXPECT_TRUE(std::filesystem::exists(folder / "SecurePrefs.dat"));
    EXPECT_TRUE(std::filesystem::exists(folder / "SecurePrefs.key"));
    engine::PlayerPrefs::Reload();
    engine::SecurePrefs::Reload();
    // The data folder is a process-wide setting and must not go on naming a folder whose owner
    // ends with this test.
    engine::DataPath::Set({});
}

}  // namespace
