/*
 * Checks what raises or enriches a level-up: the bonus window that pays more on matching levels,
 * the timed experience multiplier, and the passive level-ups that are collected later. The plain
 * tests set the static state of LevelUpBonus directly or through live data and reset it when done.
 * The play tests run a whole game, place the player just short of a level on the server, restart
 * so that the client reads it, and compare dialogs, meter and carousel slides. Time is moved on
 * the server's clock and the game's clock together. The samples at the end set up a running event,
 * then open its dialog.
 */
#include "features/levelup/LevelUpBonus.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/levelup/ExperienceLevelData.h"
#include "features/levelup/LevelUpBonusDialog.h"
#include "features/levelup/XPMultiplierDialog.h"
#include "features/promotions/carousel/CarouselData.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "lobby/overlay/XPUI.h"
#include "lobby/overlay/XPUIState.h"
#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/storage/Settings.h"
#include "server/Server.h"
#include "services/identity/SocialMember.h"
#include "slots/games/SlotBaseGame.h"
#include "standin/core/Player.h"
#include "store/CreditsEconomy.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

// The window opens 100 seconds before the test clock starts, so it is running from the first
// moment. Being 7200 seconds long, it ends 7100 seconds after the start.
constexpr int windowStart = static_cast<int>(SceneTest::unixStart) - 100;

// The 600 seconds are matched by the clock advance in the test that lets the multiplier run out;
// change both together.
constexpr const char* xpMultiplier = R"({"settings": {"xp_multiplier": {"multiplier": 2, "seconds": 600}}})";

/// Levels a hundred thousand points of experience apart, and a bonus window on odd levels from 11 on.
std::string bonusTables()
{
    // The switch is passed as the text true and stands without quotes, so it becomes a JSON
    // boolean. The pattern may be lower case here because init upper-cases it; setLevelPattern
    // itself would take "odd" for NONE.
    return formatText(R"({{"settings": {{"levels": {{"per_level": 0, "first_threshold": 100000, "growth": 1}}}},
        "live_data": {{"LEVEL_UP_BONUS_COINS_EVENT": {0}, "LEVEL_UP_BONUS_COINS_LEVEL_REQUIRED": "odd",
            "LEVEL_UP_BONUS_COINS_MULTIPLIER": 3, "LEVEL_UP_BONUS_COINS_MIN_LEVEL": 11,
            "LEVEL_UP_BONUS_COINS_START_DATE": {1}, "LEVEL_UP_BONUS_COINS_END_DATE": {2}}}}})",
        "true", windowStart, windowStart + 7200);
}

class LevelUpBonusPlayTest : public GameTest {
protected:
    /// Starts again as a player who has played before, of that level and a few points short of the next. Only such a
    /// player is greeted with messages as the game starts.
    void startAtLevel(int level, const std::string& tables)
    {
        startToLobby();
        openMachine("orchard01");
        spinALoss("orchard01");
        server.overrideTables(DataNode::parse(tables));
        // Changes the player's record on the server only. The running client still holds the old
        // level until the restart below.
        server.withPlayer([level](standin::Player& player) {
            player.record["level"] = level;
            // For level 12 this gives 1,199,995, five points short of 1,200,000, so a single spin
            // is enough to cross into level 13.
            player.record["experience"] = 100000 * level - 5;
        });
        Settings::setInt("hasShownLoginDialog", 1);
        restart();
    }

    static XPUI::State meterState()
    {
        // The meter may have no current state at all; that reads as NONE, so the tests can compare
        // without checking for null.
        const Ref<XPUIState> state = Overlay::instance()->top->xpUI->currentState;
        return state ? state->state : XPUI::State::NONE;
    }

    static bool isOpen(const std::string& type) { return Dialog::currentTypeKey() == type && !Dialog::isAnimating(); }

    bool serverHeard(const std::string& type) const { return timesHeard(type) > 0; }

    int timesHeard(const std::string& type) const
    {
        int count = 0;
        // Each comparison adds 0 or 1. The list is read from the beginning every time, so the
        // result is the total for the test so far.
        for (const DataNode& action : server.received("action"))
            count += action["type"].asString() == type;
        return count;
    }
};

