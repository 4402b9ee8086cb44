#include "games/ted01/PartyTime.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/summary/BonusSummary.h"
#include "core/json/JSON.h"
#include "games/ted01/PartyTimePickem.h"
#include "media/text/Localize.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Screen.h"
#include "slots/data/SlotOutcome.h"
#include "tests/support/ChallengeTest.h"
#include "tests/support/Layering.h"

namespace casino {
namespace {

/// The party on a deal of the test's own: glasses hide "ADVANCE" (a microphone), "BAD" (the knife) or credits.
class PartyTimeTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("ted01");
    }
    void TearDown() override
    {
        BonusGamePresenter::portalPayout = 0;
        ChallengeTest::TearDown();
    }

    void deal(const std::string& picks, const std::string& reveals)
    {
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "party_deal",
            "cards": [{"id": "ADVANCE", "group_code": "ADVANCE"}, {"id": "BAD", "group_code": "BAD", "game_over": true},
                {"id": "250", "credits": 250}, {"id": "400", "credits": 400}],
            "groups": [{"group_code": "ADVANCE", "bonus_game": "karaoke", "cards": [{"id": "ADVANCE"}]},
                {"group_code": "BAD", "cards": [{"id": "BAD", "game_over": true}]}]}]})")});
        const Shared<SlotOutcome> outcome = makeShared<SlotOutcome>(JSON::parse(
            R"({"bonus_game": "ted01_partytime_pickem", "bonus_game_pay_table": "party_deal", "outcomes": [
            {"outcome_type": "pickem", "picks": [)"
            + picks + R"(], "reveals": [)" + reveals + "]}]}"));
        BonusGameManager::currentBonusGameOutcome = outcome;
        BonusGameManager::instance()->outcomes[BonusGameType::PORTAL] = makeShared<PickemOutcome>(outcome);
        BonusGamePresenter::portalPayout = 0;
        screen = instantiate(Templates::load("machines/ted01/party"));
        presenter = BonusGamePresenter::instance();
        presenter->init();
        presenter->isGameActive = true;
        screen->component<PartyTime>()->init();
        frames(2);
        pickem = screen->componentInChildren<PartyTimePickem>();
    }
    Ref<SceneObject> glass(int index) const
    {
        return screen->find("Screen/Camera/Stage/Party/Board/Place" + std::to_string(index) + "/Glass");
    }
    void pick(int index)
    {
        waitFor("the glass", [&] { return canTap(glass(index)); }, 20);
        tap(glass(index));
    }

    /// The knife as the first pick, at that bet multiplier, until the summary shows its buttons.
    void endOnTheKnifeAtABetOf(int64_t multiplier)
    {
        deal(R"("BAD")", R"("400", "ADVANCE", "250", "ADVANCE")");
        BonusGameManager::instance()->currentMultiplier = multiplier;
        pick(0);
        waitForDialog(BonusSummary::DIALOG_TYPE);
        waitFor("the summary's amount", [] { return isShown("Sizer/Collect"); });
    }

    Ref<PartyTimePickem> pickem;
};

TEST_F(PartyTimeTest, AKnifeAsTheSecondPickPaysTheFirstPicksCreditsAtTheBonusMultiplier)
{
    deal(R"("250", "BAD")", R"("400", "ADVANCE", "250", "ADVANCE", "400", "BAD", "400", "ADVANCE", "250", "400")");
    pick(0);
    pick(5);
    waitFor("the end", [&] { return hasEnded(); }, 30);
    EXPECT_EQ(presenter->currentPayout, PartyTimePickem::creditsOf("250"));
    EXPECT_TRUE(presenter->useMultiplier) << "the presenter pays it at the bet";
    EXPECT_EQ(pickem->knivesPicked, 2) << "the knife picked and the one revealed";
    EXPECT_EQ(timesLogged("end game"), 1);
}

// The summary congratulates the player on a win, and on none when the knife came first and the party paid nothing.
TEST_F(PartyTimeTest, TheSummaryCongratulatesOnAWinButNotOnNothing)
{
    deal(R"("250", "BAD")", R"("400", "ADVANCE", "250", "ADVANCE")");
    BonusGameManager::instance()->currentMultiplier = 1;
    pick(0);
    pick(5);
    waitForDialog(BonusSummary::DIALOG_TYPE);
    EXPECT_EQ(textOf("Sizer/Banner/Label"), Localize::textUpper("bonus_complete"));
}

TEST_F(PartyTimeTest, AKnifeAsTheFirstPickEndsOnASummaryThatCongratulatesOnNothing)
{
    endOnTheKnifeAtABetOf(1);
    EXPECT_EQ(textOf("Sizer/Total/Amount"), "0");
    screenshot("party_time_summary_over_nothing.png");
    EXPECT_EQ(textOf("Sizer/Banner/Label"), Localize::textUpper("bonus_no_win"));
}

