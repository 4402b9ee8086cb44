/*
 * Plays the drum raid on a small pay table of its own and checks what the drums, the popup, the
 * win label and the presenter show at given moments. `deal` loads the table and then opens the
 * game on it. Picks follow the order of the taps, while reveals fill the untouched drums from the
 * lowest index up. Picks and reveals add up to nine in each deal, one for each drum. Many checks
 * depend on the seconds passed since the last tap, so a change to the game's delays moves them.
 */
#include "games/t101/Tanker.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/CorePickData.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "core/json/JSON.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

namespace casino {
namespace {

const Color grey{0.5f, 0.5f, 0.5f, 1};

/// The tanker raid on a deal of the test's own: its nine drums hide the picks and then the reveals, in order.
class TankerTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("t101");
    }

    void deal(const std::string& picks, const std::string& reveals)
    {
        // The key "tk" must match the one given to `dealInto` below. BOMB stands among the plain
        // cards, while BAD is found only inside its group, so a deal that uses both needs cards
        // looked up in both places.
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "tk",
            "cards": [{"id": "c1", "credits": 100}, {"id": "c2", "credits": 250}, {"id": "c3", "credits": 40},
                {"id": "BOMB", "group_code": "BOMB", "collect_all": true}],
            "groups": [{"group_code": "BAD", "cards": [{"id": "BAD", "group_code": "BAD", "game_over": true}]}]}]})")});
        dealInto<Tanker>("machines/t101/challenge", "tk", picks, reveals);
    }

    Ref<SceneObject> drum(int index) const { return screen->find("Screen/Stage/Drums/Drum" + std::to_string(index)); }
    Ref<Label> value(int index) const { return drum(index)->find("Value")->component<Label>(); }
    Ref<Sprite> button(int index) const { return drum(index)->find("Button")->component<Sprite>(); }
    static std::string shown(int64_t credits)
    {
        // Amounts are scaled to the wager before they are formatted, as the payout is, so the
        // expected texts hold at whatever wager the machine opens with.
        return CreditsEconomy::convertCredits(CorePickData::scaledToWager(credits));
    }
};

TEST_F(TankerTest, AFirstCollectAllPaysEveryRevealBrightAndThePopupShowsTheTotal)
{
    // Drum 4 takes the BOMB, so the reveals land on drums 0 to 3 and 5 to 8: c1 on drum 0, BAD on
    // drum 2.
    deal(R"("BOMB")", R"("c1", "c2", "BAD", "c3", "c1", "c1", "c2", "c3")");
    tap(drum(4)->find("Button"));
    EXPECT_EQ(button(4)->spriteName(), "art/t101/symbols/dynamite_bundle");
    seconds(1.2);
    EXPECT_TRUE(screen->find("Screen/Stage/Road/Blast")->isActive());
    // The whole sum is paid while the blast still shows, before the drums have opened. BAD adds
    // nothing to it and doesn't end the collecting.
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(100 + 250 + 40 + 100 + 100 + 250 + 40));
    // Three seconds after the pick the blast gives way to the popup, while the drums are still being opened.
    seconds(2.1);
    EXPECT_TRUE(screen->find("Screen/Popup")->isActive());
    EXPECT_FALSE(screen->find("Screen/Stage/Road/Blast")->isActive());
    EXPECT_EQ(screen->find("Screen/Popup/Total/Amount")->component<Label>()->text(), shown(880));
    screenshot("t101_collect_all.png");
    seconds(1.2);
    EXPECT_EQ(value(0)->text(), shown(100));
    EXPECT_NE(value(0)->color(), grey) << "what a collect-all takes stays bright";
    EXPECT_EQ(button(2)->spriteName(), "art/t101/symbols/police_car");
    // The police car is the one reveal here that pays nothing, so it is grey even in a
    // collect-all.
    EXPECT_EQ(button(2)->color(), grey);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(880));
}

TEST_F(TankerTest, AFirstGameOverPaysNothingAndGreysEveryDrumLeft)
{
    // The BOMB among the reveals lands on drum 2. Left over rather than picked, it collects
    // nothing, and the payout stays 0.
    deal(R"("BAD")", R"("c1", "BOMB", "c2", "c3", "c1", "BAD", "c2", "c3")");
    tap(drum(0)->find("Button"));
    EXPECT_EQ(button(0)->spriteName(), "art/t101/symbols/police_car");
    EXPECT_EQ(button(0)->color(), Color::white());
    // Half a second, then eight drums half a second apart, then half a second more.
    seconds(4.2);
    EXPECT_EQ(value(1)->text(), shown(100));
    EXPECT_EQ(value(1)->color(), grey);
    EXPECT_EQ(button(2)->spriteName(), "art/t101/symbols/dynamite_bundle");
    EXPECT_EQ(button(2)->color(), grey);
    EXPECT_EQ(button(6)->spriteName(), "art/t101/symbols/police_car");
    screenshot("t101_game_over.png");
    // The reveal takes about 5 seconds in all and 4.2 have passed, so 2 more are enough for the
    // end.
    waitFor("the end", [&] { return hasEnded(); }, 2);
    EXPECT_EQ(presenter->currentPayout, 0);
    EXPECT_FALSE(screen->find("Screen/Popup")->isActive());
}

TEST_F(TankerTest, AtAHigherBetTheDrumsTheWinAndTheCollectAllShowWhatThePlayerIsPaid)
{
    // Set before the deal, so that the game opens with it already in force.
    BonusGameManager::instance()->currentMultiplier = 4;
    deal(R"("c2", "BOMB")", R"("c1", "c3", "c1", "c1", "c1", "c1", "c1")");
    tap(drum(0)->find("Button"));
    EXPECT_EQ(value(0)->text(), shown(4 * 250)) << "the drum picked";
    tap(drum(1)->find("Button"));
    seconds(12);
    EXPECT_EQ(value(3)->text(), shown(4 * 40)) << "a drum that the pipe bomb collects";
    // The 250 picked first counts too: 250 + 100 + 40 + 5 * 100 = 890, shown four times over.
    EXPECT_EQ(screen->find("Screen/Popup/Total/Amount")->component<Label>()->text(), shown(4 * 890));
    EXPECT_EQ(screen->find("Screen/Stage/Win/Amount")->component<Label>()->text(), shown(4 * 890));
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(890)) << "the presenter pays it at the bet";
}

TEST_F(TankerTest, CreditPicksAreTakenOneAfterAnotherAndTheWinLabelEndsOnTheirSum)
{
    // BAD is the fourth pick and is never tapped, so the game is still open when the sum is
    // checked.
    deal(R"("c1", "c2", "c3", "BAD")", R"("c1", "c1", "c1", "c1", "c1")");
    tap(drum(0)->find("Button"));
    tap(drum(1)->find("Button"));
    tap(drum(2)->find("Button"));
    EXPECT_EQ(value(1)->text(), shown(250));
    // The payout holds all three picks at once, 100 + 250 + 40, whereas the label is given time to
    // count up to them.
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(390));
    seconds(12);
    EXPECT_EQ(screen->find("Screen/Stage/Win/Amount")->component<Label>()->text(), shown(390));
}

} // namespace
} // namespace casino
