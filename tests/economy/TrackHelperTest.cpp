/*
 * Sends counts through TrackHelper into a fake remote service and compares the recorded JSON text
 * with what each call should produce. The fixture prepares the state a count draws on: an
 * initialized configuration singleton, a player registered with it and, where a test asks for it,
 * a logged-in SDK session. The tests call one of the static log methods and then read the newest
 * recorded entry through lastCount. Because the configuration and the TrackHelper settings outlive
 * a fixture, whatever a test changes there has to be put back.
 */
#include "economy/tracking/TrackHelper.h"
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyLog.h"
#include "economy/core/JsonText.h"
#include "economy/model/EconomyPlayer.h"
#include "services/identity/QdkManager.h"
#include "tests/economy/FakeRemoteService.h"
#include "tests/support/SceneTest.h"

#include <stdexcept>

namespace economy {
namespace {

/// An engine of its own, so that the SDK's session of one test is not left for the next.
class TrackHelperTest : public casino::SceneTest {
public:
    // Declared before the fake, so it is constructed before the fake is installed and destroyed
    // after the fixture has dropped its pointers.
    RemoteServiceReset reset;
    std::shared_ptr<FakeRemoteService> service = FakeRemoteService::install();
    std::shared_ptr<EconomyPlayer> player = std::make_shared<EconomyPlayer>();

    TrackHelperTest()
    {
        EconomyLog::EnableLogging();
        // The 77 and 3 come back in the expected counts: 77 as overrideAppId, 3 as clientId, and
        // both again as taxonomy levels.
        EconomyConfiguration::GetInstance().Initialize("1.0", 77, 3, PurchaseProcessingMode::Simulated, "key");
        player->SetQid(std::string("q-42"));
        // Differs on purpose from the session's Anonymous, so the expected overrideSnid shows
        // which of the two sources was used.
        player->SetSnid(Snid::Qorvex);
        EconomyConfiguration::GetInstance().SetEconomyPlayer(player);
    }

    // Kept out of the constructor because the last test needs a count made while no session
    // exists.
    static void logIn()
    {
        casino::QdkManager::Instance()->setQsession(
            std::make_shared<sdk::ServiceSession>("pw", sdk::Qid("q-42"), sdk::Snid::Anonymous, sdk::Snuid("u-1")));
    }

    ~TrackHelperTest() override
    {
        EconomyLog::DisableLogging();
        EconomyConfiguration::GetInstance().SetTestEnvironment(TestEnvironment::None);
        EconomyConfiguration::GetInstance().SetEconomyPlayer(nullptr);
        EconomyConfiguration::GetInstance().OnDestroy();
    }

