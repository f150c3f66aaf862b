// The HTTP client against a server in the test process: what each method sends, the headers, one
// request per client, the Base64 form of raw bytes, failures, and the client leaving its object.
#include "net/HttpClient.h"

#include <gtest/gtest.h>

#include <string>

#include "LoopbackServer.h"
#include "NetScene.h"
#include "engine/core/Base64.h"

namespace nettest {
namespace {

using jigsaw::HttpClient;
using jigsaw::HttpClientBuilder;
using jigsaw::HttpMethod;

// Runs real clients against a loopback server and compares what the server recorded with what the
// builder held. A test sets the answer, then Send creates a client on the scene's owner object,
// hooks its callbacks, starts the request and steps frames until success or error is reported.
// Outcome keeps copies of the results, because the client is destroyed soon after reporting. What
// went over the wire is read afterwards from the server's list of received requests.
class HttpClientTest : public NetScene {
protected:
    // The handler reads the answer member when a request arrives, so a test can change it at any
    // time before sending.
    LoopbackServer server{[this](const ReceivedRequest&) { return answer; }};
    LoopbackServer::Answer answer{200, "{}"};

    /// What the client reported, read in its callbacks (it is gone at the end of that frame).
    struct Outcome {
        // Counters rather than flags, so that a callback fired twice shows up as 2.
        int successes = 0;
        int errors = 0;
        int posts = 0;
        std::string data;
        int status = 0;
        std::string errorMsg;
    };
    /// Sends the request and runs frames until the client reported.
    void Send(HttpClientBuilder builder, Outcome& outcome, bool encode = false) {
        // The pointer is used here only until Request returns; after that only the callbacks touch
        // it, while the client still exists.
        HttpClient* client = HttpClient::Create(owner, std::move(builder));
        // The callbacks are set before Request, so that no report can be missed. They hold the
        // outcome by reference, so it has to outlive the wait below.
        client->OnSuccess = [&outcome, client] {
            ++outcome.successes;
            outcome.data = client->Data;
            outcome.status = client->Status;
        };
        client->OnError = [&outcome, client] {
            ++outcome.errors;
            outcome.errorMsg = client->ErrorMsg;
            outcome.status = client->Status;
        };
        client->OnPost = [&outcome] { ++outcome.posts; };
        client->IsEncode = encode;
        client->Request();
        // OnPost does not end the wait; only success or error does. When the time bound is reached
        // first, the test fails here but goes on to its own checks.
        EXPECT_TRUE(FramesUntil([&] { return outcome.successes + outcome.errors > 0; }));
    }
    HttpClientBuilder Builder() { return HttpClientBuilder(server.url()); }
    static std::string HeaderOf(const ReceivedRequest& r, const std::string& name) {
        auto found = r.headers.find(name);
        // The marker tells a header that was never sent from one sent with an empty value.
        return found == r.headers.end() ? "<none>" : found->second;
    }
};

TEST_F(HttpClientTest, EachMethodSendsWhatItsBuilderHolds) {
    struct Case {
        const char* what;
        HttpClientBuilder builder;
        std::string method;
        std::string body;
        int posts;
    };
    engine::MultipartFormSection photo{"photo", "\x89PNG", "me.png", "image/png"};
    // The byte strings carry an explicit length because they begin with a zero byte, which would
    // end a plain C string. OnPost is expected for the POST only, not for the PUT.
    const Case cases[] = {
        {"a GET sends no body even when one is set", Builder().Path("a").Param("x", 1).Body("ignored"), "GET",
         "", 0},
        {"a POST sends its text raw", Builder().Path("b").Method(HttpMethod::Post).Body("a=1&b=\xC3\xA9"),
         "POST", "a=1&b=\xC3\xA9", 1},
        {"a PUT sends its bytes", Builder().Path("c").Method(HttpMethod::Put).Bytes(std::string("\0\1\2", 3)),
         "PUT", std::string("\0\1\2", 3), 0},
    };
    int sent = 0;
    for (const Case& c : cases) {
        Outcome outcome;
        Send(c.builder, outcome);
        EXPECT_EQ(outcome.successes, 1) << c.what;
        EXPECT_EQ(outcome.posts, c.posts) << c.what;
        // One more request per case, neither none nor two. Being an ASSERT, it also stops the test
        // before back() could run on an empty list.
        ASSERT_EQ(server.received().size(), static_cast<size_t>(++sent)) << c.what;
        const ReceivedRequest got = server.received().back();
        EXPECT_EQ(got.method, c.method) << c.what;
        EXPECT_EQ(got.body, c.body) << c.what;
    }
    EXPECT_EQ(server.received()[0].target, "/a?x=1");

    // With the builder's content type emptied, the header has to come from the multipart form
    // itself.
    Outcome outcome;
    Send(Builder()
             .Path("form")
             .Method(HttpMethod::Post)
             .ContentType("")
             .MultiPartBody({"name", "Ann", "", ""})
             .MultiPartBody(photo),
         outcome);
    EXPECT_EQ(outcome.posts, 1);
    const ReceivedRequest form = server.received().back();
    // The server takes these names from httplib's map of parts, which sorts by name, so this does
    // not check the order of sending.
    EXPECT_EQ(form.formFields, (std::vector<std::string>{"name", "photo"}));
    // rfind from position 0 tests for a prefix; the boundary that follows differs between
    // requests.
    EXPECT_EQ(HeaderOf(form, "Content-Type").rfind("multipart/form-data", 0), 0u);
}

TEST_F(HttpClientTest, HeadersGoOutAndTheBuildersContentTypeWins) {
    Outcome outcome;
    Send(Builder()
             .Header("Basic-Info", R"({"app":"1"})")
             .Header("Content-Type", "text/plain")
             .ContentType("application/json"),
         outcome);
    const ReceivedRequest got = server.received().at(0);
    EXPECT_EQ(HeaderOf(got, "Basic-Info"), R"({"app":"1"})");
    EXPECT_EQ(HeaderOf(got, "Content-Type"), "application/json");

    Outcome plain;
    Send(Builder().ContentType(""), plain);
    // An empty content type means no header at all, not an empty one.
    EXPECT_EQ(HeaderOf(server.received().at(1), "Content-Type"), "<none>");
}

TEST_F(HttpClientTest, ASecondRequestOnTheSameClientStartsNothing) {
    Outcome outcome;
    HttpClient* client = HttpClient::Create(owner, Builder().Path("once"));
    client->OnSuccess = [&] { ++outcome.successes; };
    client->Request();
    client->Request();
    ASSERT_TRUE(FramesUntil([&] { return outcome.successes > 0; }));
    // The wait ends at the first success, so a few more frames give a second report the chance to
    // appear.
    Frames(3);
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(HttpClientTest, SuccessGivesStatusAndBodyAndTheClientLeavesItsObject) {
    // A status other than the default 200 shows that the number really comes from the response.
    answer = {201, "hello"};
    Outcome outcome;
    Send(Builder(), outcome);
    EXPECT_EQ(outcome.status, 201);
    EXPECT_EQ(outcome.data, "hello");
    // The client is already gone here because the wait checks its condition only after a whole
    // frame has run.
    EXPECT_EQ(owner->GetComponent<HttpClient>(), nullptr);
}

TEST_F(HttpClientTest, WithIsEncodeBytesThatAreNoUtf8ArriveAsTheirBase64) {
    // The length is spelled out because the third byte is zero: 4 bytes, 10 characters of text and
    // 1 last byte make 15.
    const std::string bytes("\xFF\xFE\x00\x80 not text \xC3", 15);
    answer = {200, bytes};
    Outcome outcome;
    Send(Builder(), outcome, true);
    EXPECT_EQ(outcome.data, engine::Base64::Encode(bytes));
    EXPECT_EQ(engine::Base64::Decode(outcome.data), bytes);
}

TEST_F(HttpClientTest, AnHttpErrorStatusIsAFailureWithItsText) {
    answer = {500, R"({"code":0})"};
    Outcome outcome;
    Send(Builder(), outcome);
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.successes, 0);
    EXPECT_NE(outcome.errorMsg.find("500"), std::string::npos) << outcome.errorMsg;
    // On failure the status stays 0, so the server's 500 can be found only in the error text.
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(owner->GetComponent<HttpClient>(), nullptr);
}

TEST_F(HttpClientTest, AnAddressThatIsNoWebAddressFailsWithoutSending) {
    // The answer still comes through OnError, so a caller waiting for a callback is not left
    // hanging.
    for (const std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "not a url"}) {
        Outcome outcome;
        Send(HttpClientBuilder(url), outcome);
        EXPECT_EQ(outcome.errors, 1) << url;
        EXPECT_FALSE(outcome.errorMsg.empty()) << url;
    }
}

}  // namespace
}  // namespace nettest
