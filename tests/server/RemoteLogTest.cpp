/*
 * Checks when queued log events are posted, how a large one is divided and what an error report
 * holds. Info events gather in a queue that handlePendingSplunkEvents empties when its conditions
 * are met, while an error is sent without that call.
 */
#include "core/json/JSON.h"
#include "platform/base/Strings.h"
#include "tests/support/SessionTest.h"

namespace casino {
namespace {

class RemoteLogTest : public SessionTest {
public:
    RemoteLogTest() { logIn(); }

    List<DataNode> postedEvents()
    {
        Server::handlePendingSplunkEvents();
        frames(2);
        List<DataNode> records;
        for (const DataNode& post : server.received("client_event")) {
            const DataNode batch = DataNode::parse(post.asString());
            for (const DataNode& record : batch.items())
                records.push_back(record);
        }
        return records;
    }
};

TEST_F(RemoteLogTest, EventsGoOutAfterThirtyQuietSecondsOrWhenAHundredWait)
{
    frameSeconds = 0.25;
    for (int i = 0; i < 2; ++i) {
        Server::sendLogInfo("Trickle", "hello");
        // The second event restarts the quiet time, so nothing has gone out even 50 seconds after
        // the first.
        seconds(25);
        EXPECT_EQ(postedEvents().count(), 0);
    }
    seconds(6);
    EXPECT_EQ(postedEvents().count(), 2);

    for (int i = 0; i < 101; ++i)
        Server::sendLogInfo("Flood", "hello");
    // The 2 from before and 100 of the 101 new ones: the last one is left waiting for its own
    // quiet time.
    EXPECT_EQ(postedEvents().count(), 102);
}

TEST_F(RemoteLogTest, ALargeEventIsSplitIntoRecordsThatShareAKey)
{
    Server::Fields fields;
    for (int i = 0; i < 27; ++i)
        fields.set("field" + toText(i), "value");
    Server::sendLogInfo("Large", "hello", fields, true);

    const List<DataNode> records = postedEvents();
    ASSERT_EQ(records.count(), 2);
    EXPECT_NE(records[0]["fields"]["joinkey"].asString(), "");
    EXPECT_EQ(records[0]["fields"]["joinkey"].asString(), records[1]["fields"]["joinkey"].asString());
    EXPECT_EQ(records[1]["fields"]["message"].asString(), "hello");
}

TEST_F(RemoteLogTest, AnErrorCarriesAnyTextAndDescribesTheSession)
{
    // Quotes, braces, a carriage return, a backslash and a control character must survive a record
    // that is itself sent as text.
    const std::string message = "a \"{0}\"\r and \\ \x01";
    EXPECT_TRUE(Server::sendLogError(message));
    frames(2);

    const DataNode record = DataNode::parse(server.received("client_error").back()["error"].asString());
    EXPECT_EQ(record["message"].asString(), message);
    EXPECT_TRUE(containsText(record["extra_info"].asString(), " gamestate=main lobby platform="));
}

} // namespace
} // namespace casino
