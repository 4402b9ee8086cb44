/*
 * Drives the analytics service through its app events with a clock, preferences and facades owned
 * by the test, then runs the whole game to see the reports reach a test server. In the unit tests
 * an event goes into the service, which may consult the stored preferences and its sampler, and
 * comes out as a line of text in a recording facade. Time moves when a test moves it, and the
 * service acts on the new time at its next call, not by itself. Building a second service over the
 * same preferences stands for a new run of the app, which is how sessions that outlive a process
 * are tested.
 */
#include "platform/base/Format.h"
#include "platform/device/Process.h"
#include "sdk/analytics/AnalyticsPackage.h"
#include "sdk/services/DeviceInfo.h"
#include "sdk/services/Packages.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

#include <map>

namespace sdk::analytics {

namespace {

using facades::Taxonomy;
using platform::formatText;
using testing::ElementsAre;
using testing::IsEmpty;

// Joins the five levels with slashes and puts "-" for one that is not set, so a report with two
// levels reads "started/cold_start/-/-/-".
std::string levels(const Taxonomy& t)
{
    std::string text;
    for (const auto* level : {&t.Kingdom, &t.Phylum, &t.Class, &t.Family, &t.Genus})
        text += (text.empty() ? "" : "/") + level->value_or("-");
    return text;
}

// A missing value is written as "null", which keeps it apart from an empty one.
std::string text(const std::optional<std::string>& value)
{
    return value.value_or("null");
}

/// Writes each report as one line, and runs success actions unless told to fail.
class RecordingTrackFacade : public facades::TrackServiceBase {
public:
    void LogCount(Text counter, int value, const Taxonomy& taxonomy, Text attribute, const Action& onSuccess) override
    {
        add("count " + text(counter) + " " + std::to_string(value) + " " + levels(taxonomy) + " " + text(attribute),
            onSuccess);
    }
    // The overload with a time adds " at " and the Unix seconds, so a test can tell a backdated
    // count from one reported as of now.
    void LogCount(Text counter, int value, const Taxonomy& taxonomy, DateTime overrideFromTime, Text attribute,
        const Action& onSuccess) override
    {
        add("count " + text(counter) + " " + std::to_string(value) + " " + levels(taxonomy) + " " + text(attribute)
                + " at " + std::to_string(overrideFromTime.unixSeconds()),
            onSuccess);
    }
    void LogLevel(Text level, const Action& onSuccess) override { add("level " + text(level), onSuccess); }
    void LogMessage(Text channel, Text status, std::optional<DateTime> clientDeviceTs, const Taxonomy& taxonomy,
        const Action& onSuccess) override
    {
        add("message " + text(channel) + " " + text(status) + " " + levels(taxonomy)
                + (clientDeviceTs ? " at " + std::to_string(clientDeviceTs->unixSeconds()) : ""),
            onSuccess);
    }
    void LogMessageClick(Text channel, Text clickType, const Taxonomy& taxonomy, const Action& onSuccess) override
    {
        add("click " + text(channel) + " " + text(clickType) + " " + levels(taxonomy), onSuccess);
    }
    void LogMessageClickSendKey(Text sendKey, Text clickType, const Action& onSuccess) override
    {
        add("clickSendKey " + text(sendKey) + " " + text(clickType), onSuccess);
    }
    void LogInstall(Text channel, const Action& onSuccess) override { add("install " + text(channel), onSuccess); }
    void LogLanguage(Text language, bool isChanged, const Taxonomy& taxonomy, const Action& onSuccess) override
    {
        add("language " + text(language) + (isChanged ? " changed " : " ") + levels(taxonomy), onSuccess);
    }
    void LogVisit(Text channel, bool isActive, const Action& onSuccess) override
    {
        // The quotes make an empty channel visible, as in "visit ''".
        add("visit '" + text(channel) + (isActive ? "' active" : "'"), onSuccess);
    }
    void LogSession(DateTime startSession, DateTime endSession, DateTime activeTime, const Taxonomy& taxonomy,
        Text attribute1, const Action& onSuccess) override
    {
        // The length is the difference of the two times in whole seconds; the fraction is cut by
        // the integer division. The active time is not written.
        add("session " + std::to_string((endSession - startSession).ticks() / TimeSpan::ticksPerSecond) + "s "
                + levels(taxonomy) + " " + text(attribute1),
            onSuccess);
    }
    void LogAssociate(Text attribute, Text value, const Taxonomy& taxonomy, const Action& onSuccess) override
    {
        add("associate " + text(attribute) + " " + text(value) + " " + levels(taxonomy), onSuccess);
    }
    void LogEconomy(double amount1, Text currency1, Text currencyFlow, double totalAmount, double amount2,
        double amount3, const Taxonomy& taxonomy, const Action& onSuccess) override
    {
        // formatText prints 1000 and 1.99 as they stand, whereas std::to_string would pad a double
        // to six decimals.
        add(formatText("economy {0} {1} {2} {3} {4} {5} ", amount1, text(currency1), text(currencyFlow), totalAmount,
                amount2, amount3)
                + levels(taxonomy),
            onSuccess);
    }
    void LogPayment(Text transactionId, Text currency1, double amount1, Text currency2, double amount2,
        const Action& onSuccess) override
    {
        add(formatText(
                "payment {0} {1} {2} {3} {4}", text(transactionId), text(currency1), amount1, text(currency2), amount2),
            onSuccess);
    }

    /// The reports so far, and forgets them.
    std::vector<std::string> take() { return std::exchange(reports, {}); }

