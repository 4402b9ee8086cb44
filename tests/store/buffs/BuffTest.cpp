/*
 * Feeds buff definitions and timed windows through server events or direct apply calls, then
 * checks which window rules, when it gives way and what the player's XP multiplier becomes. The
 * fixture loads a small catalogue before each test, and the tests open windows on top of it. Time
 * moves only as a test steps it, so an expiry can be checked to the second. Definitions whose
 * windows end are collected by a listener, in the order in which they end.
 */
#include "store/buffs/Buff.h"

#include "app/player/SlotsPlayer.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "store/buffs/BuffDef.h"
#include "store/buffs/BuffType.h"
#include "store/buffs/ModifyXpMultiplierBuff.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

using namespace casino;
using testing::HasSubstr;

namespace {

// Window ends in the tests are offsets from this session start, not from the stepped clock.
constexpr int start = 1'800'000'000;

class BuffTest : public SceneTest {
protected:
    BuffTest()
    {
        // The session clock and the event handlers must be in place before the catalogue is
        // dispatched, or the event would find nobody to take it.
        GameTimer::startSession(start);
        Buff::registerEventDelegates();
        BuffDef::registerEventDelegates();
        Buff::registerDeactivateDelegate(noteEnd);
        // The entries are paired to isolate one rule each: xp3 and xp3_long differ only in
        // duration, quick120 and quick90 only in value. The type of odd has no buff class behind
        // it.
        Server::dispatchEvents({JSON::parse(R"({"type": "get_static_buffs_data", "buffs": [
            {"key_name": "xp2", "base_type": "xp_multiplier", "value": 2, "duration": 28800},
            {"key_name": "xp3", "base_type": "xp_multiplier", "value": 3, "duration": 3600},
            {"key_name": "xp3_long", "base_type": "xp_multiplier", "value": 3, "duration": 7200},
            {"key_name": "quick120", "base_type": "daily_bonus_reduced_timer", "value": 120, "duration": 600,
                "applies_to": "global"},
            {"key_name": "quick90", "base_type": "daily_bonus_reduced_timer", "value": 90, "duration": 600,
                "applies_to": "global"},
            {"key_name": "odd", "base_type": "glow_stick", "value": 1, "duration": 60}]})")});
    }
    // The listener captures this fixture, so leaving it registered would let a later expiry call
    // into a destroyed object.
    ~BuffTest() override { Buff::removeDeactivateDelegate(noteEnd); }

    // Looked up afresh at each call, because a reset empties the table of buffs and a held pointer
    // would go stale.
    static Shared<Buff> xp() { return Buff::find(BuffType::find(BuffType::XP_MULTIPLIER)); }

    /// A "buff_applied" event, as the buy page's perks send them.
    static void grant(const std::string& key, int endsIn, const std::string& baseType = "xp_multiplier")
    {
        Server::dispatchEvents({JSON::parse(R"({"type": "buff_applied", "buff": {"key_name": ")" + key
            + R"(", "base_type": ")" + baseType + R"(", "end_ts": )" + std::to_string(start + endsIn) + "}}")});
    }

    void pass(int count)
    {
        // Updating after every second lets each expiry be handled at its own moment. A single jump
        // past several ends would blur their order.
        for (int i = 0; i < count; ++i) {
            clock.advance(1);
            GameTimerRange::update();
        }
    }

    List<std::string> ended;
    // Kept as a member so that registration and removal are given the same delegate.
    const Buff::onDeactivateDelegate noteEnd = [this](Shared<BuffDef> def) { ended.push_back(def->keyName); };
};

} // namespace

TEST_F(BuffTest, TheCatalogueMakesADefinitionAndABuffForEveryKnownType)
{
    EXPECT_TRUE(BuffDef::isStaticBuffDataValid);
    EXPECT_EQ(BuffDef::all.count(), 6);
    EXPECT_EQ(BuffDef::find("xp2")->appliesTo, BuffDef::APPLIES_TO_ANY);
    EXPECT_TRUE(xp());
    // Six definitions cover three base types, and two of those have a class.
    EXPECT_EQ(Buff::buffs.count(), 2);

    // A type with no class keeps its definitions, which can never apply.
    EXPECT_FALSE(Buff::buffs.contains(BuffType::find("glow_stick").get()));
    // The end lies a minute ahead, so the refusal comes from the type and not from an expired
    // window.
    EXPECT_FALSE(BuffDef::find("odd")->apply(start + 60));
    EXPECT_EQ(Buff::getBuffClassName(BuffType::find("levelup_bonus_multiplier")), "ModifyLevelupBonusMultiplierBuff");
    EXPECT_EQ(BuffDef::generateGlobalKeyName(BuffType::find("xp_multiplier"), 2, 3600, "global"),
        "global_xp_multiplier_2_3600");
}