TEST(LevelUpBonusTest, PatternsAreTakenByTheirExactNamesOnly)
{
    const struct {
        const char* text;
        LevelUpBonus::LevelPattern pattern;
        const char* key;
    } cases[] = {
        {"ODD", LevelUpBonus::LevelPattern::ODD, "odd"},
        {"EVEN", LevelUpBonus::LevelPattern::EVEN, "even"},
        {"NONE", LevelUpBonus::LevelPattern::NONE, "none"},
        {"odd", LevelUpBonus::LevelPattern::NONE, "none"},
        {"", LevelUpBonus::LevelPattern::NONE, "none"},
    };
    for (const auto& each : cases) {
        // Starts each case from ODD, so that a NONE afterwards must come from the call and is not
        // merely left over.
        LevelUpBonus::pattern = LevelUpBonus::LevelPattern::ODD;
        LevelUpBonus::setLevelPattern(each.text);
        EXPECT_EQ(LevelUpBonus::pattern, each.pattern) << each.text;
        EXPECT_EQ(LevelUpBonus::patternKey(), each.key) << each.text;
    }
    // The pattern is static and outlives the test, so it is reset for whichever test runs next.
    LevelUpBonus::resetStaticClassData();
}

TEST(LevelUpBonusTest, TheLiveDataIsUpperCasedAndAWindowWithoutTheSwitchNeverRuns)
{
    // The dates run from 1 to 2,000,000,000, but the event switch is absent. This separates a
    // window that is merely dated from one that is switched on.
    Data::liveData = makeShared<LiveData>(JSON::parse(R"({"LEVEL_UP_BONUS_COINS_LEVEL_REQUIRED": "Even",
        "LEVEL_UP_BONUS_COINS_MULTIPLIER": 4, "LEVEL_UP_BONUS_COINS_START_DATE": 1,
        "LEVEL_UP_BONUS_COINS_END_DATE": 2000000000})"));
    LevelUpBonus::init();
    EXPECT_EQ(LevelUpBonus::pattern, LevelUpBonus::LevelPattern::EVEN);
    EXPECT_EQ(LevelUpBonus::multiplier, 4);
    // No minimum level is given in the data, so 11 is what init falls back on.
    EXPECT_EQ(LevelUpBonus::minLevel, 11);
    // The range object exists even without the switch. It is inactive and its remaining time reads
    // as an empty text, so a check for null does not tell whether the bonus runs.
    ASSERT_TRUE(LevelUpBonus::timeRange);
    EXPECT_FALSE(LevelUpBonus::timeRange->isActive());
    EXPECT_EQ(LevelUpBonus::timeRange->timeRemainingFormatted(), "");
    Data::liveData = nullptr;
    LevelUpBonus::resetStaticClassData();
}

TEST(LevelUpBonusTest, PatternListsAndMatches)
{
    const struct {
        LevelUpBonus::LevelPattern pattern;
        List<std::string> firstFour;
        bool matchesThree;
        bool matchesFour;
    } cases[] = {
        {LevelUpBonus::LevelPattern::ODD, {"1", "3", "5", "7"}, true, false},
        {LevelUpBonus::LevelPattern::EVEN, {"2", "4", "6", "8"}, false, true},
        {LevelUpBonus::LevelPattern::NONE, {"0", "2", "4", "6"}, false, false},
    };
    for (const auto& each : cases) {
        LevelUpBonus::pattern = each.pattern;
        EXPECT_EQ(LevelUpBonus::getPatternList(4), each.firstFour);
        EXPECT_EQ(LevelUpBonus::doesLevelMatch(3), each.matchesThree);
        EXPECT_EQ(LevelUpBonus::doesLevelMatch(4), each.matchesFour);
    }
    LevelUpBonus::pattern = LevelUpBonus::LevelPattern::ODD;
    // In C++ the remainder of -3 by 2 is -1, not 1, so a check against 1 and a check against 0
    // would disagree here. A negative level must not match.
    EXPECT_FALSE(LevelUpBonus::doesLevelMatch(-3));
    LevelUpBonus::resetStaticClassData();
}

