/*
 * Runs web requests against a small local server, then checks the device's id and the opening of
 * links. Requests are started by the test and completed by engine frames, so the tests wait by
 * running frames, directly or through a routine. The server answers on its own thread and counts
 * visits to one page, which shows how often a request was really sent. The tests for links look at
 * which addresses are accepted and at what is logged when no program can open them.
 */
#include "platform/net/WebRequest.h"
#include "core/json/JSON.h"
#include "core/web/CommonWebRequest.h"
#include "platform/device/Device.h"
#include "platform/net/ExternalLinks.h"
#include "platform/net/LinkOpener.h"
#include "platform/routines/RoutineRunner.h"
#include "tests/support/InfoLog.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/SceneTest.h"
#include "tests/support/SearchPath.h"

#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace casino {
namespace {

class WebRequestTest : public SceneTest {
public:
    WebRequestTest()
    {
        http.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            // Sends the caller's header back under another name, so a test can see that it
            // arrived.
            response.set_header("X-Seen", request.get_header_value("X-Sent"));
            response.body = request.get_param_value("text");
        });
        http.Get("/third-time", [this](const httplib::Request&, httplib::Response& response) {
            // The first two visits get an error page and later ones succeed, which makes the
            // number of tries visible. The body is the same either way, so the status alone tells
            // them apart.
            response.status = ++visits < 3 ? 503 : 200;
            response.body = R"({"page":"any"})";
        });
        http.Get("/to-file",
            [](const httplib::Request&, httplib::Response& response) { response.set_redirect("file:///etc/passwd"); });
        base = "http://127.0.0.1:" + std::to_string(http.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running())
            std::this_thread::yield();
    }

    // Stopping first lets the listening call return; the join would otherwise wait for good.
    ~WebRequestTest() override
    {
        http.stop();
        listener.join();
    }

    // Also insists that a request is not done when it is handed out, even one that is bound to
    // fail: callers can count on the result arriving in a later frame.
    Shared<WebRequest> finished(Shared<WebRequest> request)
    {
        EXPECT_FALSE(request->isDone());
        EXPECT_TRUE(runUntil([&] { return request->isDone(); }));
        return request;
    }

    // Drives a routine to its end by running frames; its results are left in the data object the
    // caller passed to it.
    void run(Routine routine)
    {
        const auto running = RoutineRunner::instance()->StartCoroutine(std::move(routine));
        EXPECT_TRUE(runUntil([&] { return running->isDone(); }));
    }

    httplib::Server http;
    std::thread listener;
    std::string base;
    // Atomic because the server's thread counts while the test's thread reads and resets it.
    std::atomic<int> visits = 0;
};

TEST_F(WebRequestTest, PostsFormsAndHeaders)
{
    WebForm form;
    // Plus, ampersand, equals sign, percent and an accented letter would all be changed or cut by
    // a form that is not properly encoded.
    form.addField("text", "a+b & c=é%");
    const auto request = finished(WebRequest::post(base + "/echo", form, {{"X-Sent", "hello"}}));

    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "a+b & c=é%");
    // Header names are given in capitals whatever the server sent, and the status line is kept
    // among them as "STATUS".
    EXPECT_EQ(request->responseHeaders().at("X-SEEN"), "hello");
    EXPECT_EQ(request->responseHeaders().at("STATUS"), "HTTP/1.1 200 OK");
    EXPECT_EQ(request->progress(), 1);
}

TEST_F(WebRequestTest, ReportsEachKindOfFailure)
{
    EXPECT_EQ(finished(WebRequest::get(base + "/nowhere"))->error(), "404: Not Found");
    // Nothing is expected to listen on port 1, so the connection itself fails, in contrast to the
    // error page above.
    EXPECT_EQ(finished(WebRequest::get("http://127.0.0.1:1/"))->error(), "Network is unreachable");
    // A local file is refused both as the address and as the target of a redirect, and no text is
    // handed over.
    for (const std::string& local : {std::string("file:///etc/passwd"), base + "/to-file"}) {
        const auto request = finished(WebRequest::get(local));
        EXPECT_TRUE(request->failed());
        EXPECT_EQ(request->text(), "");
    }

    Device::setReachability(Reachability::NotReachable);
    EXPECT_EQ(finished(WebRequest::get(base + "/third-time"))->error(), "No internet connection found.");
    // The count still being 0 shows that the request failed without reaching the server.
    EXPECT_EQ(visits, 0);
}