    // Set to false to act out a failing server: the reports are still recorded, but the success
    // actions do not run.
    bool succeeds = true;
    std::vector<std::string> reports;

private:
    // The report is stored before the action runs, and the action runs inside the reporting call.
    // What the service does on success is therefore done when its own method returns.
    void add(std::string report, const Action& onSuccess)
    {
        reports.push_back(std::move(report));
        if (succeeds && onSuccess)
            onSuccess();
    }
};

// Stands in for the log facade. While it is set as the service's LogServiceWrapper, performance
// reports come here and not to the track facade.
class RecordingLogFacade : public facades::LogServiceBase {
public:
    void LogPerformance(const facades::LogPerformanceBuilder& builder) override
    {
        // The prefix comes from the flag at the moment of the call, so it shows whether the entry
        // was made between StartBatch and EndBatch.
        entries.push_back(formatText("{0}{1} {2} n={3} {4}", batching ? "batched " : "", text(builder.Category),
            builder.FrameTime, builder.NumberOfSamples, text(builder.GamePhase)));
    }
    void LogLoadTime(const facades::LogLoadTimeBuilder& builder) override
    {
        entries.push_back(formatText("{0} {1} {2}", text(builder.Category), builder.LoadTime, text(builder.GamePhase)));
    }
    void LogCrash(const facades::LogCrashBuilder& builder) override
    {
        entries.push_back(
            formatText("{0} {1} {2}", text(builder.Category), text(builder.CrashInfo), builder.SessionDuration));
    }
    void StartBatch() override { batching = true; }
    void EndBatch() override { batching = false; }

    bool batching = false;
    std::vector<std::string> entries;
};

// Preferences held in two maps, one for integers and one for texts. Long and float values are
// dropped on writing and read back as the default given. The fixture keeps one object across
// several services, which is what lets data survive a new run.
class MemoryPreferences : public IPreferences {
public:
    int GetInt(const std::string& key, int defaultVal) const override
    {
        const auto found = ints.find(key);
        return found == ints.end() ? defaultVal : found->second;
    }
    int64_t GetLong(const std::string&, int64_t defaultVal) const override { return defaultVal; }
    float GetFloat(const std::string&, float defaultVal) const override { return defaultVal; }
    std::string GetString(const std::string& key, const std::string& defaultVal) const override
    {
        const auto found = texts.find(key);
        return found == texts.end() ? defaultVal : found->second;
    }
    void SetInt(const std::string& key, int value) override { ints[key] = value; }
    void SetLong(const std::string&, int64_t) override {}
    void SetFloat(const std::string&, float) override {}
    void SetString(const std::string& key, const std::string& value) override { texts[key] = value; }
    // A key counts as present when either map has it, and DeleteKey clears it from both.
    bool HasKey(const std::string& key) const override { return ints.contains(key) || texts.contains(key); }
    void DeleteKey(const std::string& key) override
    {
        ints.erase(key);
        texts.erase(key);
    }
    void DeleteAll() override
    {
        ints.clear();
        texts.clear();
    }
    void Save() override {}

    std::map<std::string, int> ints;
    std::map<std::string, std::string> texts;
};

// Holds the time at which the running session was last known to be alive, in whole Unix seconds. A
// later run reads it to decide whether that session goes on.
constexpr const char* endKey = "Qorvex_Metrics_Analytics_previous_end_utc_timestamp_app";

// Fixes the device's answers and the clock so that the report texts can be compared whole. The
// members have initializers because the constructor already uses the facade and the preferences in
// build().
class AnalyticsTest : public casino::SceneTest {
public:
    AnalyticsTest()
    {
        // The flag is static and would reach into other tests, so the destructor clears it.
        AnalyticsService::UnitTestMode = true;
        DeviceInfo::OverrideDeviceModel = "Pixel";
        DeviceInfo::OverrideCarrierName = "Unknown";
        DeviceInfo::OverrideConnectionType = "Unknown";
        DeviceInfo::OverrideOperatingSystem = "Android 14";
        DeviceInfo::OverrideDeviceName = "desk";
        DeviceInfo::OverrideLocaleCode = "en-GB";
        DeviceInfo::OverrideAndroidId = "a1d";
        DeviceInfo::OverrideGoogleAdvertisingId = "g00";
        DeviceInfo::OverrideAreRemoteNotificationsEnabled = TriState::True;
        DeviceInfo::OverrideAreNotificationsDisplayed = TriState::Unknown;
        build();
    }

    ~AnalyticsTest() override { AnalyticsService::UnitTestMode = false; }

    /// A new service over the same preferences, as a new run of the app makes.
    void build()
    {
        package = std::make_shared<AnalyticsPackage>(
            AnalyticsSettings("app", "1.2.3", false, Environment::Production, true), track, preferences);
        service = package->Service();
        // Both functions read now when they are called, so moving the test's clock moves the
        // service's clock. They belong to the service object and must be set again for each new
        // one.
        service->UtcNowFunction = [this] { return now; };
        service->ElapsedTimeFunction = [this] { return now - DateTime(2026, 1, 1); };
    }

    // Moves the clock and nothing else: what has fallen due shows at the next call to the service.
    void pass(TimeSpan span) { now = now + span; }
    static TimeSpan minutes(double count) { return TimeSpan::fromMinutes(count); }
    static TimeSpan secs(double count) { return TimeSpan::fromSeconds(count); }

    /// Starts the service, and drops the reports of the start.
    void start()
    {
        // A failed assertion here leaves this helper but not the test that called it.
        ASSERT_TRUE(service->OnAppStarted());
        track->take();
    }

