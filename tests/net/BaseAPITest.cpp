// API requests end to end against a server in the test process: the envelope's codes, bodies that
// are empty or no JSON, the response cache (a second request answered without sending, "vid"
// sharing one entry, a parse error removing it), the host's header and the scrambled form.
#include "net/BaseAPI.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LoopbackServer.h"
#include "NetScene.h"
#include "net/ResponseCodec.h"
#include "net/SimpleCache.h"

namespace nettest {
namespace {

using jigsaw::BaseAPI;
using jigsaw::HttpClientBuilder;

// Sends API requests to a loopback server and records which callback answers. A test sets the
// reply in the fixture's `answer`, builds a request with Api and passes it to Run, which hooks up
// the callbacks, sends, and runs frames until one of them fires. TestApi keeps the builder so that
// Run can send without knowing the target. Cache tests then look into the shared SimpleCache under
// the key from KeyOf, or count what the server received to tell a restored answer from a sent one.
class TestApi : public BaseAPI {
public:
    TestApi(engine::GameObject* owner, HttpClientBuilder builder)
        : BaseAPI(owner), builder_(std::move(builder)) {}
    void Request() { SendRequest(builder_); }

private:
    HttpClientBuilder builder_;
};

// Keeps the three kinds of callback apart, while total() counts them together so that Run can wait
// for whichever comes and notice if more than one does.
struct Outcome {
    std::vector<std::string> successes;
    std::vector<std::pair<std::string, int>> errors;
    std::vector<std::string> restores;
    int total() const { return static_cast<int>(successes.size() + errors.size() + restores.size()); }
};

class BaseAPITest : public NetScene {
protected:
    // The handler reads `answer` when a request arrives, not when the server is built, so a test
    // can change the reply between runs. `answer` is constructed after the server, so no request
    // may come in before the fixture is complete.
    LoopbackServer server{[this](const ReceivedRequest&) { return answer; }};
    LoopbackServer::Answer answer{200, R"({"code":0,"msg":"ok"})"};

