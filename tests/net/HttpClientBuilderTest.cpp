// Request URLs are built exactly as described, nothing escaped; headers and parameters keep their
// order and refuse a second entry of the same name; file types come from their extensions.
#include "net/HttpClientBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "core/Reg.h"
#include "net/ContentTypeUtil.h"

namespace {

using jigsaw::HttpClientBuilder;

// Drives a builder through its chained setters and compares the result of Build with whole literal
// strings, so separators and order are checked as strictly as names and values. The flag given to
// Build drops the parameter named vid, and the table tries it both ways. The later tests cover
// where the base URL comes from and the exception a repeated name raises. The last one checks a
// lookup by file extension that involves no builder.
TEST(HttpClientBuilderTest, BuildsUrlsFromSegmentsAndParametersInOrder) {
    struct Case {
        const char* what;
        std::function<void(HttpClientBuilder&)> fill;
        bool ignoreVid;
        std::string url;
    };
    const Case cases[] = {
        {"no parameters: no question mark", [](auto& b) { b.Path("config/tssca"); }, false, "B/config/tssca"},
        {"segments in order", [](auto& b) { b.Path("a").Path("b"); }, false, "B/a/b"},
        {"parameters in insertion order", [](auto& b) { b.Path("p").Param("z", 1).Param("a", 2); }, false,
         "B/p?z=1&a=2"},
        {"vid kept", [](auto& b) { b.Path("p").Param("a", 1).Param("vid", 7); }, false, "B/p?a=1&vid=7"},
        {"vid left out", [](auto& b) { b.Path("p").Param("a", 1).Param("vid", 7); }, true, "B/p?a=1"},
        {"vid first left out, no leading &", [](auto& b) { b.Param("vid", 7).Param("a", 1); }, true, "B?a=1"},
        {"only vid left out: the ? stays", [](auto& b) { b.Path("p").Param("vid", 7); }, true, "B/p?"},
        {"nothing escaped", [](auto& b) { b.Path("a b/c").Param("q", "x&y=z").Param("e", ""); }, false,
         "B/a b/c?q=x&y=z&e="},
        {"text forms of values", [](auto& b) { b.Param("t", true).Param("f", false).Param("n", -3); }, false,
         "B?t=True&f=False&n=-3"},
    };
    // Each case gets its own builder, since parameters pile up in one and a repeated name throws.
    for (const Case& c : cases) {
        HttpClientBuilder builder("B");
        c.fill(builder);
        EXPECT_EQ(builder.Build(c.ignoreVid), c.url) << c.what;
    }
}

TEST(HttpClientBuilderTest, AnAbsentBaseUrlStartsWithTheFirstSegment) {
    EXPECT_EQ(HttpClientBuilder("").Path("x").Build(false), "/x");
}

TEST(HttpClientBuilderTest, TheDefaultBaseUrlIsTheApiDomainSetting) {
    Core::Reg::SetDomain("http://127.0.0.1:9/");
    HttpClientBuilder builder;
    // Clearing the setting before Build shows that the builder took its base URL at construction.
    // The slash that ends the setting must not be doubled in front of the first segment.
    Core::Reg::SetDomain("");
    EXPECT_EQ(builder.Path("config/tssca").Build(false), "http://127.0.0.1:9/config/tssca");
    EXPECT_EQ(builder.contentType, "application/json");
    EXPECT_EQ(builder.httpMethod, jigsaw::HttpMethod::Get);
}

TEST(HttpClientBuilderTest, ASecondParameterOrHeaderOfTheSameNameIsRefused) {
    HttpClientBuilder builder("B");
    builder.Param("a", 1).Header("X-One", "1");
    EXPECT_THROW(builder.Param("a", 2), std::invalid_argument);
    EXPECT_THROW(builder.Header("X-One", "2"), std::invalid_argument);
    // A refused call must leave the builder as it was: the first value stays and nothing is
    // appended.
    EXPECT_EQ(builder.Build(false), "B?a=1");
    ASSERT_EQ(builder.headers.size(), 1u);
    EXPECT_EQ(builder.headers[0].second, "1");
}

TEST(ContentTypeUtilTest, FindsPictureTypesByTheirExtension) {
    // Matching ignores case and looks only at the last path component, so the dot in
    // "dir.png/file" does not count. Unlisted, missing or empty extensions give an empty type.
    const std::pair<const char*, const char*> cases[] = {
        {"photo.PNG", "image/png"}, {"a/b/c.jpg", "image/jpeg"},
        {"x.JpEg", "image/jpeg"},   {"x.jpe", "image/jpeg"},
        {"noextension", ""},        {"", ""},
        {"dir.png/file", ""},       {"x.gif", ""},
        {"trailing.", ""},
    };
    for (const auto& [path, type] : cases)
        EXPECT_EQ(jigsaw::ContentTypeUtil::GetFileContentType(path), type) << path;
}

}  // namespace