    DateTime now = DateTime(2026, 3, 1, 12, 0, 0);
    std::shared_ptr<RecordingTrackFacade> track = std::make_shared<RecordingTrackFacade>();
    std::shared_ptr<MemoryPreferences> preferences = std::make_shared<MemoryPreferences>();
    std::shared_ptr<AnalyticsPackage> package;
    std::shared_ptr<AnalyticsService> service;
};

TEST_F(AnalyticsTest, TheFirstStartBeginsAColdSessionUnderANewId)
{
    ASSERT_TRUE(service->OnAppStarted());
    const std::string id = service->SessionId().value_or("");
    // The id has the usual text form of a GUID: 36 characters, with the first dash after eight
    // digits.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id[8], '-');
    EXPECT_THAT(track->take(), ElementsAre("count session 1 started/cold_start/-/-/- " + id));
    // The package hands out the service's own hooks and sampler, not copies, so handlers can be
    // added through either.
    EXPECT_EQ(package->AnalyticsHooks(), service->AnalyticsHooks());
    EXPECT_EQ(package->AnalyticsSampler(), service->AnalyticsSampler());
}

TEST_F(AnalyticsTest, AKilledAppsSessionContinuesWithinFifteenMinutesAndIsEndedAfter)
{
    struct Case {
        TimeSpan away;
        bool continues;
    };
    // The limit itself belongs to the far side: 14 minutes 59 seconds away continues the session,
    // exactly 15 minutes ends it.
    for (const Case& c : {Case{minutes(5), true}, Case{minutes(15) - secs(1), true}, Case{minutes(15), false},
             Case{minutes(20), false}}) {
        SCOPED_TRACE(c.away.totalSeconds());
        // Clearing the preferences makes each case begin as a fresh install, with no session left
        // over from the case before.
        preferences->DeleteAll();
        build();
        start();
        const std::string killedId = *service->SessionId();
        pass(minutes(3));
        // The heart beat stores the time. After a kill this record is the one trace of when the
        // session was last alive.
        ASSERT_TRUE(service->OnHeartBeat());
        EXPECT_EQ(preferences->GetInt(endKey, 0), AnalyticsService::DateTimeToTimestampUtc(now));
        const DateTime lastSeen = now;

        // The app is killed: a new run begins.
        pass(c.away);
        build();
        ASSERT_TRUE(service->OnAppStarted());
        if (c.continues) {
            // A continued session is silent: no report, the same id, and the stored end removed
            // because the session is open again.
            EXPECT_THAT(track->take(), IsEmpty());
            EXPECT_EQ(service->SessionId(), killedId);
            EXPECT_FALSE(preferences->HasKey(endKey));
        } else {
            const std::vector<std::string> reports = track->take();
            ASSERT_EQ(reports.size(), 3u);
            // The old session is closed as of the last heart beat, not as of the new start. It ran
            // 3 minutes, so both reports say 180 whether the app was away for 15 minutes or 20.
            EXPECT_EQ(reports[0],
                "count session 180 ended/background/-/-/- " + killedId + " at "
                    + std::to_string(lastSeen.unixSeconds()));
            EXPECT_EQ(reports[1], "session 180s -/-/-/online/- " + killedId);
            EXPECT_THAT(reports[2], testing::StartsWith("count session 1 started/cold_start"));
            EXPECT_NE(service->SessionId(), killedId);
        }
    }
}

TEST_F(AnalyticsTest, ALongPauseEndsTheSessionAtThePauseAndAShortOneKeepsIt)
{
    start();
    const std::string firstId = *service->SessionId();
    ASSERT_TRUE(service->OnAppPaused());
    // The app is paused already, so the second call is refused.
    EXPECT_FALSE(service->OnAppPaused());
    pass(minutes(14));
    ASSERT_TRUE(service->OnAppResumed());
    // Coming back within the limit reports a visit and nothing else. No user has logged in here,
    // and the channel is empty.
    EXPECT_THAT(track->take(), ElementsAre("visit ''"));
    EXPECT_EQ(service->SessionId(), firstId);
    // The resume writes the record anew with the current time.
    EXPECT_EQ(preferences->GetInt(endKey, 0), AnalyticsService::DateTimeToTimestampUtc(now));
    EXPECT_FALSE(service->OnAppResumed());

    // Right after a pause the heart beat leaves the record alone; a minute later it writes it again.
    ASSERT_TRUE(service->OnAppPaused());
    // This pause comes 14 minutes after the start. The value is kept to check both the heart beats
    // and the end reported below.
    const int pausedAt = preferences->GetInt(endKey, 0);
    pass(secs(30));
    service->OnHeartBeat();
    EXPECT_EQ(preferences->GetInt(endKey, 0), pausedAt);
    pass(secs(30));
    service->OnHeartBeat();
    EXPECT_EQ(preferences->GetInt(endKey, 0), pausedAt + 60);

    // With the minute that has already passed this makes 16 minutes of pause, over the limit.
    pass(minutes(15));
    ASSERT_TRUE(service->OnAppResumed());
    const std::vector<std::string> reports = track->take();
    ASSERT_EQ(reports.size(), 3u);
    // The session ends at the pause although a heart beat has since moved the stored record on by
    // 60 seconds: 14 minutes are 840 seconds, and the time given is pausedAt.
    EXPECT_EQ(reports[0], "count session 840 ended/background/-/-/- " + firstId + " at " + std::to_string(pausedAt));
    // A session begun on a resume is a warm start; one begun by OnAppStarted, as in the tests
    // above, is a cold one.
    EXPECT_THAT(reports[2], testing::StartsWith("count session 1 started/warm_start"));
    EXPECT_NE(service->SessionId(), firstId);
}

TEST_F(AnalyticsTest, CallsOutOfOrderAreRefusedAndChangeNothing)
{
    // Expected errors are announced before the calls that log them. The heart beat and the login
    // log one when they come too early; the pause and the resume just return false.
    expectError("OnHeartBeat() has been called before OnAppStarted().");
    expectError("OnUserAuthenticated() has been called before OnAppStarted().");
    EXPECT_FALSE(service->OnHeartBeat());
    EXPECT_FALSE(service->OnAppPaused());
    EXPECT_FALSE(service->OnAppResumed());
    EXPECT_FALSE(service->OnUserAuthenticated(Snid::Anonymous));
    EXPECT_THAT(track->take(), IsEmpty());

    start();
    expectError("OnAppStarted() has been called twice.");
    EXPECT_FALSE(service->OnAppStarted());

    pass(minutes(10));
    // An orderly shutdown reports the end at once, 10 minutes or 600 seconds after the start. It
    // also removes the stored record, so the next start finds no session to continue or close.
    ASSERT_TRUE(service->OnAppShutdown());
    EXPECT_THAT(track->take(),
        ElementsAre(testing::StartsWith("count session 600 ended/cold_close"),
            testing::StartsWith("session 600s -/-/-/online/-")));
    // Outside a session the id is this fixed text, not an empty value.
    EXPECT_EQ(service->SessionId(), "##ERROR##");
    EXPECT_FALSE(preferences->HasKey(endKey));
    // The refusal of a second start holds within one session; after a shutdown the service can be
    // started again.
    EXPECT_TRUE(service->OnAppStarted());
}

TEST_F(AnalyticsTest, TheFirstLoginOfAnInstallReportsTheDeviceAndLaterRunsOnlyWhatIsDue)
{
    start();
    ASSERT_TRUE(service->OnUserAuthenticated(Snid::Facebook));
    const std::string id = *service->SessionId();
    // Nothing is stored yet, so the whole set of nine reports goes out. The values are those fixed
    // in the fixture, except for the screen details, which it does not set and which are matched
    // by their beginning.
    EXPECT_THAT(track->take(),
        ElementsAre("install Facebook", "visit 'Facebook'", "language en-GB os_locale/-/-/-/-",
            "count sku 1 1.2.3/Android 14/Pixel/Unknown/Unknown null",
            "count notification 1 game/push_notif/all/enabled/unknown " + id,
            "associate unique_device_identifier a1d false/0.0.2/Production/Android_id/Client",
            "associate unique_device_identifier g00 false/0.0.2/Production/Google_aid/Client",
            testing::StartsWith("associate screen_details  -/-/"), "count device_name 1 -/-/-/-/desk null"));
    expectError("OnUserAuthenticated() has been called twice.");
    EXPECT_FALSE(service->OnUserAuthenticated(Snid::Facebook));

    // Three days later: nothing stored is due again.
    pass(TimeSpan::fromDays(3));
    // The new service shares the old preferences, so it knows which reports have been made.
    // start() also throws away the reports about the session that has run out in the meantime.
    build();
    start();
    ASSERT_TRUE(service->OnUserAuthenticated(Snid::Facebook));
    std::vector<std::string> reports = track->take();
    // Of the nine, the install, the locale and the notifications are left out, which leaves six.
    EXPECT_EQ(reports.size(), 6u);
    EXPECT_EQ(reports[0], "visit 'Facebook'");
    EXPECT_THAT(reports[1], testing::StartsWith("count sku"));

    // Seven days after the last report, the locale and the notifications are due; a failed report is tried again.
    pass(TimeSpan::fromDays(4));
    // 3 + 4 makes seven days, so the locale and the notifications join the six again for a total
    // of eight. The install is not repeated.
    build();
    start();
    // Has to come after start() and before the login, so that the login's reports are the ones to
    // fail.
    track->succeeds = false;
    ASSERT_TRUE(service->OnUserAuthenticated(Snid::Facebook));
    EXPECT_EQ(track->take().size(), 8u);
    build();
    start();
    service->OnUserAuthenticated(Snid::Facebook);
    // No time has passed since the failed login. Had it been noted as done, this run would send
    // six reports; eight shows that the date is stored by the success action.
    EXPECT_EQ(track->take().size(), 8u);
}

TEST_F(AnalyticsTest, ARenewedSessionEndsTheOldOneAndStartsAWarmOne)
{
    start();
    // Renewal needs a login first, not just a started service.
    expectError("OnRenewSession() has been called without calling OnUserAuthenticated() first.");
    EXPECT_FALSE(service->OnRenewSession(true));
    service->OnUserAuthenticated(Snid::Anonymous);
    track->take();
    pass(minutes(10));
    ASSERT_TRUE(service->OnRenewSession(true));
    const std::vector<std::string> reports = track->take();
    // A renewal is an end and a start in one call: the count and the session report of the old
    // session, then the count of the new one. No time limit is involved.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_THAT(reports[0], testing::StartsWith("count session 600 ended/cold_close"));
    EXPECT_THAT(reports[1], testing::StartsWith("session 600s -/-/-/online/-"));
    EXPECT_THAT(reports[2], testing::StartsWith("count session 1 started/warm_start"));
    // The stored start time moves to the renewal, so the length of the new session is measured
    // from there.
    EXPECT_EQ(preferences->GetInt("Qorvex_Metrics_Analytics_previous_start_utc_timestamp_app", 0),
        AnalyticsService::DateTimeToTimestampUtc(now));

    // Index 1 is the session report that follows the count of the end. The renewed session is
    // reported as offline, where the one before it was online.
    ASSERT_TRUE(service->OnAppShutdown());
    EXPECT_THAT(track->take()[1], testing::HasSubstr("offline"));
}

TEST_F(AnalyticsTest, FramesFallIntoWholeMillisecondBucketsBelowEachFrameRate)
{
    start();
    service->AnalyticsSampler()->setDefaultTrackAll(true);
    // A time is rounded up to a whole millisecond unless that would carry it over the limit of a
    // frame rate. 1000 / 60 is 16.67, so 16.5 stays in bucket 16 while 16.7 goes to 17; 33.2 and
    // 33.4 lie on either side of 33.33 in the same way, and 66.6 and 66.7 around 66.67. Times
    // beyond the range are kept in the last bucket, 249.
    const std::pair<double, int> cases[] = {{0, 0}, {16.5, 16}, {16.7, 17}, {1000.0 / 60, 17}, {33.2, 33}, {33.4, 34},
        {66.6, 66}, {66.7, 67}, {249.2, 249}, {300, 249}};
    for (const auto& [frame, bucket] : cases) {
        // Emptied for each case so that the count of 1 can come from this frame alone.
        service->TotalFrameTimes.clear();
        ASSERT_TRUE(service->DoTrackFrameTime(GamePhase::InGame, frame));
        // Histograms are kept by phase and subphase; a frame reported without a subphase goes
        // under the empty one.
        const auto& buckets = service->TotalFrameTimes.at({GamePhase::InGame, ""}).Buckets;
        EXPECT_EQ(buckets[bucket], 1) << frame;
    }
    // Zero is a valid time and falls into bucket 0; below it the call is refused.
    expectError("Passed frame time is negative.");
    EXPECT_FALSE(service->DoTrackFrameTime(GamePhase::InGame, -1));
}

TEST_F(AnalyticsTest, FrameTimesAreSummarisedAtIntervalsThatDouble)
{
    start();
    // Nine frames in bucket 10 and one of 49.6 ms in bucket 50, over a minute.
    for (int i = 0; i < 9; ++i)
        service->DoTrackFrameTime(GamePhase::InMainMenu, "Lobby", 9.5);
    // The minute is up here, but the summary is made by the next tracked frame, which is itself
    // counted: hence ten samples.
    pass(secs(60));
    service->DoTrackFrameTime(GamePhase::InMainMenu, "Lobby", 49.6);
    // The average is (9 * 9.5 + 49.6) / 10 = 13.51, reported as 14. With ten samples even p99
    // still falls among the nine fast frames, and just p100 shows the slow one.
    EXPECT_THAT(track->take(),
        ElementsAre("count performance 14 fps/InMainMenu-Lobby/average/10/- null",
            "count performance 10 fps_p50/InMainMenu-Lobby/p50/10/- null",
            "count performance 10 fps_p90/InMainMenu-Lobby/p90/10/- null",
            "count performance 10 fps_p95/InMainMenu-Lobby/p95/10/- null",
            "count performance 10 fps_p99/InMainMenu-Lobby/p99/10/- null",
            "count performance 50 fps_p100/InMainMenu-Lobby/p100/10/- null"));

    // The next report waits twice as long, and goes through the log facade when there is one.
    const auto log = std::make_shared<RecordingLogFacade>();
    service->LogServiceWrapper = log;
    // One second short of the doubled interval of 120, so this frame is stored without a report.
    pass(secs(119));
    service->DoTrackFrameTime(GamePhase::InGame, 20.3);
    EXPECT_THAT(log->entries, IsEmpty());
    pass(secs(1));
    service->DoTrackFrameTime(GamePhase::InGame, 20.3);
    // Two samples in one phase show that the first report emptied the histograms. The average and
    // the lower percentiles give 21, as 20.3 is rounded up; p100 is the longest frame rounded to
    // the nearest, which gives 20 here and gave 50 for 49.6 above.
    EXPECT_THAT(log->entries,
        ElementsAre("batched fps_average 21 n=2 InGame", "batched fps_p50 21 n=2 InGame",
            "batched fps_p90 21 n=2 InGame", "batched fps_p95 21 n=2 InGame", "batched fps_p99 21 n=2 InGame",
            "batched fps_p100 20 n=2 InGame"));
    // The batch has been closed again, and the track facade gets no second copy of the figures.
    EXPECT_FALSE(log->batching);
    EXPECT_THAT(track->take(), IsEmpty());
}

TEST_F(AnalyticsTest, AFullBucketHalvesItsHistogram)
{
    start();
    // 65535 is the most that 16 bits can hold. The clock stands still meanwhile, so no summary
    // empties the histogram.
    for (int i = 0; i < 65535; ++i)
        service->DoTrackFrameTime(GamePhase::InGame, 5);
    // One frame more finds the bucket full: 65535 is halved to 32767, and the new frame makes it
    // 32768. Without the halving the count would wrap round to zero in 16 bits.
    service->DoTrackFrameTime(GamePhase::InGame, 5);
    EXPECT_EQ(service->TotalFrameTimes.at({GamePhase::InGame, ""}).Buckets[5], 32768);
}

TEST_F(AnalyticsTest, LoadTimeCountsOnlyTheUnpausedTimeBeforeTheAppIsInteractive)
{
    start();
    // 4 seconds before the pause and 3 after it make the 7 that are reported; the 2 minutes in
    // between are left out.
    pass(secs(4));
    service->OnAppPaused();
    pass(minutes(2));
    service->OnAppResumed();
    pass(secs(3));
    // Drops the visit that the resume reported.
    track->take();
    ASSERT_TRUE(service->OnStartInteractive());
    EXPECT_THAT(
        track->take(), ElementsAre("count performance 7 load_time/load_screen/total_time/cold_boot/1.2.3 null"));
    expectError("OnStartInteractive() has been called twice.");
    EXPECT_FALSE(service->OnStartInteractive("again"));

    const auto log = std::make_shared<RecordingLogFacade>();
    service->LogServiceWrapper = log;
    // Leaving the interactive state starts a new measurement, which the next OnStartInteractive
    // ends. It is reported as a phase transition and not as a load of the app.
    ASSERT_TRUE(service->OnStopInteractive());
    pass(TimeSpan::fromMilliseconds(2500));
    ASSERT_TRUE(service->OnStartInteractive("lobby"));
    // The log facade receives the seconds with their fraction, 2.5, while the count above carried
    // a whole number.
    EXPECT_THAT(log->entries, ElementsAre("phase_transition 2.5 InGame-lobby"));
    expectError("OnStopInteractive() has been called, but OnStartInteractive() was not called.");
    // This call is in order, since the lobby was interactive; the one after it is refused.
    service->OnStopInteractive();
    EXPECT_FALSE(service->OnStopInteractive());
}

TEST_F(AnalyticsTest, RecordedEventsFallIntoLogarithmicBucketsAndAreSummarised)
{
    start();
    EXPECT_EQ(service->RecordedEventBucketSize(), 28);
    // The cases fit buckets whose lower bounds grow by a factor of 1.5. 1.5^11 is about 86 and
    // 1.5^12 about 130, so 100 falls into bucket 11. Durations under 1 go to bucket 0, and 90000,
    // which lies past 1.5^28, is held in the last bucket, 27.
    const std::pair<double, int> cases[] = {{0.5, 0}, {1, 0}, {1.4, 0}, {1.6, 1}, {100, 11}, {1000, 17}, {90000, 27}};
    for (const auto& [duration, bucket] : cases) {
        double clamped = 0;
        EXPECT_EQ(service->GetRecordedEventBucketIndex(duration, clamped), bucket) << duration;
    }

    // Nine events of 10 and one of 1000 average (90 + 1000) / 10 = 109. The summary waits for a
    // minute and the next event, as with frames, but the percentiles fall differently: with ten
    // samples p90 is already the long event.
    for (int i = 0; i < 9; ++i)
        service->OnRecordedEvent("spin", 10);
    pass(secs(60));
    service->OnRecordedEvent("spin", 1000);
    EXPECT_THAT(track->take(),
        ElementsAre("count performance 109 event_spin/InGame/average/10/- null",
            "count performance 10 event_spin/InGame/p50/10/- null",
            "count performance 1000 event_spin/InGame/p90/10/- null",
            "count performance 1000 event_spin/InGame/p95/10/- null",
            "count performance 1000 event_spin/InGame/p99/10/- null",
            "count performance 1000 event_spin/InGame/p100/10/- null"));
}

TEST_F(AnalyticsTest, ABegunEventIsEndedOnceOrDiscardedAfterFiveMinutes)
{
    start();
    // Filled by both handlers, so the final comparison also fixes the order in which the events
    // were heard.
    std::vector<std::string> seen;
    service->AnalyticsHooks()->addRecordedEvent(
        makeHandler<RecordedEventArgs>([&](AnalyticsServiceBase*, RecordedEventArgs& args) {
            seen.push_back(formatText("{0} {1}", *args.EventName, args.Duration));
        }));
    service->AnalyticsHooks()->addDiscardedRecordedEvent(
        makeHandler<DiscardedRecordedEventArgs>([&](AnalyticsServiceBase*, DiscardedRecordedEventArgs& args) {
            seen.push_back(formatText("discarded {0} {1} {2}", *args.EventName, args.Duration, args.Discarded));
        }));

    RecordedEventId load, stale, young;
    ASSERT_TRUE(service->BeginRecordedEvent("load", load));
    pass(TimeSpan::fromMilliseconds(250));
    ASSERT_TRUE(service->EndRecordedEvent(load));
    expectError("Analytics Core service: EndRecordedEvent('unknown')");
    // Ending an event forgets its id, so a second end finds nothing, and the error can name it
    // just as 'unknown'.
    EXPECT_FALSE(service->EndRecordedEvent(load));

    ASSERT_TRUE(service->BeginRecordedEvent("stale", stale));
    pass(secs(1));
    ASSERT_TRUE(service->BeginRecordedEvent("young", young));
    // The stale event is now exactly five minutes old and the young one a second less, which puts
    // the limit between them.
    pass(minutes(5) - secs(1));
    // Old events are cleared out on the heart beat. The hook is told of the discarded one with a
    // duration of -1, since no end was measured.
    service->OnHeartBeat();
    EXPECT_THAT(seen, ElementsAre("load 250", "discarded stale -1 True"));
    EXPECT_TRUE(service->EndRecordedEvent(young));

    expectError("EventName can't be null or empty.");
    // Starts with a number of its own to show that a refused begin overwrites it with the invalid
    // id, so a caller cannot go on with an old one.
    RecordedEventId refused{7};
    EXPECT_FALSE(service->BeginRecordedEvent("", refused));
    EXPECT_EQ(refused.Id, RecordedEventId::InvalidEventId);
    // The order of ids allows for the counter wrapping round: 4294967295 is the last 32-bit
    // number, and the 1 that comes after the wrap counts as later.
    EXPECT_TRUE(RecordedEventId{4294967295u} < RecordedEventId{1});
}

TEST_F(AnalyticsTest, PurchasesAreCheckedAndReportTheCurrencyBoughtFirst)
{
    start();
    const auto transaction = std::make_shared<TransactionInfo>("T-1", "receipt", "sig");
    // The check looks for three capital letters. BTC passes although it is no ISO 4217 code, while
    // lower case, two letters, an empty text and a missing value do not.
    EXPECT_TRUE(service->CheckCurrency("USD"));
    EXPECT_TRUE(service->CheckCurrency("BTC"));
    for (const char* refused : {"usd", "US", ""})
        EXPECT_FALSE(service->CheckCurrency(refused)) << refused;
    EXPECT_FALSE(service->CheckCurrency(std::nullopt));

    // The arguments give the real money first and the game currency second; the report has them
    // the other way round.
    ASSERT_TRUE(service->OnSuccessfulPurchase(transaction, "EUR", 1.99, "coins", 1000));
    EXPECT_THAT(track->take(), ElementsAre("payment T-1 coins 1000 EUR 1.99"));

    // From here on one argument at a time is wrong. Each call is refused with the message for that
    // argument, and the check at the end shows that nothing was sent.
    expectError("Local currency price '0' must be strictly positive.");
    EXPECT_FALSE(service->OnSuccessfulPurchase(transaction, "EUR", 0, "coins", 1000));
    expectError("Amount of game currency '-5' must be strictly positive.");
    EXPECT_FALSE(service->OnSuccessfulPurchase(transaction, "EUR", 1.99, "coins", -5));
    expectError("Currency 'eur' is not correct during OnSuccessfulPurchase() call.");
    EXPECT_FALSE(service->OnSuccessfulPurchase(transaction, "eur", 1.99, "coins", 1));
    expectError("Transaction info or transaction Id has not been set during OnSuccessfulPurchase() call.");
    EXPECT_FALSE(service->OnSuccessfulPurchase(nullptr, "EUR", 1.99, "coins", 1));
    EXPECT_THAT(track->take(), IsEmpty());
}

TEST_F(AnalyticsTest, EconomyActionsSplitTheirCategoryAndTruncateTheirAmounts)
{
    start();
    // The category is split at the slashes and its parts are trimmed. The feature keeps its @ and
    // goes into the fifth level, so this one reads slots/bet/max/-/@turbo.
    ASSERT_TRUE(service->OnGameEconomyAction("coins", "  slots/bet /max@turbo ", GameEconomy::Paid, -5.7, 100.9));
    // A blank part in the middle is reported as "-" and keeps its place, so max stays on the third
    // level.
    ASSERT_TRUE(service->OnGameEconomyAction("coins", "slots/ /max", GameEconomy::Free, 12.9, 5));
    // The last argument is the paid share. 30.5 is cut to 30, and the free rest, 100 - 30.5 =
    // 69.5, to 69; the shares are cut one by one and so need not add up to the total.
    ASSERT_TRUE(service->OnGameEconomyAction("coins", "slots", GameEconomy::MixedSpend, 100, 0, 30.5));
    EXPECT_THAT(track->take(),
        ElementsAre("economy -5 coins paid_spend 100 -5 0 slots/bet/max/-/@turbo",
            "economy 12 coins free_credit 5 0 12 slots/-/max/-/-",
            "economy 100 coins mixed_spend 0 30 69 slots/-/-/-/-"));

    // A blank top category is refused, although a blank part further down is accepted above.
    const std::pair<const char*, const char*> refusals[] = {
        {"@turbo", "Category should be set, even if there is an @feature name."},
        {"a@b@c", "Category can contain only at most one '@featureName'."},
        {"slots\\bet", "Category should be using '/' and not '\\'."},
        {" /bet", "Non empty top category should be provided."},
    };
    for (const auto& [category, error] : refusals) {
        expectError(error);
        EXPECT_FALSE(service->OnGameEconomyAction("coins", category, GameEconomy::Free, 1, 1)) << category;
    }
    // The paid share has to be given for a mixed spend and must be absent for the other kinds.
    expectError("paidAmountIfMixed should be set for GameEconomy.MixedSpend.");
    EXPECT_FALSE(service->OnGameEconomyAction("coins", "slots", GameEconomy::MixedSpend, 1, 1));
    expectError("paidAmountIfMixed can only be set for GameEconomy.MixedSpend.");
    EXPECT_FALSE(service->OnGameEconomyAction("coins", "slots", GameEconomy::Paid, 1, 1, 1));
    EXPECT_THAT(track->take(), IsEmpty());
}

TEST_F(AnalyticsTest, GameEventsReachTheTrackFacadeUnlessTheSamplerDeclines)
{
    start();
    const std::string id = *service->SessionId();
    // " a " is trimmed; the empty and the missing parameter are both reported as "-".
    const auto parameters = std::make_shared<std::vector<std::optional<std::string>>>(
        std::vector<std::optional<std::string>>{" a ", "", std::nullopt});
    service->OnGameAction("spin", parameters);
    service->OnLevelUp("7");
    service->OnFtueCompleted();
    service->OnTutorialCompleted("reels");
    service->OnUserRegistered(Snid::Facebook);
    service->OnPushNotificationClicked("key9");
    // The delivery time has to lie after the present. One second ahead passes here, and the
    // present moment itself is refused further down.
    service->OnLocalNotificationScheduled("daily", "n1", now + secs(1));
    service->OnLocalNotificationCanceled("daily", "n1");
    service->OnLocalNotificationClicked("daily", "n1");
    EXPECT_THAT(track->take(),
        ElementsAre("count game_actions 1 spin/a/-/-/- " + id, "level 7", "count game_actions 1 -/-/-/-/- FTUEComplete",
            "count game_actions 1 reels/-/-/-/- TutorialComplete", "count game_actions 1 Facebook/-/-/-/- Registration",
            "clickSendKey key9 click",
            "message local_notif c:scheduled game_client/-/-/daily|n1/- at "
                + std::to_string((now + secs(1)).unixSeconds()),
            "message local_notif d:canceled game_client/-/-/daily|n1/-",
            "click local_notif click game_client/-/-/daily|n1/-"));

    expectError("OnLocalNotificationScheduled() has been called with a deliveryTime not in the future or not UTC.");
    EXPECT_FALSE(service->OnLocalNotificationScheduled("daily", "n2", now));

    // A sampler that declines one template, and a level-up: the hooks still hear of them.
    int levelUps = 0;
    // Added after the level-up to 7, so the count of 1 further down belongs to level 8 alone.
    service->AnalyticsHooks()->addLevelUp(
        makeHandler<LevelUpEventArgs>([&](AnalyticsServiceBase*, LevelUpEventArgs&) { ++levelUps; }));
    service->AnalyticsSampler()->addLocalNotification(makeHandler<LocalNotificationSamplerEventArgs>(
        [](AnalyticsServiceBase*, LocalNotificationSamplerEventArgs& args) {
            args.Tracked = args.TemplateName != "quiet";
        }));
    // Kept in a variable because removal needs the same handler that was added.
    const auto declineAll = makeHandler<LevelUpSamplerEventArgs>(
        [](AnalyticsServiceBase*, LevelUpSamplerEventArgs& args) { args.Tracked = false; });
    service->AnalyticsSampler()->addLevelUp(declineAll);
    // A declined report is no failure: the method still returns true.
    EXPECT_TRUE(service->OnLevelUp("8"));
    EXPECT_TRUE(service->OnLocalNotificationClicked("quiet", "n3"));
    EXPECT_TRUE(service->OnLocalNotificationClicked("loud", "n4"));
    EXPECT_THAT(track->take(), ElementsAre("click local_notif click game_client/-/-/loud|n4/-"));
    EXPECT_EQ(levelUps, 1);

    // A handler added twice and taken off once still runs once.
    service->AnalyticsSampler()->addLevelUp(declineAll);
    service->AnalyticsSampler()->removeLevelUp(declineAll);
    // Sampler handlers run in the order they were added and share one Tracked value, so the last
    // has the final word. The declining handler is still there, yet level 9 is reported.
    service->AnalyticsSampler()->addLevelUp(makeHandler<LevelUpSamplerEventArgs>(
        [](AnalyticsServiceBase*, LevelUpSamplerEventArgs& args) { args.Tracked = true; }));
    service->OnLevelUp("9");
    EXPECT_THAT(track->take(), ElementsAre("level 9"));
}

TEST_F(AnalyticsTest, ACrashIsReportedEvenBeforeTheStart)
{
    // With no message and no session the crash is still sent, as "None" and with a length of 0
    // seconds.
    ASSERT_TRUE(service->OnCrash(std::nullopt));
    EXPECT_THAT(track->take(), ElementsAre("count performance 0 error/-/-/-/1.2.3 None"));

    start();
    const auto log = std::make_shared<RecordingLogFacade>();
    service->LogServiceWrapper = log;
    pass(secs(42));
    ASSERT_TRUE(service->OnCrash("boom"));
    EXPECT_THAT(log->entries, ElementsAre("crash boom 42"));
    // The crash also stores the time, as a heart beat does, so the next run knows when the session
    // was last alive.
    EXPECT_EQ(preferences->GetInt(endKey, 0), AnalyticsService::DateTimeToTimestampUtc(now));
}

} // namespace

} // namespace sdk::analytics

