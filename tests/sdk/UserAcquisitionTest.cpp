/*
 * Tests the Tracker front end, the AdjustTracker behind it and the game's own use of both. Most
 * front-end tests hand Tracker a RecordingTracker and compare the text lines it notes; the
 * attribution tests let Tracker create its own tracker and read the events that reach the
 * platform's Attribution service. Tracker keeps its state in static members, so a second
 * Initialize is refused until TearDown, and the fixture resets that state after each test. The
 * last test starts the whole game and checks which events its startup and a purchase send.
 */
#include "platform/device/Attribution.h"
#include "sdk/analytics/UAWrapper.h"
#include "sdk/engine/EnginePreferences.h"
#include "sdk/useracquisition/AdjustTracker.h"
#include "sdk/useracquisition/Tracker.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace sdk::useracquisition {

namespace {

using platform::Attribution;
using Options = InitializationOptions;

/// A tracker that records what the front end hands it.
class RecordingTracker : public TrackerBase {
public:
    void OnApplicationPaused() override { calls.push_back("paused"); }
    void OnApplicationResumed() override { calls.push_back("resumed"); }
    // Flattens an event into one line, such as "Purchase 4.99 USD @tx-1". The revenue appears only
    // with a currency, and std::to_string gives "4.990000", of which the first four characters are
    // kept. Both pointers may be null.
    bool TrackEvent(const std::string& eventName, const std::string& currencyCode, double revenue,
        const TransactionInfo* transactionInfo, const TrackerParameters* parameters) override
    {
        std::string call = eventName;
        if (!currencyCode.empty())
            call += " " + std::to_string(revenue).substr(0, 4) + " " + currencyCode;
        if (transactionInfo)
            call += " @" + transactionInfo->TransactionId;
        for (const auto& [key, value] : parameters ? *parameters : TrackerParameters())
            call += " " + key + "=" + value;
        calls.push_back(call);
        return answers;
    }
    bool InitializeInternal() override
    {
        // Set even when the answer is false, so a test can make calls fail without the tracker
        // counting as uninitialized.
        initialized = true;
        return answers;
    }

    std::vector<std::string> calls;
    // The result of every event and of initialization; set it to false to see how the front end
    // passes on a failure.
    bool answers = true;
};

class UserAcquisitionTest : public casino::SceneTest {
public:
    // The front end's state is static and would otherwise leak into the next test, whose
    // Initialize would be refused.
    ~UserAcquisitionTest() override { Tracker::resetStaticClassData(); }

    // Every event gets a different token, so a test can tell from the token alone which event was
    // sent. FirstTimeDeposit is registered by name as a custom event, the device event by its enum
    // value.
    static std::shared_ptr<Options::AdjustOptions> allTokens()
    {
        auto adjust = std::make_shared<Options::AdjustOptions>("t2hw6mx8rj3v");
        adjust->setAppOpenToken("g3y8lc");
        adjust->setRegistrationToken("x47tbe");
        adjust->setFTUECompleteToken("pz3n8d");
        adjust->setGameUpdatedToken("h5wjnr");
        adjust->setPurchaseToken("wuvmoh");
        adjust->AddCustomEvent("FirstTimeDeposit", "bnylet");
        adjust->AddEvent(TrackerEvent::AdjustDeviceTracking, "dvtrk1");
        return adjust;
    }

    // Returns the tracker so that a test can read its calls, even after TearDown. Starting already
    // records the AppOpen event, so tests of later events clear the list first.
    std::shared_ptr<RecordingTracker> startRecording(const std::string& qid = "30000000001")
    {
        auto tracker = std::make_shared<RecordingTracker>();
        Tracker::Initialize(std::make_shared<Options>(qid, "5000001", TrackerEnvironment::Sandbox), {tracker});
        return tracker;
    }

