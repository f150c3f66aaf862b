// The engine's web requests: many in flight at once, each finished by the frame loop's polling;
// a request stopped in flight, or whose client goes away, reports no answer to anyone.
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LoopbackServer.h"
#include "NetScene.h"
#include "engine/net/WebRequestQueue.h"

namespace nettest {
namespace {

using engine::WebRequest;
using engine::WebRequestResult;

class WebRequestTest : public NetScene {
protected:
    // Each body repeats the target it answers, so an answer handed to the wrong request shows up
    // as a mismatch: request 7 must read "echo /item/7".
    LoopbackServer server{[](const ReceivedRequest& r) {
        return LoopbackServer::Answer{200, "echo " + r.target};
    }};
};

TEST_F(WebRequestTest, ManyRequestsInFlightEachGetTheirOwnAnswer) {
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (int i = 0; i < 24; ++i) {
        requests.push_back(WebRequest::Get(server.url() + "/item/" + std::to_string(i)));
        requests.back()->Send();
    }
    // Requests finish only while frames run, so the wait has to drive the frame loop. The
    // predicate returns at the first request still pending.
    EXPECT_TRUE(FramesUntil([&] {
        for (const auto& r : requests)
            if (!r->isDone()) return false;
        return true;
    }));
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(requests[i]->result(), WebRequestResult::Success) << requests[i]->error();
        EXPECT_EQ(requests[i]->responseCode(), 200);
        EXPECT_EQ(requests[i]->downloadedBytes(), "echo /item/" + std::to_string(i));
    }
    EXPECT_EQ(engine::WebRequestQueue::Instance().InFlight(), 0u);
}

TEST_F(WebRequestTest, ARequestStoppedInFlightIsDoneWithAnError) {
    auto request = WebRequest::Get(server.url() + "/stopped");
    request->Send();
    // Abort must take effect at once: the error result and the empty queue are checked before
    // another frame runs. The two frames afterwards give a late answer the chance to show up in
    // the body.
    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(engine::WebRequestQueue::Instance().InFlight(), 0u);
    Frames(2);
    EXPECT_TRUE(request->downloadedBytes().empty());
}

TEST_F(WebRequestTest, AClientWhoseObjectIsDestroyedMidFlightReportsNothing) {
    int callbacks = 0;
    jigsaw::HttpClient* client =
        jigsaw::HttpClient::Create(owner, jigsaw::HttpClientBuilder(server.url()).Path("gone"));
    client->OnSuccess = [&] { ++callbacks; };
    client->OnError = [&] { ++callbacks; };
    client->Request();
    engine::Object::Destroy(owner);
    // One frame runs between destroying the owner and checking that its request has left the
    // queue.
    Frames(1);
    EXPECT_EQ(engine::WebRequestQueue::Instance().InFlight(), 0u);
    // Ten rounds of frame and network wait give the server's answer time to arrive, so a callback
    // that outlived its client would be counted.
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        engine::WebRequestQueue::Instance().WaitForActivity(5);
    }
    EXPECT_EQ(callbacks, 0);
}

TEST_F(WebRequestTest, ASecondSendDoesNothing) {
    auto request = WebRequest::Get(server.url() + "/twice");
    request->Send();
    request->Send();
    EXPECT_TRUE(FramesUntil([&] { return request->isDone(); }));
    // Counted on the server's side, because the request object alone would look the same after one
    // transfer or two.
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(WebRequestTest, HttpsRefusesAServerWhoseCertificateNoAuthorityVouchesFor) {
    SelfSignedCertificate certificate;
    LoopbackServer secure(
        [](const ReceivedRequest&) {
            return LoopbackServer::Answer{200, "secret"};
        },
        &certificate);
    auto request = WebRequest::Get(secure.url() + "/tls");
    request->Send();
    ASSERT_TRUE(FramesUntil([&] { return request->isDone(); }));
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_TRUE(request->downloadedBytes().empty());
    EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
    // The handler never saw a request, so the connection was refused before the target was sent,
    // not after the body came back.
    EXPECT_TRUE(secure.received().empty());
}

}  // namespace
}  // namespace nettest