// At a large bet the summary of nothing shows its 0 alone: no "1,000X" over it, and no sparkles around it.
TEST_F(PartyTimeTest, ASummaryOfNothingAtALargeBetShowsNoMultiplierAndNoSparkles)
{
    endOnTheKnifeAtABetOf(1000);
    screenshot("party_time_summary_over_nothing_at_a_large_bet.png");
    EXPECT_EQ(textOf("Sizer/Total/Amount"), "0");
    EXPECT_FALSE(isShown("Sizer/Multiplier")) << "a bet multiplier over a win of nothing";
    EXPECT_FALSE(isShown("Sizer/Base"));
    EXPECT_FALSE(isShown("Sizer/Total/Sparkle")) << "sparkles around a win of nothing";
}

// The knife's words were written across its blade: they now stand under it, clear of the glass below.
TEST_F(PartyTimeTest, TheKnifesWordsStandUnderItClearOfTheGlassBelow)
{
    deal(R"("250", "BAD")", R"("400", "ADVANCE")");
    pick(0);
    pick(5);
    const Ref<SceneObject> words = screen->find("Screen/Camera/Stage/Party/Knife Text");
    waitFor("the knife's words", [&] { return words->isActive(); }, 10);
    seconds(0.5f);
    const Ref<SceneObject> knife = screen->find("Screen/Camera/Stage/Party/Board/Place5/Knife0");
    ASSERT_TRUE(knife && knife->isActive());
    screenshot("party_time_knife.png");
    const Layering onTheKnife = layeringOf(words, knife);
    EXPECT_EQ(onTheKnife.firstOnTop + onTheKnife.secondOnTop, 0) << "the words cross the knife";
    const Layering onTheGlass = layeringOf(words, glass(9));
    EXPECT_EQ(onTheGlass.firstOnTop + onTheGlass.secondOnTop, 0) << "the words run onto the glass below";
}

// Picks that run out with neither the knife nor three microphones are paid what they collected.
TEST_F(PartyTimeTest, PicksThatRunOutArePaidTheCreditsCollected)
{
    deal(R"("250", "400")", R"("ADVANCE", "BAD")");
    pick(0);
    pick(1);
    waitFor("the end", [&] { return hasEnded(); }, 30);
    EXPECT_EQ(presenter->currentPayout, PartyTimePickem::creditsOf("250") + PartyTimePickem::creditsOf("400"));
}

// The third microphone ends the picking and goes to the free spins, though the order holds more.
TEST_F(PartyTimeTest, TheThirdMicrophoneEndsThePickingWhereverItLies)
{
    deal(R"("ADVANCE", "ADVANCE", "ADVANCE", "250")", R"("400", "BAD")");
    for (const int index : {0, 1, 2})
        pick(index);
    waitFor("the free spins", [&] { return timesLogged("go to free spins") == 1; }, 30);
    EXPECT_EQ(pickem->microphonesPicked, 3);
    EXPECT_EQ(timesLogged("end game"), 0);
}

TEST_F(PartyTimeTest, AMicrophoneBurstsItsSparklesAroundItsSlotNotAcrossTheScreen)
{
    deal(R"("ADVANCE", "250", "BAD")", R"("400", "ADVANCE", "250")");
    const Ref<SceneObject> slot = screen->find("Screen/Camera/Stage/Party/Mic Slots/Slot0");
    ASSERT_TRUE(slot);
    pick(0);
    // The burst as the microphone lands, and the trace that it leaves lasting in its slot.
    const EffectsShown shown = effectsShownUnder({slot, slot->find("Trace")}, 40);
    EXPECT_GE(shown.samples, 1) << "the microphone bursts into its slot";
    EXPECT_LT(shown.widest, Screen::width() * Screen::height() / 12) << "the burst flashed across the screen";
}

// The glass that invited last waits a turn while another is left; the last one left invites again, and none at all
// leaves the turn empty.
TEST_F(PartyTimeTest, AGlassNeverInvitesTwiceRunningWhileAnotherIsLeft)
{
    deal(R"("250", "BAD")", R"("400")");
    List<int> invited;
    // Halfway through a turn, clear of the moments the glasses change.
    seconds(PartyTimePickem::PICK_ME_SECONDS / 2);
    for (int turn = 0; turn < 8; ++turn) {
        invited.push_back(pickem->previousAnimationIndex);
        seconds(PartyTimePickem::PICK_ME_SECONDS);
    }
    for (int turn = 1; turn < invited.count(); ++turn)
        EXPECT_NE(invited[turn], invited[turn - 1]) << "turn " << turn;
    pickem->animationIndicies = {invited.back()};
    seconds(PartyTimePickem::PICK_ME_SECONDS * 2);
    EXPECT_EQ(pickem->previousAnimationIndex, invited.back());
    pickem->animationIndicies.clear();
    seconds(PartyTimePickem::PICK_ME_SECONDS * 2);
    EXPECT_EQ(pickem->previousAnimationIndex, invited.back());
}

TEST(PartyTimePickemFlight, AMicrophoneFliesTwelveHundredAndFiftyUnitsASecond)
{
    EXPECT_FLOAT_EQ(PartyTimePickem::flightTimeOf({-300, 90, 0}, {75, 590, 0}), 0.5f);
}

} // namespace
} // namespace casino