TEST_F(LevelUpBonusPlayTest, AnOddLevelInTheWindowPaysMoreAndTheDialogShowsItsBlastAndMultiplier)
{
    // Level 12 is even and the next one, 13, is odd and above the minimum of 11, so the level-up
    // to come is one that pays the bonus.
    startAtLevel(12, bonusTables());
    waitFor("the bonus message",
        [] { return Dialog::currentTypeKey() == "level_up_bonus_motd" && !Dialog::isAnimating(); });
    screenshot("levelup/level_up_bonus_motd.png");
    EXPECT_TRUE(showsText("EVERY ODD LEVEL PAYS MORE"));
    EXPECT_TRUE(showsText("3X"));
    tap("Sizer/Ok");
    closeDialogs();
    // Active at level 12, although the pattern is odd: the answer covers the window and the
    // minimum level, not whether the present level matches.
    EXPECT_TRUE(LevelUpBonus::isBonusActive());
    EXPECT_EQ(meterState(), XPUI::State::LEVEL_UP_BONUS);
    waitFor("the bonus slide", [] { return CarouselData::findActiveByAction("motd:level_up_bonus_coins") != nullptr; });

    openMachine("orchard01");
    // The machine must be idle and the list of pending tasks empty, or a late message could come
    // between the tap on spin and the level-up.
    waitFor("the machine", [] { return isMachineIdle() && !ToDoList::hasTask(); });
    // With a forced loss there is no win to collect, yet the bet still earns the few points that
    // are missing.
    server.force("orchard01", "loss");
    tap("Go/Spin");
    waitFor("the level-up", [] { return Dialog::currentTypeKey() == "level_up" && !Dialog::isAnimating(); });
    seconds(4);
    screenshot("levelup/level_up_with_bonus.png");
    EXPECT_TRUE(isShown("Sizer/Multiplier"));
    EXPECT_TRUE(isShown("Sizer/levelUpBonusBackground"));
    EXPECT_TRUE(showsText("3X BONUS"));
    tap("Sizer/Collect");
    waitFor("the dialog to close", [] { return Dialog::currentTypeKey() != "level_up"; });
    closeDialogs();
    EXPECT_EQ(SlotsPlayer::instance()->socialMember->experienceLevel, 13);
    // The client adds the award by itself, so its total is compared with the server's to show that
    // both arrived at the same sum.
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

TEST_F(LevelUpBonusPlayTest, BelowTheMinimumLevelThereIsNoBonusAndTheWindowsEndTakesItAway)
{
    startAtLevel(10, bonusTables());
    seconds(3);
    closeDialogs();
    EXPECT_FALSE(LevelUpBonus::isBonusActive());
    EXPECT_NE(meterState(), XPUI::State::LEVEL_UP_BONUS);

    SlotsPlayer::instance()->socialMember->experienceLevel = 11;
    // Setting the level field directly does not tell the meter, so its states are checked again by
    // hand.
    Overlay::instance()->top->xpUI->checkEventStates();
    EXPECT_EQ(meterState(), XPUI::State::LEVEL_UP_BONUS);
    // Server and game keep separate clocks; moving only one would leave them disagreeing about
    // whether the window is over.
    server.advanceClock(7200);
    clock.advance(7200);
    seconds(2);
    EXPECT_FALSE(LevelUpBonus::isBonusActive());
    EXPECT_NE(meterState(), XPUI::State::LEVEL_UP_BONUS);
}

TEST_F(LevelUpBonusPlayTest, AnXpMultiplierOpensOnceReadsOnTheMeterAndClosesItselfAtItsEnd)
{
    startToLobby();
    openMachine("orchard01");
    spinALoss("orchard01");
    server.overrideTables(DataNode::parse(xpMultiplier));
    Settings::setInt("hasShownLoginDialog", 1);
    returnToLobby();
    waitFor("the announcement", [] { return Dialog::currentTypeKey() == "xp_multiplier" && !Dialog::isAnimating(); });
    seconds(1);
    screenshot("levelup/xp_multiplier.png");
    EXPECT_TRUE(showsText("DOUBLE XP"));
    EXPECT_EQ(meterState(), XPUI::State::XP_MULTIPLIER);
    EXPECT_TRUE(showsText("Double XP")) << "The meter names the multiplier.";
    EXPECT_TRUE(CarouselData::findActiveByAction("xp_multiplier:2"));

    // Multipliers without a word of their own, among them zero and negative ones, read as plain XP
    // and not as a number.
    for (const int multiplier : {0, 1, 5, -2})
        EXPECT_EQ(XPMultiplierDialog::getMultiplierString(multiplier, false), "XP") << multiplier;
    EXPECT_EQ(XPMultiplierDialog::getMultiplierString(3, true), "TRIPLE XP");

    server.advanceClock(600);
    clock.advance(600);
    waitFor("the dialog to close itself", [] { return Dialog::currentTypeKey() != "xp_multiplier"; });
    waitFor("the server to hear", [this] { return serverHeard("timed_xp_multiplier_motd_seen"); });
    // Leaves time for a second report to arrive, so that the count of one below means once only
    // and not merely once so far.
    seconds(3);
    EXPECT_EQ(timesHeard("timed_xp_multiplier_motd_seen"), 1);
    EXPECT_TRUE(CarouselData::findInactiveByAction("xp_multiplier:2")) << "The slide goes with the multiplier.";
}

TEST_F(LevelUpBonusPlayTest, PassiveLevelUpsBurstOverTheMeterAndATapListsBoth)
{
    server.overrideTables(DataNode::parse(R"({"login": {"irka": {"level_up_passive": {"enabled": "true"}}}})"));
    startToLobby();
    closeDialogs();
    // The server's events come without the experience that they would follow.
    allowError("Level progress is below 0, which should never happen! Figure out the source of the issue!");
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    for (const int level : {2, 3}) {
        // The event is handed to the client directly, without a spin, so the level rises while the
        // experience stays behind.
        Server::dispatchEvents({JSON::parse(formatText(R"({{"type": "leveled_up", "level": {0}}})", level))});
        waitFor("the burst", [] { return isShown("passiveLevelUpFXTemplate(Clone)"); });
        screenshot(formatText("levelup/passive_{0}.png", level));
        // The first burst must be gone before the next event; otherwise the next wait would be met
        // by the old one.
        waitFor("the burst to end", [] { return !isShown("passiveLevelUpFXTemplate(Clone)"); });
    }
    EXPECT_EQ(SlotsPlayer::instance()->socialMember->experienceLevel, 3);
    EXPECT_EQ(meterState(), XPUI::State::LEVEL_UP);
    // Both awards are already paid as the bursts play, so this is the sum for levels 2 and 3. The
    // list opened later must show this same figure and add nothing to it.
    const int64_t awarded = SlotsPlayer::instance()->credits->amount - before;
    EXPECT_GT(awarded, 0);

    closeDialogs();
    tap("XP/Button");
    waitFor("the list of rewards", [] { return isOpen("level_up"); });
    EXPECT_TRUE(showsText("You have gained 2 levels, and won:"));
    EXPECT_TRUE(showsText(CreditsEconomy::convertCredits(awarded, true)));
    tap("Sizer/Collect");
    waitFor("the dialog to close", [] { return Dialog::currentTypeKey() != "level_up"; });
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount - before, awarded) << "Closing it awards nothing more.";
}

} // namespace

