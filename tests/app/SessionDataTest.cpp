#include "app/GameState.h"
#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/Data.h"
#include "core/data/PlayerResource.h"
#include "core/data/PlayingState.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "lobby/data/LobbyGame.h"
#include "media/edition/SkuResources.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Material.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Settings.h"
#include "slots/data/SlotGameData.h"
#include "store/CreditsEconomy.h"
#include "tests/support/SessionTest.h"

namespace casino {
namespace {

class SessionDataTest : public SessionTest {
public:
    // Takes effect through the data that a login fetches, so the tests here call it ahead of
    // logIn().
    void overrideTables(std::string_view json) { server.overrideTables(DataNode::parse(json)); }

    // Enters a game as the lobby would: the game is pushed on GameState first, because
    // prepGameLoad() takes no argument and has to find it there. The routine is run to its end
    // whether or not the load succeeds, so callers check the outcome themselves. The frames
    // afterwards let a scene change take place.
    void loadGame(const std::string& key)
    {
        // An empty scene is enough, since the tests check just that the loading scene was entered.
        Resources::put("scenes/Loading", DataNode::object({}));
        const auto game = makeShared<LobbyGame>();
        game->keyName = key;
        GameState::pushGame(game);
        const auto loading = RoutineRunner::instance()->StartCoroutine(Glb::prepGameLoad());
        ASSERT_TRUE(runUntil([&] { return loading->isDone(); }));
        frames(4);
    }
};

TEST_F(SessionDataTest, LoggingInFillsTheProfileAndLeavesNoKeyOnTheDevice)
{
    logIn();
    EXPECT_TRUE(SlotsPlayer::isLoggedIn);
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    EXPECT_TRUE(SlotsPlayer::instance()->isFirstVisit);

    ASSERT_NE(Server::accessKey, "");
    // Searches the content of every stored file for the key. The assertion before it matters: an
    // empty key would be found in any text.
    for (const std::string& file : Files::filesBelow(options.storageFolder))
        EXPECT_FALSE(containsText(*Files::read(options.storageFolder + '/' + file), Server::accessKey)) << file;
}

TEST_F(SessionDataTest, ConstantsOutOfRangeAreNotTaken)
{
    // With 4, 5 and 10 sent, the expected values are the named ones below, so a number beyond an
    // enum's range is not cast into it.
    overrideTables(R"({"global": {"constants": {"daily_bonus_mode": 4, "surfacing_charm_win": 5,
        "surfacing_progressive_win": 10}}})");
    logIn();
    EXPECT_EQ(Glb::DAILY_BONUS_MODE, Glb::DailyBonus::NONE);
    EXPECT_EQ(Glb::SURFACING_CHARM_WIN, SpecialWinSurfacing::POST_NORMAL_OUTCOMES);
    EXPECT_EQ(Glb::SURFACING_PROGRESSIVE_WIN, SpecialWinSurfacing::POST_REEL_STOP);
}

TEST_F(SessionDataTest, ASecondLoginReplyChangesOnlyTheKeyUntilTheGameIsReset)
{
    logIn();
    const Shared<SlotsPlayer> first = SlotsPlayer::instance();
    // The second reply carries a new key and a balance of 1. The key is taken, while the balance
    // stays what the server gave at the first login.
    Data::setLoginData(JSON::parse(R"({"session": {"access_key": "new"}, "player": {"credits": 1}})"));
    EXPECT_EQ(Server::accessKey, "new");
    EXPECT_EQ(first->credits->amount, server.credits());

    Glb::reinitializeGame();
    frames();
    EXPECT_FALSE(SlotsPlayer::isLoggedIn);
    EXPECT_FALSE(GameState::instance());
    logIn();
    // Holding the first player in a Shared keeps its memory in use, so the new player cannot get
    // the same address and the comparison means what it says.
    EXPECT_NE(SlotsPlayer::instance(), first);
    EXPECT_TRUE(GameState::isMainLobby());
}

TEST_F(SessionDataTest, TheGlobalDataIsCachedAcrossARestart)
{
    overrideTables(R"({"live_data": {"JSON_CACHING": "1"}})");
    logIn();
    restartEngine();
    // From here on the request for the global data is disturbed however often it is sent, so the
    // second login has to manage with what the first run kept.
    server.disturb({.path = "global_data", .action = {}, .times = standin::Disturbance::always});
    logIn();
    EXPECT_TRUE(SlotsPlayer::isLoggedIn);
}

TEST_F(SessionDataTest, AGameIsLoadedOnlyWithSoundData)
{
    logIn();
    const std::string key = server.machineKeys().front();
    // Every request is answered with an empty object, so broken01 gets a reply without game data.
    // The load then logs the error once and stays out of the loading scene.
    WebRequest::setInterceptor([](WebRequest& request) { request.answer("{}"); });
    allowError("");
    loadGame("broken01");
    EXPECT_EQ(timesLogged("Slot game data is broken for: "), 1);
    EXPECT_NE(Scenes::currentName(), Glb::LOADING_SCENE);

    // Requests must reach the server again before the good game is loaded.
    WebRequest::setInterceptor(nullptr);
    loadGame(key);
    EXPECT_TRUE(SlotGameData::find(key));
    EXPECT_EQ(Scenes::currentName(), Glb::LOADING_SCENE);
    EXPECT_EQ(GameState::gameKey(), key);
}