    // The current service outlives a single Tracker, so tests that index into its events clear
    // them beforehand.
    Attribution& service = Attribution::current();
};

TEST_F(UserAcquisitionTest, StartingSendsTheOpenOnceAndASecondStartIsRefused)
{
    const auto tracker = startRecording();
    EXPECT_THAT(tracker->calls, testing::ElementsAre("AppOpen UASDKVersion=2.5.6"));
    EXPECT_TRUE(Tracker::IsInitialized());

    // The refused start must leave no trace: the environment stays Sandbox and no second AppOpen
    // is recorded.
    expectError("Tracker is already initialized.");
    EXPECT_FALSE(Tracker::Initialize(Options("30000000001", "5000001", TrackerEnvironment::Production)));
    EXPECT_EQ(Tracker::initOptions()->Environment, TrackerEnvironment::Sandbox);
    EXPECT_EQ(tracker->calls.size(), 1u);

    EXPECT_TRUE(Tracker::TearDown());
    expectError("Tracker not initialized.");
    expectError("OnFTUECompleted failed.");
    // After TearDown each call reports failure, including a second TearDown.
    EXPECT_FALSE(Tracker::OnFTUECompleted());
    EXPECT_FALSE(Tracker::TearDown());
    EXPECT_FALSE(Tracker::OnApplicationPaused());
}

TEST_F(UserAcquisitionTest, OnlyElevenDigitQidsOfTheKnownRangesAreValid)
{
    for (const char* valid : {"20000000000", "30000000001", "99999999999"})
        EXPECT_TRUE(Tracker::IsValidQID(valid)) << valid;
    // The first value has eleven digits but lies outside the accepted ranges. The others fail on
    // length, letters or a sign; the last has twelve digits.
    for (const char* invalid : {"50000000001", "1234", "abc", "", "3000000000x", "-30000000001", "300000000012"})
        EXPECT_FALSE(Tracker::IsValidQID(invalid)) << invalid;

    expectError("Invalid QID: 1234.");
    // A bad QID is reported but does not stop the start: AppOpen is still sent.
    const auto tracker = startRecording("1234");
    EXPECT_TRUE(Tracker::IsInitialized());
    EXPECT_EQ(tracker->calls.size(), 1u);
}

TEST_F(UserAcquisitionTest, TheBundleVersionIsStoredAndAnUpdateIsSentOnlyWhenItChanged)
{
    EnginePreferences preferences;
    // Each start uses a fresh recorder and tears the front end down again, since a second
    // Initialize would otherwise be refused. What carries over between calls is the version stored
    // in the preferences.
    const auto startWith = [&](const std::string& version) {
        auto tracker = std::make_shared<RecordingTracker>();
        Tracker::Initialize(
            std::make_shared<Options>("30000000001", "5000001", TrackerEnvironment::Sandbox, version), {tracker});
        Tracker::TearDown();
        return tracker->calls;
    };
    // With no version stored yet, this counts as a first start and not as an update.
    EXPECT_THAT(startWith("1.2"), testing::ElementsAre("AppOpen UASDKVersion=2.5.6"));
    EXPECT_EQ(preferences.GetString(Tracker::BundleVersionKey, ""), "1.2");
    EXPECT_THAT(startWith("1.2"), testing::SizeIs(1));
    // Pretends that an older version ran last, so starting 1.2 must send GameUpdated and store 1.2
    // again.
    preferences.SetString(Tracker::BundleVersionKey, "1.1");
    EXPECT_THAT(startWith("1.2"), testing::ElementsAre("AppOpen UASDKVersion=2.5.6", "GameUpdated"));
    EXPECT_EQ(preferences.GetString(Tracker::BundleVersionKey, ""), "1.2");
}

TEST_F(UserAcquisitionTest, EventsReachEveryTrackerWithTheirParameters)
{
    const auto tracker = startRecording();
    tracker->calls.clear();
    EXPECT_TRUE(Tracker::OnLeveledUp(12));
    EXPECT_TRUE(Tracker::OnTutorialCompleted("reels"));
    // Three overloads lead to the same event: a network, a registration method and plain text. The
    // method Google is reported as "GooglePlay".
    EXPECT_TRUE(Tracker::OnRegistration(Snid::Facebook));
    EXPECT_TRUE(Tracker::OnRegistration(RegistrationMethod::Google));
    EXPECT_TRUE(Tracker::OnRegistration(std::string("Anonymous")));
    EXPECT_TRUE(Tracker::OnApplicationPaused());
    const TransactionInfo info("tx-1", "receipt", std::nullopt);
    // One purchase produces two events here, the purchase itself and then FirstTimeDeposit.
    EXPECT_TRUE(Tracker::TrackPurchase("USD", 4.99, &info));
    EXPECT_THAT(tracker->calls,
        testing::ElementsAre("LeveledUp newLevel=12", "TutorialComplete tutorialIdentifier=reels",
            "Registration registrar=Facebook", "Registration registrar=GooglePlay", "Registration registrar=Anonymous",
            "paused", "Purchase 4.99 USD @tx-1", "FirstTimeDeposit"));
    // A missing signature reads as empty text.
    EXPECT_EQ(info.ReceiptSignature, "");

    tracker->answers = false;
    expectError("OnFTUECompleted failed.");
    EXPECT_FALSE(Tracker::OnFTUECompleted());
}

TEST_F(UserAcquisitionTest, BadInputIsRefusedBeforeAnyTrackerHearsOfIt)
{
    const auto tracker = startRecording();
    tracker->calls.clear();
    expectError("Please provide valid currency and revenue.");
    // A zero revenue and an empty currency are each enough for a refusal.
    EXPECT_FALSE(Tracker::TrackPurchase("USD", 0));
    EXPECT_FALSE(Tracker::TrackPurchase("", 4.99));
    expectError("Please provide a valid event name.");
    expectError("TrackCustomEvent call failed.");
    EXPECT_FALSE(Tracker::TrackCustomEvent("", nullptr));
    expectError("Conversion to Snid failed: facebook is an invalid registration method.");
    expectError("Conversion to RegistrationMethod failed: 1 is an invalid registration method.");
    expectError("facebook is not a valid social network ID. Registration will not be tracked.");
    allowError("is an invalid registration method.");
    allowError("is not a valid social network ID.");
    allowError("SnId is null or empty.");
    // Names must match exactly: "Facebook" is known, "facebook" is not. A number such as "1" is
    // not taken for an enum value either.
    EXPECT_FALSE(Tracker::OnRegistration(std::string("facebook")));
    EXPECT_FALSE(Tracker::OnRegistration(std::string("1")));
    expectError("Conversion to Snid failed: SnId is null or empty.");
    EXPECT_FALSE(Tracker::OnRegistration(std::string()));
    EXPECT_TRUE(tracker->calls.empty());
}

TEST_F(UserAcquisitionTest, AnEventKeepsItsFirstTokenAndPredefinedNamesAreNotCustom)
{
    Options::AdjustOptions adjust("t2hw6mx8rj3v");
    adjust.setPurchaseToken("wuvmoh");
    expectError("Event tokens can only be set once.");
    adjust.setPurchaseToken("zzzzzz");
    expectError("\"Purchase\" conflicts with a predefined Tracker event.");
    adjust.AddCustomEvent("Purchase", "yyyyyy");
    EXPECT_EQ(adjust.PurchaseToken(), "wuvmoh");
    // Counts cannot be negative, so a sum of 0 means that neither refused token was written to the
    // log.
    EXPECT_EQ(timesLogged("zzzzzz") + timesLogged("yyyyyy"), 0);

    const auto copy = adjust.DeepClone();
    // The clone has its own event table, so a definition added to it must not show up in the
    // original.
    copy->AddCustomEvent("NewDeviceID", "e7vd2k");
    EXPECT_FALSE(adjust.HasEventDefinition("NewDeviceID"));
    EXPECT_TRUE(copy->HasEventDefinition("NewDeviceID"));
}

TEST_F(UserAcquisitionTest, TheAttributionTrackerSendsTokensIdsRevenueAndReceipts)
{
    service.events.clear();
    Options options("30000000001", "5000001", TrackerEnvironment::Production);
    options.Adjust = allTokens();
    // No tracker list is given, so the front end creates its own, and the AdjustTracker is found
    // at position 0 below.
    EXPECT_TRUE(Tracker::Initialize(options));
    EXPECT_TRUE(service.isEnabled);
    EXPECT_EQ(service.config.appToken, "t2hw6mx8rj3v");
    EXPECT_EQ(service.config.environment, Attribution::Environment::Production);
    EXPECT_EQ(service.sessionParameters.count(), 3);
    EXPECT_EQ(service.sessionParameters.at("QID"), "30000000001");

    const TransactionInfo info("tx-9", "receipt-9", "signature-9");
    EXPECT_TRUE(Tracker::TrackPurchase("USD", 4.99, &info));
    const auto adjust = std::dynamic_pointer_cast<AdjustTracker>(Tracker::trackers().at(0));
    expectError("GameBundleVersion was not specified in the InitializationOptions object.");
    // These options carry no bundle version, so the device event is reported as an error and not
    // sent. The three events counted next are the open, the purchase and the first deposit.
    adjust->TrackInstallDau();
    ASSERT_EQ(service.events.count(), 3);
    EXPECT_EQ(service.events[0].token, "g3y8lc");
    const Attribution::TrackedEvent& purchase = service.events[1];
    EXPECT_EQ(purchase.token, "wuvmoh");
    EXPECT_DOUBLE_EQ(purchase.revenue, 4.99);
    EXPECT_EQ(purchase.currency, "USD");
    EXPECT_THAT(purchase.parameters.keys(),
        testing::ElementsAre(
            "event_name", "game_id", "QID", "android_id", "transaction_id", "receipt_data", "receipt_signature"));
    EXPECT_EQ(purchase.parameters.at("receipt_signature"), "signature-9");
    EXPECT_EQ(service.events[2].token, "bnylet");
    // The deposit event carries no currency, so the amount of the purchase is not reported twice.
    EXPECT_EQ(service.events[2].currency, "");

    expectError("no token defined for event \"LeveledUp\".");
    expectError("OnLeveledUp call failed.");
    // LeveledUp has no token in allTokens, so the call fails before anything is sent.
    EXPECT_FALSE(Tracker::OnLeveledUp(3));
    EXPECT_TRUE(Tracker::HasEventDefinition("FirstTimeDeposit"));
    EXPECT_FALSE(Tracker::HasEventDefinition("NewDeviceID"));
    // App and event tokens must stay out of the log.
    EXPECT_EQ(timesLogged("t2hw6mx8rj3v") + timesLogged("wuvmoh"), 0);
}

TEST_F(UserAcquisitionTest, TheDeviceEventIsLookedUpUnderItsMemberName)
{
    service.events.clear();
    // The version "3.1" is what lets the device event go out; it arrives as app_version.
    Options options("30000000001", "5000001", TrackerEnvironment::Sandbox, "3.1");
    options.Adjust = allTokens();
    Tracker::Initialize(options);
    std::dynamic_pointer_cast<AdjustTracker>(Tracker::trackers().at(0))->TrackInstallDau();
    const Attribution::TrackedEvent& device = service.events.back();
    EXPECT_EQ(device.token, "dvtrk1");
    // The token was registered under AdjustDeviceTracking, while the event itself carries a
    // different, lower-case name.
    EXPECT_EQ(device.parameters.at("event_name"), "adjust_device_tracking");
    EXPECT_EQ(device.parameters.at("app_version"), "3.1");
}

TEST_F(UserAcquisitionTest, MissingTokensOrOptionsLeaveTheTrackerSilent)
{
    // Registration and Purchase are left without tokens, and both are required, so the tracker
    // must refuse to start.
    Options options("30000000001", "5000001", TrackerEnvironment::Sandbox);
    options.Adjust = std::make_shared<Options::AdjustOptions>("t2hw6mx8rj3v");
    options.Adjust->setAppOpenToken("g3y8lc");
    options.Adjust->setFTUECompleteToken("pz3n8d");
    options.Adjust->setGameUpdatedToken("h5wjnr");
    expectError("Required event Registration has not been given a specified token");
    expectError("Required event Purchase has not been given a specified token");
    expectError("Adjust failed to initialize: Not all of the required events have had their tokens defined.");
    EXPECT_FALSE(Tracker::Initialize(options));
    // The front end counts as initialized although its only tracker failed; that tracker stays in
    // the list, disabled.
    EXPECT_TRUE(Tracker::IsInitialized());
    EXPECT_FALSE(Tracker::trackers().at(0)->IsEnabled());
    expectError("TearDown unsuccessful.");
    // TearDown reports failure because of the disabled tracker, yet it clears the front end: the
    // Initialize below is accepted, not refused as a second start.
    EXPECT_FALSE(Tracker::TearDown());

    // Leaving out the Adjust options altogether is no error: the start succeeds and the tracker is
    // merely disabled.
    EXPECT_TRUE(Tracker::Initialize(Options("30000000001", "5000001", TrackerEnvironment::Sandbox)));
    EXPECT_FALSE(Tracker::trackers().at(0)->IsEnabled());
    EXPECT_FALSE(Tracker::TearDown());
}

} // namespace

} // namespace sdk::useracquisition