    std::shared_ptr<TestApi> Api(const std::string& target, bool saveCache = false) {
        auto api = std::make_shared<TestApi>(owner, HttpClientBuilder(server.url() + target));
        api->IsSaveCache = saveCache;
        return api;
    }
    // Sends one request and returns what its callbacks delivered. The callbacks write into a local
    // by reference, so the request has to be finished when this returns; set options such as
    // ForceRequest or Expired on the api beforehand.
    Outcome Run(const std::shared_ptr<TestApi>& api) {
        Outcome outcome;
        api->OnSuccess = [&](const std::string& json) { outcome.successes.push_back(json); };
        api->OnError = [&](const std::string& msg, int code) { outcome.errors.emplace_back(msg, code); };
        api->OnCacheRestore = [&](const std::string& text) { outcome.restores.push_back(text); };
        api->Request();
        EXPECT_TRUE(FramesUntil([&] { return outcome.total() > 0; }));
        // One more frame after the first callback gives a second one the chance to show up, which
        // the count below would then catch.
        Frames(1);
        EXPECT_EQ(outcome.total(), 1);
        return outcome;
    }
    // Builds the same URL as Api does, so the key matches the entry which a request to that target
    // saves or reads.
    std::string KeyOf(const std::string& target) {
        return BaseAPI::GetCacheFileName(HttpClientBuilder(server.url() + target));
    }
};

TEST_F(BaseAPITest, TheEnvelopeDecidesBetweenSuccessAndError) {
    struct Case {
        const char* what;
        LoopbackServer::Answer answer;
        std::vector<std::string> successes;
        std::vector<std::pair<std::string, int>> errors;
    };
    // Codes above zero are errors, while zero, a negative code and a missing code are successes
    // that deliver the whole body. A fraction is cut off, so 1.9 is reported as 1, and a missing
    // msg gives an empty message. Failures found before a code can be read carry code 0.
    const Case cases[] = {
        {"code 0",
         {200, R"({"code":0,"msg":"ok","data":{"ts":1}})"},
         {R"({"code":0,"msg":"ok","data":{"ts":1}})"},
         {}},
        {"no code", {200, R"({"msg":"fine"})"}, {R"({"msg":"fine"})"}, {}},
        {"code 3", {200, R"({"code":3,"msg":"Token expired"})"}, {}, {{"Token expired", 3}}},
        {"code 1.9 counts as 1", {200, R"({"code":1.9})"}, {}, {{"", 1}}},
        {"negative code", {200, R"({"code":-2,"msg":"x"})"}, {R"({"code":-2,"msg":"x"})"}, {}},
        {"not JSON", {200, "<html>oops</html>"}, {}, {{"Parse error", 0}}},
        {"a code that is no number", {200, R"({"code":"3"})"}, {}, {{"Parse error", 0}}},
        {"empty body", {200, ""}, {}, {{"Data is empty!", 0}}},
    };
    // Counts the cases that expect a parse error, here the HTML body and the code given as a
    // string, so two host events are due after the loop.
    int reports = 0;
    for (const Case& c : cases) {
        answer = c.answer;
        const Outcome outcome = Run(Api("/envelope"));
        EXPECT_EQ(outcome.successes, c.successes) << c.what;
        EXPECT_EQ(outcome.errors, c.errors) << c.what;
        if (!c.errors.empty() && c.errors[0].first == "Parse error") ++reports;
    }
    // Every parse error is reported to the host, nothing else is.
    const auto events = host->CallsOf("sendRealTimeEvents");
    // Must stop the test on a mismatch, since events[0] is read next.
    ASSERT_EQ(static_cast<int>(events.size()), reports);
    EXPECT_EQ(events[0].args,
              (jigsaw::HostArgs{std::string("api"), std::string("parse error"), std::string("")}));
}

TEST_F(BaseAPITest, ATransportFailureIsLoggedAndReportedWithCodeZero) {
    answer = {503, "busy"};
    const Outcome outcome = Run(Api("/down"));
    ASSERT_EQ(outcome.errors.size(), 1u);
    EXPECT_NE(outcome.errors[0].first.find("503"), std::string::npos);
    // The HTTP status appears only in the message; the code passed to the callback stays 0, unlike
    // an envelope error, which passes its own code.
    EXPECT_EQ(outcome.errors[0].second, 0);
    EXPECT_TRUE(Logged("Error>>>>>>>" + outcome.errors[0].first));
}

TEST_F(BaseAPITest, ASecondRequestWithinTheLifetimeIsAnsweredFromTheCacheWithoutSending) {
    const Outcome first = Run(Api("/list?page=1", true));
    ASSERT_EQ(first.successes.size(), 1u);
    const Outcome second = Run(Api("/list?page=1", true));
    // A cached answer arrives through OnCacheRestore instead of OnSuccess, and its text ends in a
    // line break that the server's body did not have.
    EXPECT_EQ(second.restores, std::vector<std::string>{R"({"code":0,"msg":"ok"})"
                                                        "\n"});
    // Still one request after two runs, which shows that the second never reached the server.
    EXPECT_EQ(server.received().size(), 1u);
    EXPECT_TRUE(
        Logged("CacheRestore>>>>>>>"
               R"({"code":0,"msg":"ok"})"
               "\n"));

    // A forced request goes out whatever the cache holds.
    auto forced = Api("/list?page=1", true);
    // Without this the entry saved by the first run would answer again and the server's count
    // would stay at one.
    forced->ForceRequest = true;
    EXPECT_EQ(Run(forced).successes.size(), 1u);
    EXPECT_EQ(server.received().size(), 2u);
}

TEST_F(BaseAPITest, RequestsThatDifferOnlyInVidShareOneEntry) {
    auto first = std::make_shared<TestApi>(
        owner, HttpClientBuilder(server.url()).Path("feed").Param("a", 1).Param("vid", 1));
    first->IsSaveCache = true;
    Run(first);
    auto second = std::make_shared<TestApi>(
        owner, HttpClientBuilder(server.url()).Path("feed").Param("a", 1).Param("vid", 2));
    second->IsSaveCache = true;
    // The second request differs in vid alone, so it finds the entry saved by the first and is
    // restored.
    EXPECT_EQ(Run(second).restores.size(), 1u);
    EXPECT_EQ(server.received().size(), 1u);
    // vid is left out of the cache key only; the request itself still carries it.
    EXPECT_EQ(server.received()[0].target, "/feed?a=1&vid=1");
}

TEST_F(BaseAPITest, ALifetimeOfZeroStoresForThirtyDaysAndAnyOtherForItself) {
    // The expiry is a time stamp taken somewhere during the runs, so it is checked against a
    // bracket: no earlier than `before` plus the lifetime and no later than `after` plus the
    // lifetime.
    const std::int32_t before = Foundation::TimeUtil::GetCurrentUnixTimeStamp();
    Run(Api("/default", true));
    auto shortLived = Api("/short", true);
    shortLived->Expired = 60;
    Run(shortLived);
    const std::int32_t after = Foundation::TimeUtil::GetCurrentUnixTimeStamp();
    // 30 days are 30 * 86400 = 2592000 seconds. "/default" leaves Expired untouched, while
    // "/short" sets it to 60.
    for (const auto& [target, lifetime] : {std::pair{"/default", 2592000}, std::pair{"/short", 60}}) {
        // Stays 0 if the index has no entry under the key, and the first check below then fails.
        std::int32_t expiry = 0;
        for (const auto& e : jigsaw::SimpleCache::Instance().cacheFileDic())
            if (e.key == KeyOf(target)) expiry = e.expiry;
        EXPECT_GE(expiry, before + lifetime) << target;
        EXPECT_LE(expiry, after + lifetime) << target;
    }
}

TEST_F(BaseAPITest, AParseErrorRemovesTheRequestsCacheEntry) {
    // Plants a valid entry first, so that there is something for the parse error to remove.
    jigsaw::SimpleCache::Instance().SaveCache(KeyOf("/bad"), R"({"code":0})");
    ASSERT_TRUE(std::filesystem::exists(jigsaw::SimpleCache::Instance().GetCacheFile(KeyOf("/bad"))));
    answer = {200, "not json"};
    auto api = Api("/bad", true);
    // The planted entry would otherwise answer the request, and the damaged body would never be
    // fetched.
    api->ForceRequest = true;
    EXPECT_EQ(Run(api).errors, (std::vector<std::pair<std::string, int>>{{"Parse error", 0}}));
    EXPECT_TRUE(jigsaw::SimpleCache::Instance().isCacheExpiredOrNotExit(KeyOf("/bad")));
    // The index entry and the file on disk must both go, so each is checked.
    EXPECT_FALSE(std::filesystem::exists(jigsaw::SimpleCache::Instance().GetCacheFile(KeyOf("/bad"))));
}

TEST_F(BaseAPITest, AnErrorResponseIsNeverCached) {
    answer = {200, R"({"code":5,"msg":"no"})"};
    // Caching is switched on here, so it is the error code 5 that keeps the body out of the cache.
    Run(Api("/refused", true));
    EXPECT_TRUE(jigsaw::SimpleCache::Instance().isCacheExpiredOrNotExit(KeyOf("/refused")));
}

TEST_F(BaseAPITest, TheHostsHeaderGoesOutAsBasicInfoWhenItGivesOne) {
    Run(Api("/plain"));
    EXPECT_EQ(server.received().at(0).headers.count("Basic-Info"), 0u);
    // The first request went out before the host had an answer for this call and so had no header;
    // the request after it must carry the text unchanged.
    host->Answer("com.quorvane.app.util.Utility", "getHttpHeader", R"({"app_id":"232"})");
    Run(Api("/plain"));
    const httplib::Headers headers = server.received().at(1).headers;
    ASSERT_EQ(headers.count("Basic-Info"), 1u);
    EXPECT_EQ(headers.find("Basic-Info")->second, R"({"app_id":"232"})");
    EXPECT_EQ(headers.find("Content-Type")->second, "application/json");
}

TEST_F(BaseAPITest, AScrambledBodyIsUnscrambledBeforeReadingAndCachedAsReceived) {
    const std::string envelope = R"({"code":0,"msg":"ok","data":{"ts":5}})";
    answer = {200, jigsaw::ResponseCodec::eudd(envelope)};
    auto api = Api("/scrambled", true);
    api->IsEncrypted = true;
    EXPECT_EQ(Run(api).successes, std::vector<std::string>{envelope});
    // The cache holds the scrambled body plus a line break, not the plain envelope that OnSuccess
    // received.
    EXPECT_EQ(jigsaw::SimpleCache::Instance().ReadCache(KeyOf("/scrambled")), answer.body + "\n");
}

TEST_F(BaseAPITest, ABase64BodyIsReadAsItsBase64Text) {
    // The Base64 text itself is what gets parsed, so a JSON body read this way is no envelope.
    auto api = Api("/base64");
    // The default answer is a valid envelope that succeeds without this flag, so the parse error
    // comes from the flag alone.
    api->IsBase64Encoded = true;
    EXPECT_EQ(Run(api).errors, (std::vector<std::pair<std::string, int>>{{"Parse error", 0}}));
}

}  // namespace
}  // namespace nettest
