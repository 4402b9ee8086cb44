/*
 * Sends web requests through a queue that depends on the online status, and opens plain TCP
 * connections to the test server's port. The settings object is shared by the client, the status
 * and the queue, so a test changes it in place and they all see the new values.
 */
#include "sdk/engine/EngineThreadDispatcher.h"
#include "sdk/net/EngineWebClient.h"
#include "sdk/net/NetStatus.h"
#include "sdk/net/QueuedWebClient.h"
#include "sdk/net/TcpTransport.h"
#include "tests/support/SessionTest.h"

namespace sdk {

class SdkNetTest : public casino::SessionTest {
public:
    std::shared_ptr<NetSettings> settings = std::make_shared<NetSettings>();
    std::shared_ptr<IWebClient> client = std::make_shared<EngineWebClient>(settings);
    std::shared_ptr<NetStatus> status =
        std::make_shared<NetStatus>(*client, std::make_shared<EngineThreadDispatcher>(), settings);
};

TEST_F(SdkNetTest, TheQueuePurgesWhileOfflineAndSendsInTurnOnceOnline)
{
    // With one request at a time, the second has to wait for the first, which makes the order
    // visible.
    settings->MaxConcurrentRequests = 1;
    const auto queue = std::make_shared<QueuedWebClient>(client, status, settings);
    const auto create = [&] { return queue->CreateRequest(WebMethod::Get, server.url() + "/missing", {}); };
    const Task<WebResult> purged = create()->Send();
    seconds(6);
    EXPECT_EQ(
        purged.Result().ErrorInfo()->Message, "Purging all web requests: No Internet connection after 5 seconds.");

    int errors = 0;
    // Added after the purge, so the two errors counted below are the two 404 replies.
    queue->OnError.add([&](const WebRequestEventArgs&) { ++errors; });
    // Created first but sent last: the queue goes by the order of the Send calls, so this request
    // is still unsent right after going online.
    const auto second = create();
    create()->Send();
    const Task<WebResult> last = second->Send();
    status->SetIsOnline(true);
    EXPECT_FALSE(second->HasSent());
    ASSERT_TRUE(runUntil([&] { return last.IsCompleted(); }));
    EXPECT_EQ(last.Result().Response->Status(), 404);
    EXPECT_EQ(last.Result().Request, second);
    EXPECT_EQ(errors, 2);
    EXPECT_TRUE(status->IsOnline());
}

TEST_F(SdkNetTest, TheProbeAndTheTransportReachARealPort)
{
    const auto finish = [&](auto task) {
        while (!task.IsCompleted())
            frames();
        return task.Result();
    };
    *settings = {.ActiveCheckTimeout = 100'000, .ActiveCheckUrl = "127.0.0.1", .ActiveCheckPort = server.port()};
    EXPECT_TRUE(finish(status->ActiveCheck()));

    TcpTransport transport;
    const auto buffer = std::make_shared<std::string>(5, '_');
    // The temporary transport lives until the end of the full expression, which is after finish
    // has waited for the connection.
    EXPECT_EQ(finish(TcpTransport().Connect("127.0.0.1", 1)).ErrorInfo()->Message, "Error connecting to 127.0.0.1:1");
    ASSERT_TRUE(finish(transport.Connect("127.0.0.1", server.port())).IsSuccessful());
    finish(transport.Write("GET /missing HTTP/1.1\r\n\r\n"));
    // Reads 4 bytes to offset 1, so the first underscore stays and the buffer becomes _HTTP.
    EXPECT_EQ(finish(transport.Read(buffer, 1, 4)).BytesRead, 4);
    EXPECT_EQ(*buffer, "_HTTP");
}

} // namespace sdk