TEST_F(BuffTest, TheBetterWindowRulesAndTheOtherTakesOverWhenItEnds)
{
    // Runs both arrival orders: value 3 must rule until start + 100 whether it comes before or
    // after value 2.
    for (const bool strongerFirst : {false, true}) {
        SCOPED_TRACE(strongerFirst);
        grant(strongerFirst ? "xp3" : "xp2", strongerFirst ? 100 : 300);
        grant(strongerFirst ? "xp2" : "xp3", strongerFirst ? 300 : 100);
        EXPECT_EQ(xp()->activeDef->keyName, "xp3");
        EXPECT_EQ(xp()->value(), 3);
        EXPECT_EQ(xp()->endTimestamp(), start + 100);
        EXPECT_EQ(Buff::findActiveBuffDefs().count(), 1);

        // Drops the first order's windows so that the second does not begin with xp3 already
        // ruling. The definitions stay, as grant needs their keys.
        Buff::resetStaticClassData();
    }
}

TEST_F(BuffTest, AnEndedWindowHandsOverToTheNextAndTellsTheListeners)
{
    grant("xp2", 300);
    grant("xp3", 100);
    pass(101);
    EXPECT_EQ(ended, List<std::string>{"xp3"});
    EXPECT_EQ(xp()->activeDef->keyName, "xp2");
    EXPECT_EQ(xp()->sortedGameTimers.count(), 1);

    // The clock is now at start + 301, past the end of xp2 at start + 300, and nothing is left to
    // take over.
    pass(200);
    EXPECT_EQ(ended, (List<std::string>{"xp3", "xp2"}));
    EXPECT_FALSE(xp()->isActivated());
    EXPECT_EQ(xp()->value(), 0);
    EXPECT_EQ(xp()->endTimestamp(), 0);
}

TEST_F(BuffTest, EqualValuesGoByDurationAndSomeTypesPreferTheLowerValue)
{
    EXPECT_TRUE(BuffDef::find("xp3")->apply(start + 100));
    // Both windows end at start + 100 and both values are 3, so the definition's duration decides:
    // 7200 beats 3600.
    EXPECT_TRUE(BuffDef::find("xp3_long")->apply(start + 100));
    EXPECT_FALSE(BuffDef::find("xp3")->apply(start + 100));
    EXPECT_EQ(xp()->activeDef->keyName, "xp3_long");

    EXPECT_TRUE(BuffDef::find("quick120")->apply(start + 100));
    // For this type 90 beats 120, the reverse of the XP multiplier's order.
    EXPECT_TRUE(BuffDef::find("quick90")->apply(start + 100));
    EXPECT_FALSE(BuffDef::find("quick120")->apply(start + 100));
    EXPECT_TRUE(BuffDef::isActivated("quick90"));
}

TEST_F(BuffTest, FindingOnlyABetterDefinition)
{
    EXPECT_TRUE(BuffDef::find("xp2", true));
    BuffDef::find("xp3")->apply(start + 100);
    // The active definition is not better than itself, so an equal match yields nothing.
    EXPECT_FALSE(BuffDef::find("xp3", true));
    EXPECT_FALSE(BuffDef::find("xp2", true));
    EXPECT_TRUE(BuffDef::find("xp3_long", true));
    EXPECT_FALSE(BuffDef::find("nothing", true));
    EXPECT_FALSE(BuffDef::isActivated("nothing"));
}

TEST_F(BuffTest, AWindowThatHasNotBegunOnlyWaits)
{
    EXPECT_FALSE(BuffDef::find("xp3")->apply(start + 50, start + 500));
    EXPECT_FALSE(xp()->isActivated());
    EXPECT_TRUE(BuffDef::find("xp2")->apply(start + 100));
    // The refused window was still recorded, and it sorts behind xp2 although xp2 was added later.
    EXPECT_EQ(xp()->sortedGameTimers.back().def->keyName, "xp3");

    // The expiry picks the best entry even though its window has not begun.
    pass(101);
    EXPECT_EQ(xp()->activeDef->keyName, "xp3");
}

