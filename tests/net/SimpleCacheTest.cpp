// The response cache on disk: entries live for their time (the second they expire in included),
// survive a restart through the index, evict the earliest past 1000, refuse keys that are no
// digest, and treat a damaged index or entry as no cache.
#include "net/SimpleCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Base64.h"
#include "net/CacheIndexCodec.h"
#include "services/ZelkorUtil.h"
#include "support/TempFolder.h"

namespace {

using jigsaw::SimpleCache;
using testing_support::TempFolder;

std::string Key(int i) {
    return jigsaw::ZelkorUtil::Md5Sum("https://api.example.test/item?i=" + std::to_string(i));
}

class SimpleCacheTest : public ::testing::Test {
protected:
    SimpleCache Open() {
        return SimpleCache(dir, [this] { return now; });
    }
    std::int32_t ExpiryOf(const SimpleCache& cache, const std::string& key) {
        for (const auto& entry : cache.cacheFileDic())
            if (entry.key == key) return entry.expiry;
        ADD_FAILURE() << "no entry " << key;
        return 0;
    }

    TempFolder folder;
    std::filesystem::path dir = folder / "HttpCache";
    std::int32_t now = 1'700'000'000;
};

TEST_F(SimpleCacheTest, AnEntryIsValidUpToAndIncludingItsExpirySecond) {
    SimpleCache cache = Open();
    cache.SaveCache(Key(1), R"({"code":0})", 60);
    EXPECT_EQ(ExpiryOf(cache, Key(1)), now + 60);
    EXPECT_EQ(TempFolder::Read(cache.GetCacheFile(Key(1))), "{\"code\":0}\n");
    EXPECT_EQ(cache.ReadCache(Key(1)), "{\"code\":0}\n");
    now += 60;
    EXPECT_FALSE(cache.isCacheExpiredOrNotExit(Key(1)));
    EXPECT_EQ(cache.ReadCache(Key(1)), "{\"code\":0}\n");
    now += 1;
    EXPECT_TRUE(cache.isCacheExpiredOrNotExit(Key(1)));
    EXPECT_EQ(cache.ReadCache(Key(1)), std::nullopt);
    EXPECT_TRUE(cache.isCacheExpiredOrNotExit(Key(2)));
}

TEST_F(SimpleCacheTest, TheDefaultLifetimeIsThirtyDays) {
    SimpleCache cache = Open();
    cache.SaveCache(Key(1), "x");
    EXPECT_EQ(ExpiryOf(cache, Key(1)), now + 2592000);
}

TEST_F(SimpleCacheTest, FilesAreNamedByTheBase64OfTheKeyAndTheIndexRestoresEveryEntry) {
    {
        SimpleCache cache = Open();
        cache.SaveCache(Key(1), "one", 100);
        cache.SaveCache(Key(2), "two", 50);
        cache.SaveCache(Key(1), "one again", 200);  // moves to the end with its new time
    }
    EXPECT_TRUE(std::filesystem::exists(dir / engine::Base64::Encode(Key(1))));
    EXPECT_EQ(jigsaw::CacheIndexCodec::Decode(TempFolder::Read(dir / "dic")),
              (std::vector<jigsaw::CacheIndexEntry>{{Key(2), now + 50}, {Key(1), now + 200}}));
    SimpleCache reopened = Open();
    EXPECT_EQ(reopened.ReadCache(Key(1)), "one again\n");
    EXPECT_EQ(reopened.ReadCache(Key(2)), "two\n");
    // Nothing but the index and the entries: every write went through a renamed temporary file.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        ++files;
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
    EXPECT_EQ(files, 3);
}

TEST_F(SimpleCacheTest, SavingThe1002ndKeyEvictsTheEarliestExpiry) {
    // 1001 entries stored in one second (planted as one index, since each save rewrites it on
    // disk): of equal expiry times the first one stored counts as the earliest.
    std::vector<jigsaw::CacheIndexEntry> planted;
    for (int i = 0; i < 1001; ++i) planted.push_back({Key(i), now + 1000});
    std::filesystem::create_directories(dir);
    TempFolder::Write(dir / "dic", jigsaw::CacheIndexCodec::Encode(planted));
    for (int i : {0, 1}) TempFolder::Write(dir / engine::Base64::Encode(Key(i)), "v\n");

    SimpleCache cache = Open();
    ASSERT_EQ(cache.cacheFileDic().size(), 1001u);
    cache.SaveCache(Key(5000), "v", 1000);
    EXPECT_EQ(cache.cacheFileDic().size(), 1001u);
    EXPECT_TRUE(cache.isCacheExpiredOrNotExit(Key(0)));
    EXPECT_FALSE(std::filesystem::exists(cache.GetCacheFile(Key(0))));
    EXPECT_EQ(cache.ReadCache(Key(1)), "v\n");
    EXPECT_EQ(cache.ReadCache(Key(5000)), "v\n");

    // With different times the one that expires first goes, wherever it stands; one per save.
    cache.SaveCache(Key(700), "v", 1);      // evicts Key(1); 1000 left, Key(700) now expires first
    cache.SaveCache(Key(5001), "v", 1000);  // 1000 is not past the limit: nothing goes
    EXPECT_EQ(cache.cacheFileDic().size(), 1001u);
    EXPECT_FALSE(cache.isCacheExpiredOrNotExit(Key(700)));
    cache.SaveCache(Key(5002), "v", 1000);
    EXPECT_TRUE(cache.isCacheExpiredOrNotExit(Key(700)));
    EXPECT_TRUE(cache.isCacheExpiredOrNotExit(Key(1)));
    EXPECT_FALSE(cache.isCacheExpiredOrNotExit(Key(2)));
    EXPECT_EQ(cache.cacheFileDic().size(), 1001u);
    EXPECT_EQ(Open().cacheFileDic(), cache.cacheFileDic());
}

TEST_F(SimpleCacheTest, KeysThatAreNoDigestAreRefused) {
    SimpleCache cache = Open();
    for (const std::string bad :
         {"../../etc/passwd", "", "0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdefa",
          "0123456789abcdef0123456789abcdeg", "/tmp/0123456789abcdef0123456789a"}) {
        cache.SaveCache(bad, "x", 100);
        EXPECT_EQ(cache.ReadCache(bad), std::nullopt) << bad;
        EXPECT_TRUE(cache.GetCacheFile(bad).empty()) << bad;
        EXPECT_TRUE(cache.ClearCache(bad));
    }
    EXPECT_TRUE(cache.cacheFileDic().empty());
    EXPECT_FALSE(std::filesystem::exists(dir));
    // Upper-case digits are digits too, and their names stay inside the folder.
    const std::string upper = "0123456789ABCDEF0123456789ABCDEF";
    cache.SaveCache(upper, "x", 100);
    EXPECT_EQ(cache.GetCacheFile(upper).parent_path(), dir);
    EXPECT_EQ(cache.ReadCache(upper), "x\n");
}

TEST_F(SimpleCacheTest, ClearingForgetsTheEntryAndDeletesItsFile) {
    SimpleCache cache = Open();
    cache.SaveCache(Key(1), "x", 100);
    EXPECT_TRUE(cache.ClearCache(Key(1)));
    EXPECT_FALSE(std::filesystem::exists(cache.GetCacheFile(Key(1))));
    EXPECT_EQ(cache.ReadCache(Key(1)), std::nullopt);
    EXPECT_TRUE(cache.ClearCache(Key(1)));
}

TEST_F(SimpleCacheTest, SavingAnEmptyTextKeepsNoOlderTextUnderTheNewTime) {
    SimpleCache cache = Open();
    cache.SaveCache(Key(1), "old", 100);
    cache.SaveCache(Key(1), "", 100);
    EXPECT_EQ(cache.ReadCache(Key(1)), std::nullopt);
}

TEST_F(SimpleCacheTest, DamageReadsAsNoCache) {
    struct Case {
        const char* what;
        std::string index;
    };
    const Case cases[] = {
        {"garbage index", "not an index at all"},
        {"empty index", ""},
        {"truncated index", jigsaw::CacheIndexCodec::Encode({{Key(1), 1'800'000'000}}).substr(0, 30)},
        {"index naming a path outside the folder",
         jigsaw::CacheIndexCodec::Encode({{"../../../../../../tmp/x", 1'800'000'000}})},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        TempFolder::Write(dir / engine::Base64::Encode(Key(1)), "cached\n");
        TempFolder::Write(dir / "dic", c.index);
        SimpleCache cache = Open();
        EXPECT_TRUE(cache.cacheFileDic().empty()) << c.what;
        EXPECT_EQ(cache.ReadCache(Key(1)), std::nullopt) << c.what;
        // The next save writes a sound index again.
        cache.SaveCache(Key(2), "fresh", 100);
        EXPECT_EQ(Open().ReadCache(Key(2)), "fresh\n") << c.what;
    }

    // An entry file cut short (no line end) or gone is no cache either.
    SimpleCache cache = Open();
    cache.SaveCache(Key(3), "whole", 100);
    TempFolder::Write(cache.GetCacheFile(Key(3)), "who");
    EXPECT_EQ(cache.ReadCache(Key(3)), std::nullopt);
    cache.SaveCache(Key(4), "whole", 100);
    std::filesystem::remove(cache.GetCacheFile(Key(4)));
    EXPECT_EQ(cache.ReadCache(Key(4)), std::nullopt);
}

}  // namespace