namespace casino {

namespace {

// Plays the whole game against the test server. Both helpers read what the server has received
// since the test began, so their counts grow across a restart and a pause.
class AnalyticsGameTest : public GameTest {
public:
    // Searches the full text of each call, so the pattern may match a member's name, its value or
    // both.
    std::vector<platform::DataNode> tracked(const std::string& text)
    {
        std::vector<platform::DataNode> found;
        for (const auto& call : server.received("track")) {
            if (call.toText().find(text) != std::string::npos)
                found.push_back(call);
        }
        return found;
    }

    std::vector<std::string> metricsLogged()
    {
        std::vector<std::string> names;
        for (const auto& entry : server.received("log")) {
            // Entries that are not metrics are passed over; the names keep the order of arrival.
            if (entry.isObject() && entry.has("metric"))
                names.push_back(entry["metric"].asString());
        }
        return names;
    }
};

TEST_F(AnalyticsGameTest, OffByDefaultTheGameBuildsNoAnalytics)
{
    startToLobby();
    // Leaves time for reports to be sent, so that the empty result below means something.
    seconds(6);
    EXPECT_FALSE(sdk::Packages::Analytics);
    EXPECT_EQ(sdk::DeviceInfo::CarrierName(), "Unknown");
    EXPECT_THAT(tracked("cold_start"), testing::IsEmpty());
}

TEST_F(AnalyticsGameTest, OnEveryRunTheSessionLoadTimeAndFrameTimesReachTheServer)
{
    // Set before the start. This is the one difference in set-up from the test above, and with it
    // the analytics package is built.
    server.overrideTables(platform::DataNode::parse(R"({"live_data": {"MOBILE_PERF_PERCENT": 100}})"));
    startToLobby();
    ASSERT_TRUE(sdk::Packages::Analytics);
    seconds(6);
    EXPECT_EQ(tracked("cold_start").size(), 1u);
    EXPECT_EQ(tracked(R"("counter":"device_name")").size(), 1u);
    EXPECT_THAT(metricsLogged(), testing::Contains("analytics_load_time"));

    // The heap is reported in megabytes, where the allocator says how much is in use.
    const double memory = sdk::DeviceInfo::CurrentMemoryMB();
    // Zero means that the allocator gives no figure, and then there is no lower bound to check.
    if (platform::Process::usedHeapBytes() != 0)
        EXPECT_GT(memory, 1);
    // 65536 megabytes are 64 gigabytes; a heap reported in bytes by mistake would be far above
    // that.
    EXPECT_LT(memory, 64 * 1024);

    // Lets at least one summary interval of a minute pass.
    seconds(60);
    const std::vector<std::string> metrics = metricsLogged();
    // A summary consists of six metrics, the average and five percentiles, so a number that six
    // does not divide would mean a summary was sent in part.
    EXPECT_EQ(std::count(metrics.begin(), metrics.end(), "analytics_performance") % 6, 0);
    EXPECT_GE(std::count(metrics.begin(), metrics.end(), "analytics_performance"), 6);
    bool lobbyFrames = false;
    for (const auto& entry : server.received("log"))
        lobbyFrames |= entry.toText().find("InMainMenu-Lobby targetFPS=") != std::string::npos;
    EXPECT_TRUE(lobbyFrames);

    // A new run continues the session that the last one left less than fifteen minutes ago.
    restart();
    seconds(6);
    // Still one cold start in total, because the continued session reports none. The device name
    // is sent at each login, so its count goes up to two.
    EXPECT_EQ(tracked("cold_start").size(), 1u);
    EXPECT_EQ(tracked(R"("counter":"device_name")").size(), 2u);

    // A long pause ends the session in the background and a warm one begins.
    engine().setPaused(true);
    // The clock moves while the engine is paused. Twenty minutes are over the limit of fifteen, so
    // the resume closes the old session and opens another.
    clock.advance(20 * 60);
    engine().setPaused(false);
    seconds(6);
    EXPECT_EQ(tracked("background").size(), 1u);
    EXPECT_EQ(tracked("warm_start").size(), 1u);
}

} // namespace

} // namespace casino