TEST_F(WebRequestTest, ADroppedRequestNoLongerHoldsTheEngine)
{
    auto request = WebRequest::get(base + "/third-time");
    EXPECT_TRUE(WebRequest::anyInFlight());
    // Letting go of the last reference gives the request up; the engine would otherwise stay busy
    // with an answer nobody waits for.
    request.reset();
    EXPECT_FALSE(engine().isBusy());
}

TEST_F(WebRequestTest, ARequestGoesOutWithTheFrameThatAsksForItAndIsAnsweredByTheNext)
{
    WebForm form;
    form.addField("text", "soon");
    const auto request = WebRequest::post(base + "/echo", form);
    // The frames are run by hand, not through runUntil(), because their number is the point: one
    // sends, the next delivers.
    engine().frame();
    // The time that painting the frame would take.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    engine().frame();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->text(), "soon");
}

TEST_F(WebRequestTest, AnErrorPageCountsAsAFailedTry)
{
    const auto enoughTries = makeShared<CommonWebRequest::JSONData>(base + "/third-time");
    // Up to five tries are allowed, but the third succeeds and ends them.
    run(CommonWebRequest::requestJSON(enoughTries, 5));
    EXPECT_EQ(enoughTries->json->getString("page"), "any");
    EXPECT_EQ(visits, 3);

    // Start the count again so that both tries below meet the error page.
    visits = 0;
    expectError("CommonWebRequest.requestText() : 503: Service Unavailable URL: ");
    const auto tooFewTries = makeShared<CommonWebRequest::TextData>(base + "/third-time");
    run(CommonWebRequest::requestText(tooFewTries, 2));
    EXPECT_FALSE(tooFewTries->text);

    expectError("The data is not an image");
    expectError("requestTexture() : Server error with response code 200.");
    // The count stands at 2, so this single try is the third visit: it gets status 200 with JSON,
    // and fails in decoding and not in the transfer.
    const auto picture = makeShared<CommonWebRequest::TextureData>(base + "/third-time");
    run(CommonWebRequest::requestTexture(picture, 1));
    EXPECT_FALSE(picture->texture);
}

using DeviceTest = SceneTest;

TEST_F(DeviceTest, TheIdSurvivesARestart)
{
    const std::string id = Device::uniqueId();
    restartEngine();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Device::uniqueId(), id);
}

TEST_F(DeviceTest, OpensOnlyWebMailAndStoreAddresses)
{
    // Besides local files this refuses what looks like a command option, a program path, an
    // address with a line break in it and an empty one.
    for (const char* address : {"file:///etc/passwd", "--help", "/bin/sh", "https://a.example/\nb", ""})
        EXPECT_FALSE(ExternalLinks::open(address)) << address;
    EXPECT_TRUE(ExternalLinks::open("https://a.example/?q=$(x);y"));
    // The refused addresses are not recorded, so the count is 1.
    EXPECT_EQ(ExternalLinks::opened().count(), 1);
}

// A machine without a desktop opener is no fault of the link that the player tapped: it is told once, to a verbose log,
// where each tap of the help page's links warned of it.
TEST_F(DeviceTest, AMachineWithoutALinkOpenerIsToldOfOnce)
{
    // Stands in for the program folders and holds no opener until one is added below.
    const SearchPath path;
    LogRecorder warnings;
    InfoLog log;

    EXPECT_FALSE(LinkOpener::open("https://support.lucky-reels.example/questions"));
    EXPECT_FALSE(LinkOpener::open("https://support.lucky-reels.example/inbox"));
    // Messages are queued, so they must be delivered before they can be counted.
    LogOutput::deliverPending();
    EXPECT_EQ(log.count("Found no program to open links (xdg-open), so none is opened"), 1);
    EXPECT_EQ(warnings.take(), "");

    EXPECT_FALSE(LinkOpener::isAvailable());

    // One that is there is handed the address.
    path.addProgram("xdg-open");
    // The answer was no a moment ago: the search is made again and a failed one is not remembered.
    EXPECT_TRUE(LinkOpener::isAvailable());
    EXPECT_TRUE(LinkOpener::open("https://support.lucky-reels.example/questions"));
}

} // namespace
} // namespace casino