TEST_F(SessionDataTest, TheFloorsBelowTheGameSeeTheGameThatIsEnteredAndCanLeaveIt)
{
    logIn();
    EXPECT_FALSE(PlayingState::isInGame());
    EXPECT_EQ(PlayingState::stateName(), "main lobby");

    const std::string key = server.machineKeys().front();
    loadGame(key);
    EXPECT_TRUE(PlayingState::isInGame());
    EXPECT_EQ(PlayingState::gameKey(), key);
    EXPECT_EQ(PlayingState::stateName(), GameState::currentStateName());

    // Leaving by way of PlayingState also empties GameState, so both views agree that no game is
    // left.
    PlayingState::leaveGame();
    EXPECT_FALSE(GameState::game());
    EXPECT_EQ(PlayingState::gameKey(), "");
}

TEST_F(SessionDataTest, AnExperienceMultiplierRunsFromItsStartEventToItsEndEvent)
{
    logIn();
    SlotsPlayer::registerEventDelegates();
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();

    server.raise("timed_xp_multiplier_on", DataNode::object({{"multiplier", 2}, {"end_time", server.now() + 100}}));
    // Both events arrive in one batch. The multiplier goes from 2 to 7, but the timer still has
    // about 100 seconds to run, not the 5 named here; the tolerance of 1 covers time spent on the
    // exchange.
    server.raise("timed_xp_multiplier_on", DataNode::object({{"multiplier", 7}, {"time_remaining", 5}}));
    exchangeBatch();
    EXPECT_EQ(player->xpMultiplier, 7);
    EXPECT_NEAR(player->xpMultiplierTimer->timeRemaining(), 100, 1);

    server.raise("timed_xp_multiplier_off", DataNode::object({}));
    exchangeBatch();
    EXPECT_EQ(player->xpMultiplier, 1);
    EXPECT_FALSE(player->xpMultiplierTimer);
}

TEST_F(SessionDataTest, CreditsAreMultipliedAndAbbreviated)
{
    logIn();
    CreditsEconomy::setMultiplier(1);
    struct Case {
        int64_t credits;
        int decimals;
        const char* text;
    };
    // The false leaves out the unit's letter, as the line after the loop shows with 1.5M. Trailing
    // zeros are dropped, so 2,000,000 gives 2 even with two decimals. Rounding does not move a
    // value to the next unit: 999,999 is 999.999 thousands and becomes 1,000 thousands. A negative
    // amount is written in full.
    for (const Case& expected :
        {Case{999, 1, "999"}, Case{-5000, 1, "-5,000"}, Case{1000, 1, "1"}, Case{1'500'000, 1, "1.5"},
            Case{2'000'000, 2, "2"}, Case{999'999, 0, "1,000"}, Case{1'050'000'000, 2, "1.05"}})
        EXPECT_EQ(CreditsEconomy::convertCreditsAbbreviated(expected.credits, false, expected.decimals), expected.text);
    EXPECT_EQ(CreditsEconomy::convertCreditsAbbreviated(1'500'000), "1.5M");

    // Without player data the multiplier of 1 set above is not used: 1000 becomes 20,000, a factor
    // of 20. Setting 5 afterwards gives 5000, where false leaves out the thousands separator.
    Data::isPlayerDataSet = false;
    EXPECT_EQ(CreditsEconomy::convertCredits(1000), "20,000");
    CreditsEconomy::setMultiplier(5);
    EXPECT_EQ(CreditsEconomy::convertCredits(1000, false), "5000");
}

using AppDataTest = SceneTest;

TEST_F(AppDataTest, EconomyDebuggingOutlastsARestart)
{
    Data::setDebugEconomy(true);
    restartEngine();
    // The restart clears what was in memory, so the flag has to come back from storage when the
    // configuration is loaded.
    Data::loadConfig();
    EXPECT_TRUE(Data::debugMode);
}

TEST_F(AppDataTest, TheInstallDateIsStoredAsAFileTime)
{
    // A file time counts steps of 100 nanoseconds from the start of 1601, and this value is the
    // Unix epoch. One second is 10,000,000 steps, which is the difference to the string expected
    // below.
    Settings::setString("firstAppStartTime", "116444736000000000");
    EXPECT_EQ(Glb::installDateTime().toUniversalTime(), DateTime::unixEpoch());
    Glb::setInstallDateTime(Glb::installDateTime().addSeconds(1));
    EXPECT_EQ(Settings::getString("firstAppStartTime"), "116444736010000000");
}

TEST_F(AppDataTest, AResourceOfAnotherKindOrNoneIsEmpty)
{
    Resources::put("materials/glow", DataNode::object({{"name", "glow"}}));
    EXPECT_EQ(SkuResources::loadSkuSpecificResourceMaterial("materials/glow")->name, "glow");
    EXPECT_EQ(SkuResources::loadSkuSpecificResourceText("Config/version"), Glb::clientVersion());
    // The same resource was just read as text; asked for as an image it gives an empty result, as
    // a missing path does for a template.
    EXPECT_FALSE(SkuResources::loadSkuSpecificResourceImage("Config/version"));
    EXPECT_FALSE(SkuResources::loadSkuSpecificResourceTemplate("no/such/thing"));
}

} // namespace
} // namespace casino
