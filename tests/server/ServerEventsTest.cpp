/*
 * Registers callbacks for server events and hands events straight to the dispatcher, without a
 * login or an exchange. A test notes each call in a shared list, so that the order of the calls
 * can be compared as well as their number.
 */
#include "core/json/JSON.h"
#include "server/Server.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

class ServerEventsTest : public SceneTest {
public:
    // The type is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
    static void deliver(const List<std::string>& types)
    {
        List<Shared<JSON>> events;
        for (const std::string& type : types)
            events.push_back(JSON::parse(R"({"type":")" + type + R"("})"));
        Server::dispatchEvents(events);
    }

    EventDelegate noting(std::string name)
    {
        return [this, name](Shared<JSON>) { calls.push_back(name); };
    }

    List<std::string> calls;
};

TEST_F(ServerEventsTest, AnEventReachesOnlyTheFirstTableThatHasACallback)
{
    Server::registerEventGroupDelegate(
        {"a", "b", "c"}, [this](EventGroup events) { calls.push_back("group of " + toText(events.count())); });
    Server::registerEventDelegate(
        "a", [this](Shared<JSON>, Value name) { calls.push_back(name.as<std::string>()); }, "parameter", false);
    Server::registerEventDelegate("a", noting("persistent"), true);
    Server::registerEventDelegate("a", noting("once"));

    deliver({"a", "a", "unknown", "a"});
    Server::unregisterEventDelegate("a", true);
    deliver({"b", "a", "a", "b"});
    // The first delivery uses up "once", and the persistent callback takes the other two. With
    // that one removed, the next "a" goes to the callback with a parameter. One "a" and two "b"
    // are then left for the group, which is called once, last, with a count of 2.
    EXPECT_EQ(calls, (List<std::string>{"once", "persistent", "persistent", "parameter", "group of 2"}));
}

TEST_F(ServerEventsTest, AFailingCallbackDoesNotStopTheOthers)
{
    expectError("broken callback");
    Server::registerEventDelegate("a", [](Shared<JSON>) { throw Fault("broken callback"); });
    Server::registerEventDelegate("b", noting("b"));
    deliver({"a", "b"});
    EXPECT_EQ(calls.count(), 1);
    EXPECT_TRUE(Server::actionEvents.empty());
}

TEST_F(ServerEventsTest, ARegistrationKeepsItsTargetUntilItHasFired)
{
    // A weak reference: it turns false once the registration, the last holder after the inner
    // block, lets go of the object.
    Ref<Counted> target;
    {
        const auto owner = makeShared<Counted>();
        target = owner;
        Server::registerEventDelegate("a", {owner, [this](Shared<JSON>) { calls.push_back("a"); }});
    }
    deliver({"a"});
    EXPECT_EQ(calls.count(), 1);
    EXPECT_FALSE(target);
}

} // namespace
} // namespace casino