REGISTER_DIALOG_SAMPLE("level_up_bonus", [](GameTest&) {
    // The dialog leaves as soon as the event is over, so the sample runs one. The player has the experience of the
    // level, as after a real level-up, so that the top bar's meter, laid out again when the window changes, agrees.
    const Shared<PlayerResource> xp = SlotsPlayer::instance()->xp;
    // Adds just the difference between what level 13 requires and what the player has, so the
    // total ends exactly on the requirement whatever it was before.
    xp->add(ExperienceLevelData::find(13)->requiredXp - xp->amount, "sample level up", false, false);
    SlotsPlayer::instance()->socialMember->experienceLevel = 13;
    // These three fields are normally filled from live data by init. They must be set before the
    // dialog opens, since it leaves when no event runs; 13 is odd and so fits the pattern.
    LevelUpBonus::pattern = LevelUpBonus::LevelPattern::ODD;
    LevelUpBonus::multiplier = 3;
    LevelUpBonus::timeRange =
        makeShared<GameTimerRange>(GameTimer::currentTime() - 10, GameTimer::currentTime() + 3600);
    LevelUpBonusDialog::showDialog(150000, 50000, 20, 13);
});

REGISTER_DIALOG_SAMPLE("xp_multiplier", [](GameTest&) {
    // Multiplier and timer are set together and before the dialog is shown, which then has an hour
    // left to count down.
    SlotsPlayer::instance()->xpMultiplier = 3;
    SlotsPlayer::instance()->xpMultiplierTimer = makeShared<GameTimer>(3600);
    XPMultiplierDialog::showDialog();
});

} // namespace casino