namespace casino {
namespace {

class GameAttributionTest : public GameTest {};

TEST_F(GameAttributionTest, StartingTheGameOpensRegistersAndReportsTheDevice)
{
    platform::Attribution& service = platform::Attribution::current();
    startToLobby();
    EXPECT_TRUE(sdk::useracquisition::Tracker::IsInitialized());
    EXPECT_EQ(service.config.appToken, "t2hw6mx8rj3v");
    // The service is not cleared first, so the checks look for tokens anywhere in the list and do
    // not rely on positions.
    List<std::string> tokens;
    for (const auto& event : service.events)
        tokens.push_back(event.token);
    // The open, the device's report, and the new player's registration.
    EXPECT_TRUE(tokens.contains("g3y8lc"));
    EXPECT_TRUE(tokens.contains("e7vd2k"));
    EXPECT_TRUE(tokens.contains("x47tbe"));
    const auto device = std::find_if(
        service.events.begin(), service.events.end(), [](const auto& event) { return event.token == "e7vd2k"; });
    // Guards the dereferences below, which would be invalid if no such event was sent.
    ASSERT_NE(device, service.events.end());
    EXPECT_EQ(device->parameters.at("os"), "Android");
    EXPECT_FALSE(device->parameters.at("QID").empty());

    UAWrapper::Instance()->TrackPurchase(4.99f, "USD", "tx-7", "receipt", "signature");
    // The first-deposit event follows the purchase, so the purchase itself is the last but one.
    EXPECT_EQ(service.events.back().token, "bnylet");
    EXPECT_EQ(service.events[service.events.count() - 2].parameters.at("transaction_id"), "tx-7");
}

} // namespace
} // namespace casino