TEST_F(BuffTest, AWindowThatHasEndedAndAnUnknownKeyAreDropped)
{
    // An offset of 0 ends the window at the current second, which already counts as ended.
    grant("xp2", 0);
    grant("nothing", 100);
    Server::dispatchEvents({JSON::parse(R"({"type": "buff_applied"})")});
    Server::dispatchEvents({JSON::parse(R"({"type": "buff_applied", "buff": {"key_name": 7, "end_ts": "soon"}})")});
    EXPECT_FALSE(xp()->isActivated());
    // Checks that nothing was queued either, since a waiting window would also leave the buff
    // inactive.
    EXPECT_TRUE(xp()->gameTimers.empty());
}

TEST_F(BuffTest, LoginBuffsWaitForTheCatalogue)
{
    Buff::init({});
    frames();
    EXPECT_TRUE(Buff::isPlayerBuffsApplied);

    // Requesting the catalogue again makes login buffs wait, even though the fixture has already
    // loaded one.
    BuffDef::init();
    EXPECT_THAT(ServerAction::getBatchString(), HasSubstr(R"("type":"get_static_buffs_data")"));
    Buff::init({JSON::parse(R"({"key_name": "xp2", "end_ts": )" + std::to_string(start + 100) + "}")});
    frames(3);
    EXPECT_FALSE(Buff::isPlayerBuffsApplied);
    EXPECT_FALSE(xp()->isActivated());

    // Ends the wait without bringing any definitions, so xp2 is found among those the fixture
    // loaded.
    BuffDef::populateBuffDefs(nullptr);
    frames(2);
    EXPECT_TRUE(Buff::isPlayerBuffsApplied);
    EXPECT_EQ(xp()->activeDef->keyName, "xp2");
}

TEST_F(BuffTest, AResetForgetsTheTablesButKeepsTheListeners)
{
    grant("xp3", 100);
    Buff::resetStaticClassData();
    BuffDef::resetStaticClassData();
    BuffType::resetStaticClassData();
    EXPECT_TRUE(Buff::buffs.empty());
    EXPECT_TRUE(BuffDef::all.empty());
    EXPECT_TRUE(BuffType::all.empty());
    EXPECT_FALSE(BuffDef::isStaticBuffDataValid);
}

TEST_F(BuffTest, TheLoginsTimedMultiplierIsAGlobalBuffThatBetterPerksTakeOverFrom)
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    ModifyXpMultiplierBuff::xpMultiplierOnEvent(JSON::parse(R"({"multiplier": 2, "time_remaining": 3600})"));
    ASSERT_TRUE(xp()->isActivated());
    EXPECT_EQ(xp()->activeDef->appliesTo, BuffDef::APPLIES_TO_GLOBAL);
    EXPECT_EQ(xp()->activeDef->duration, 3600);
    EXPECT_EQ(player->xpMultiplier, 2);
    EXPECT_EQ(player->xpMultiplierTimer->timeRemaining(), 3600);
    EXPECT_FALSE(player->shouldShowXPMultiplierDialog);

    // A stronger perk restarts the player's multiplier for its own window, with its notice.
    grant("xp3", 1800);
    EXPECT_EQ(player->xpMultiplier, 3);
    EXPECT_EQ(player->xpMultiplierTimer->timeRemaining(), 1800);
    EXPECT_TRUE(player->shouldShowXPMultiplierDialog);

    // A weaker one waits its turn.
    grant("xp2", 2400);
    EXPECT_EQ(player->xpMultiplier, 3);

    // When the stronger window ends, the multiplier ends with it: the one that takes the slot does not restart it.
    pass(1800);
    EXPECT_EQ(player->xpMultiplier, 1);
    EXPECT_EQ(xp()->value(), 2);
}

TEST_F(BuffTest, ALoginMultiplierThatHasEndedDoesNothing)
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    ModifyXpMultiplierBuff::xpMultiplierOnEvent(
        JSON::parse("{\"multiplier\": 4, \"end_time\": " + std::to_string(start - 1) + "}"));
    EXPECT_FALSE(xp()->isActivated());
    EXPECT_EQ(player->xpMultiplier, 1);

    // Without the buff taking the window, the player still hears of it as it came.
    grant("xp3", 7200);
    ModifyXpMultiplierBuff::xpMultiplierOnEvent(JSON::parse(R"({"multiplier": 2, "time_remaining": 60})"));
    EXPECT_EQ(player->xpMultiplier, 2);
}