    /// The last count, without its time, which the test cannot know.
    std::string lastCount()
    {
        // Avoids calling back() on an empty container; a test that searches for an expected
        // fragment then fails with a readable value.
        if (service->counts.empty())
            return "none";
        // Going through text gives a separate map, so removing the time does not alter the entry
        // the fake recorded.
        JsonMap count = JsonText::ReadMap(JsonText::Write(service->counts.back()));
        EXPECT_TRUE(count->contains("clientDeviceTs"));
        count->remove("clientDeviceTs");
        return JsonText::Write(count);
    }
};

// The game's 77 and 3 take the first free taxonomy levels. A startup failure fills kingdom, phylum
// and class, so they land in family and genus; clearing data fills the kingdom alone, so they
// become phylum and class.
TEST_F(TrackHelperTest, ACountCarriesItsTaxonomyTheGameAndThePlayer)
{
    logIn();
    const std::string snid = std::to_string(static_cast<int>(sdk::Snid::Anonymous));
    TrackHelper::LogStartupFailure("50");
    // The whole text is compared, so key order and the sample rate are fixed too: 0.01 here, 1 for
    // cleared data.
    EXPECT_EQ(lastCount(),
        R"({"value":1,"sampleRate":0.01,"kingdom":"startup","phylum":"failure","class":"50","family":"77","genus":"3",)"
        R"("counter":"economyEvent","overrideSnid":)"
            + snid + R"(,"qid":"q-42","overrideAppId":"77","clientId":"3"})");

    TrackHelper::LogClearData();
    EXPECT_EQ(lastCount(),
        R"({"value":1,"sampleRate":1,"kingdom":"clearData","phylum":"77","class":"3","counter":"economyExceptions",)"
        R"("overrideSnid":)"
            + snid + R"(,"qid":"q-42","overrideAppId":"77","clientId":"3"})");

    TrackHelper::LogRealMoneyPurchaseSuccess();
    EXPECT_NE(
        lastCount().find(R"("kingdom":"realMoneyPurchase","phylum":"success","class":"77","family":"3","counter")"),
        std::string::npos);

    // Of the levels passed, k alone survives: 77 and 3 follow it directly and then comes the
    // counter, so "dropped" takes no level.
    TrackHelper::LogCount("economyEvent", "k", "", "dropped", 1);
    EXPECT_NE(lastCount().find(R"("kingdom":"k","phylum":"77","class":"3","counter")"), std::string::npos);
}

TEST_F(TrackHelperTest, TheTestEnvironmentsOfTheHybridGatewayCountUnderTheTestApp)
{
    struct Case {
        TestEnvironment environment;
        std::string appId;
    };
    TrackHelper::SetTestAppId("5150");
    for (const Case& c : {Case{TestEnvironment::Smoke, "5150"}, Case{TestEnvironment::StagingHybrid, "5150"},
             Case{TestEnvironment::Staging, "77"}, Case{TestEnvironment::None, "77"}}) {
        EconomyConfiguration::GetInstance().SetTestEnvironment(c.environment);
        TrackHelper::LogStartupSuccess();
        // The closing quote is part of the search, so 77 cannot match a longer id that begins with
        // 77.
        EXPECT_NE(lastCount().find(R"("overrideAppId":")" + c.appId + "\""), std::string::npos) << c.appId;
    }
    // The test app id is static state that the fixture's destructor does not touch, so it must be
    // set again here or 5150 would leak into later tests.
    TrackHelper::SetTestAppId("100000");
}

TEST_F(TrackHelperTest, AVirtualTransactionCountsItsKindAndAnUnknownOneAsGeneral)
{
    TrackHelper::LogVirtualTransactionInitiated(VirtualTransactionType::Exchange);
    EXPECT_NE(lastCount().find(R"("phylum":"initiated","class":"Exchange")"), std::string::npos);
    TrackHelper::LogVirtualTransactionInitiated(static_cast<VirtualTransactionType>(42));
    EXPECT_NE(lastCount().find(R"("phylum":"initiated","class":"General")"), std::string::npos);
}

TEST_F(TrackHelperTest, PlayersOfTheBrvNetworkAreNeverCounted)
{
    // The configuration holds this same player object, so the change reaches TrackHelper without
    // registering it again.
    player->SetSnid(Snid::Brv);
    TrackHelper::LogRealMoneyPurchaseInitiated();
    EXPECT_TRUE(service->counts.empty());
}

/// Fails every count, as a transport that refuses an entry would.
class RefusingService : public FakeRemoteService {
public:
    void LogCount(JsonMap) override { throw std::invalid_argument("missing key"); }
};

TEST_F(TrackHelperTest, ACountMadeBeforeTheLoginIsSentWithWhatIsKnownAndNoCountEverFailsItsCaller)
{
    // A purchase is counted before anything else happens to it, so a count must never stop it.
    TrackHelper::LogRealMoneyPurchaseInitiated();
    const std::string count = lastCount();
    // The player does have a Snid, yet without a session the key is left out rather than filled
    // from the player.
    EXPECT_EQ(count.find("overrideSnid"), std::string::npos) << count;
    EXPECT_NE(count.find(R"("qid":"q-42","overrideAppId":"77","clientId":"3")"), std::string::npos) << count;

    // Replaces the fake that the fixture's service member still points to, so the outcome is
    // checked through the log and not through lastCount.
    RemoteServiceFactory::SetInstance(std::make_shared<RefusingService>());
    EXPECT_NO_THROW(TrackHelper::LogRealMoneyPurchaseSuccess());
    EXPECT_EQ(timesLogged("TRACK_HELPER: A count was not sent"), 1);
}

} // namespace
} // namespace economy
