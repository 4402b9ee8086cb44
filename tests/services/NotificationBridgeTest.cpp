/*
 * Checks the layer that carries notifications between the game and the device: callbacks stored
 * under a key until a JSON answer names it, the JSON bodies of pushes and local reminders, and the
 * masking of tokens. An answer takes one path: the callback is stored, its key goes out with the
 * request, and HandleCallbacks finds the callback again by that key. The callback store and the
 * current device are reached through static calls, so the state they hold is shared by the steps
 * of a test.
 */
#include "core/data/Data.h"
#include "platform/device/Notifications.h"
#include "platform/scene/SceneObject.h"
#include "sdk/json/Json.h"
#include "services/native/QorvexEngineCallbacks.h"
#include "services/notifications/NotificationItem.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/PushNotification.h"
#include "services/notifications/QorvexCallbackHelper.h"
#include "services/notifications/QorvexLocalNotifications.h"
#include "services/notifications/QorvexPushNotification.h"
#include "tests/support/SceneTest.h"

namespace casino {

namespace {

// Keeps the last arguments and the number of calls, so that a test can tell a callback that was
// never answered from one answered twice.
struct Answer {
    int calls = 0;
    std::optional<sdk::JsonObject> data;
    std::optional<std::string> error;
};

// The callback holds a reference to the Answer, which therefore has to outlive the callback's
// entry in the store.
BFCallback recordInto(Answer& answer)
{
    return [&answer](const std::optional<sdk::JsonObject>& data, const std::optional<std::string>& error) {
        ++answer.calls;
        answer.data = data;
        answer.error = error;
    };
}

class NotificationBridgeTest : public SceneTest {};

TEST_F(NotificationBridgeTest, AnswersReachTheirCallbackOnceByKey)
{
    Answer first;
    Answer second;
    // The literal keys need a numbering that starts at 1 here, so nothing may store a callback
    // earlier in this test.
    EXPECT_EQ(QorvexCallbackHelper::AddCallbackObjectToCallbackDictionary(recordInto(first)), "1");
    EXPECT_EQ(QorvexCallbackHelper::AddCallbackObjectToCallbackDictionary(recordInto(second)), "2");

    // The second request is answered first, which shows that the key picks the callback and not
    // the order of storing.
    QorvexCallbackHelper::HandleCallbacks(R"({"callbackKey": "2", "responseError": "boom"})");
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(second.data);
    // The error arrives as JSON text, so a string keeps its quotes.
    EXPECT_EQ(second.error, "\"boom\"");

    QorvexCallbackHelper::HandleCallbacks(R"({"callbackKey": "1", "response": {"deviceToken": "abc"}})");
    ASSERT_TRUE(first.data);
    EXPECT_EQ(sdk::Json::Serialize(*first.data), R"({"deviceToken":"abc"})");
    EXPECT_FALSE(first.error);

    // Key 1 was used up by the answer above, so this repeat is logged and the count of calls stays
    // at 1.
    QorvexCallbackHelper::HandleCallbacks(R"({"callbackKey": "1", "response": {}})");
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(timesLogged("PN> CallbackKey 1 not found in callbackDictionary."), 1);

    expectError("doesn't contain the callbackKey");
    QorvexCallbackHelper::HandleCallbacks(R"({"response": {}})");
    EXPECT_EQ(QorvexCallbackHelper::pendingCount(), 0);
}

TEST_F(NotificationBridgeTest, ACallbackThatThrowsStaysStored)
{
    const std::string key = QorvexCallbackHelper::AddCallbackObjectToCallbackDictionary(
        [](const auto&, const auto&) { throw std::runtime_error("broken"); });
    expectError("failed to extract the callback using the key " + key + ": broken");
    QorvexCallbackHelper::HandleCallbacks(R"({"callbackKey": ")" + key + R"(", "response": {}})");
    // The entry survives because its callback threw; one that returns normally loses its entry, as
    // the test above shows.
    EXPECT_EQ(QorvexCallbackHelper::pendingCount(), 1);
}

TEST_F(NotificationBridgeTest, APushBodySharesOnePlatformObject)
{
    PushNotification push;
    push.message = {{"locale", "en_US"}};
    push.sound = "chime";
    push.appData = {{"qid", "42"}};
    // The comparison is of text, so the order of the keys counts too. The message's keys land at
    // the top level, while sound and appData are repeated under both platforms.
    EXPECT_EQ(sdk::Json::Serialize(push.ToDictionary()),
        R"({"locale":"en_US","ios":{"sandbox":false,"sound":"chime","appData":{"qid":"42"}},)"
        R"("android":{"sandbox":false,"sound":"chime","appData":{"qid":"42"}}})");

    // An unset sound or appData is left out, but sandbox is written even when it is false.
    EXPECT_EQ(sdk::Json::Serialize(PushNotification{.vars = {{"a", "b"}}}.ToDictionary()),
        R"({"ios":{"sandbox":false},"android":{"sandbox":false},"vars":{"a":"b"}})");
}

TEST_F(NotificationBridgeTest, ALocalRecordAlwaysSaysWhetherItHasAnAction)
{
    EXPECT_EQ(UILocalNotification().ToJson(), R"({"hasAction":"False"})");
    UILocalNotification full;
    full.hasAction = true;
    full.firedateunixts = "100";
    full.alertBody = "Spin!";
    full.id = "7";
    // The time zone is set here yet has no place in the expected JSON.
    full.timezone = "UTC";
    full.userInfo = {{"day", "1"}};
    EXPECT_EQ(full.ToJson(),
        R"({"hasAction":"True","firedateunixts":"100","alertBody":"Spin!","userInfo":{"day":"1"},"id":"7"})");
}

TEST_F(NotificationBridgeTest, ItemsCountDaysAndKeepTheirTextOnOneLine)
{
    // 172800 s are 2 × 86400 s, hence day 2. In the text the line break inside "Come\r\nback"
    // vanishes without leaving a space, while the double space, the space before a line break and
    // the tab each end up as one space.
    const NotificationItem twoDays("notif_react_jxt", "react_1", 172800, "Come\r\nback  and \nspin\tagain");
    EXPECT_EQ(twoDays.userDataDict.at("day"), "2");
    EXPECT_EQ(twoDays.message, "Comeback and spin again");
    EXPECT_EQ(twoDays.triggerTimeSeconds, NotificationManager::CurrentUnixSeconds() + 172800);
    // One second short of a full day still counts as day 1, not 0.
    const NotificationItem almostADay("notif_react_jxt", "react_2", 86399, "x");
    EXPECT_EQ(almostADay.userDataDict.at("day"), "1");
    EXPECT_EQ(almostADay.userDataDict.keys(), (List<std::string>{"subtype", "uniqueId", "sender", "day"}));
    EXPECT_GT(almostADay.androidNotifId(), twoDays.androidNotifId());

    almostADay.Queue();
    ASSERT_EQ(platform::Notifications::current().pending.count(), 1);
    EXPECT_EQ(
        platform::Notifications::current().pending[0].get("alertLaunchImage").asString(), "jxt_notification_icon");
    EXPECT_EQ(platform::Notifications::current().pending[0].get("hasAction").asString(), "False");
}

TEST_F(NotificationBridgeTest, TokensAreMaskedInLogs)
{
    EXPECT_EQ(QorvexPushNotification::maskToken("0123456789abcdef"), "0123...cdef");
    // A token too short to show both ends becomes asterisks, here five for five characters.
    EXPECT_EQ(QorvexPushNotification::maskToken("short"), "*****");
}

TEST_F(NotificationBridgeTest, TheDeviceAnswersARegistrationInALaterFrame)
{
    platform::Notifications& device = platform::Notifications::current();
    Answer answer;
    const std::string key = QorvexCallbackHelper::AddCallbackObjectToCallbackDictionary(recordInto(answer));
    // The object's name has to match the one given to registerForPush, since the device addresses
    // its answer by object and method name.
    SceneObject::create("Answers")->addComponent<QorvexEngineCallbacks>();
    device.outcome = ServiceOutcome::Cancel;
    device.registerForPush("sender", "GCM", key, "Answers", "HandleCallbacks");
    // Nothing may arrive inside the call itself; the frames that follow deliver the answer.
    EXPECT_EQ(answer.calls, 0);
    frames(2);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.error, "\"The user declined.\"");
}

} // namespace

} // namespace casino
