#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/scatter/GenericScatterBonus.h"
#include "bonus/scatter/GenericWheelOutcomeScatterBonus.h"
#include "bonus/scatter/Grandma01ScatterBonus.h"
#include "bonus/scatter/RURU02ScatterBonus.h"
#include "bonus/scatter/ScatterBonus.h"
#include "bonus/scatter/ScatterBonusIcon.h"
#include "bonus/summary/BonusSummary.h"
#include "dialogs/Dialog.h"
#include "features/levelup/LevelUpDialog.h"
#include "games/wow06/Wow06LionScatterBonus.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "server/actions/PlayerAction.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "tests/support/MachineVisitTest.h"

#include <functional>
#include <set>

namespace casino {
namespace {

class ScatterBonusPlayTest : public MachineVisitTest {
public:
    /// The scatter pick of a machine whose pieces are icons, once they are laid out.
    template <typename Game = GenericScatterBonus>
    static Ref<Game> bonus()
    {
        const auto game = ChallengeGame::instance().as<Game>();
        return game && !game->icons().empty() ? game : nullptr;
    }

    /// Spins the machine into its scatter pick of that many scatters, and hands over the pick once `shown` finds it.
    template <typename Game>
    Ref<Game> spinIntoThePick(const std::string& machine, int count, Ref<Game> (*shown)())
    {
        server.force(machine, machine + "_scatter_" + std::to_string(count));
        tap("Go/Spin");
        waitFor("the scatter pick", [shown] { return static_cast<bool>(shown()); });
        return shown();
    }

    Ref<GenericScatterBonus> spinIntoThePick(const std::string& machine, int count)
    {
        return spinIntoThePick(machine, count, &bonus<GenericScatterBonus>);
    }

    /// Which of the revealed prizes each of the pieces shows, by its place, once all are turned: those not picked show,
    /// in their order, every one but the prize won; the picked piece, which shows the won prize, has -1.
    static List<int> revealedPrizeOf(const ScatterPrizes& prizes, int count, int picked)
    {
        List<int> shown;
        for (int piece = 0, prize = 0; piece < count; ++piece) {
            if (prize == prizes.wheelPick->winIndex)
                ++prize;
            shown.push_back(piece == picked ? -1 : prize++);
        }
        return shown;
    }

    static std::string amountOn(const Ref<ScatterBonusIcon>& icon) { return icon->winAmountTextStyler->label->text(); }
};

TEST_F(ScatterBonusPlayTest, EachCountOfScattersLaysOutItsOwnPanelAndRevealsThePrizesNotWonInOrder)
{
    enter("starfall01");
    tap("Bet Up");
    for (const int count : {3, 4, 5}) {
        SCOPED_TRACE(count);
        const Ref<GenericScatterBonus> game = spinIntoThePick("starfall01", count);
        const List<ScatterObjectPanel>& panel = game->panelFor(count);
        ASSERT_EQ(game->icons().count(), count);
        for (int i = 0; i < count; ++i)
            EXPECT_TRUE(game->icons()[i]->sceneObject()->transform()->isWithin(panel[i].scatterObject->transform()));
        seconds(1);
        screenshot("scatter_" + std::to_string(count) + "_pick.png");

        const int picked = count - 1;
        tap(game->icons()[picked]->sceneObject());
        seconds(0.5);
        const ScatterPrizes& prizes = game->shownPrizes();
        EXPECT_EQ(amountOn(game->icons()[picked]), CreditsEconomy::convertCredits(prizes.wonCredits));
        seconds(0.9);
        screenshot("scatter_" + std::to_string(count) + "_revealed.png");
        // The objects not picked show, in their order, every prize but the one won.
        const List<int> revealed = revealedPrizeOf(prizes, count, picked);
        for (int i = 0; i < count; ++i) {
            if (i != picked)
                EXPECT_EQ(
                    amountOn(game->icons()[i]), CreditsEconomy::convertCredits(prizes.revealedCredits[revealed[i]]));
        }

        waitUntilIdle();
        expectCreditsAgree();
    }
}

// The picked prize stands alone for half a second before the others turn over, a tenth of a second apart, and the
// summary follows the last of them a second later.
TEST_F(ScatterBonusPlayTest, ThePickedPrizeShowsAloneBeforeTheOthersAndTheSummaryFollowsThem)
{
    enter("starfall01");
    const Ref<GenericScatterBonus> game = spinIntoThePick("starfall01", 4);
    seconds(1);
    const auto isCovered = [&](int icon) {
        return game->icons()[icon]->sceneObject()->find("Cover")->transform()->localScale().x > 0.5f;
    };
    tap(game->icons()[1]->sceneObject());
    seconds(0.45);
    screenshot("scatter_picked_alone.png");
    EXPECT_FALSE(isCovered(1));
    for (const int other : {0, 2, 3})
        EXPECT_TRUE(isCovered(other)) << other;

    double sincePick = 0.45;
    while (Dialog::currentTypeKey() != BonusSummary::DIALOG_TYPE && sincePick < 5) {
        seconds(0.05);
        sincePick += 0.05;
    }
    // Half a second, three reveals and the second before the end; the summary takes a few frames to open.
    EXPECT_GE(sincePick, 0.5 + 3 * 0.1 + 1);
    EXPECT_LT(sincePick, 0.5 + 3 * 0.1 + 1 + 0.3);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(ScatterBonusPlayTest, TheLionsStandOneForEachScatterAndPayTheWonCoinAtTheBet)
{
    enter("wow06");
    tap("Bet Up");
    for (const int count : {3, 4, 5}) {
        SCOPED_TRACE(count);
        server.force("wow06", "wow06_scatter_" + std::to_string(count));
        tap("Go/Spin");
        const auto lions = [] { return ChallengeGame::instance().as<Wow06LionScatterBonus>(); };
        waitFor("the lions", [&] { return lions() && lions()->outcome && lions()->inputEnabled; });
        for (int layout = 0; layout < 3; ++layout)
            EXPECT_EQ(lions()->stageObjects[layout]->isActiveSelf(), layout == count - 3) << layout;
        EXPECT_EQ(lions()->getButtonLengthInRound(), count);
        if (count == 5)
            screenshotBothShapes("wow06_lions_5");
        tap(lions()->getButtonUsingIndexAndRound(count - 1));
        waitUntilIdle();
        expectCreditsAgree();
    }
}

TEST_F(ScatterBonusPlayTest, ALandingScatterFacesTheNearerSideWhileItAnticipatesAndTheReelsStillShowTheServersSymbols)
{
    enter("starfall01");
    const auto looks = [] {
        std::set<std::string> shown;
        for (const Shared<SlotReel>& reel : SlotBaseGame::instance()->engine->getReelArray()) {
            for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
                if (symbol->name.starts_with("SC"))
                    shown.insert(symbol->name + (reel->reelID > 3 ? " right" : " left"));
            }
        }
        return shown;
    };
    std::set<std::string> seen;
    for (int spin = 0; spin < 3; ++spin) {
        server.force("starfall01", "starfall01_scatter_5");
        tap("Go/Spin");
        waitFor("the scatter pick", [&] {
            seen.merge(looks());
            if (seen.contains("SC_Left left") && !seen.contains("SC_Left left shot")) {
                screenshot("starfall01_scatter_anticipation.png");
                seen.insert("SC_Left left shot");
            }
            return static_cast<bool>(bonus());
        });
        waitUntilIdle();
        expectCreditsAgree();
    }
    // Each look on its own side only, and every scatter back to itself once it has played.
    EXPECT_TRUE(seen.contains("SC_Left left"));
    EXPECT_TRUE(seen.contains("SC_Right right"));
    EXPECT_FALSE(seen.contains("SC_Left right") || seen.contains("SC_Right left"));
    for (const std::string& look : looks())
        EXPECT_TRUE(look.starts_with("SC ")) << look;
}

// At a high bet the amounts run to seven digits and more: each, won or not, is written whole at the one size.
TEST_F(ScatterBonusPlayTest, TheAmountsOfAHighBetAreWrittenWholeAtOneSize)
{
    enter("starfall01");
    LevelUpDialog::isDevLevelUp = true;
    PlayerAction::addLevels(60);
    seconds(3);
    closeDialogs();
    tap("Bar/Max Bet");
    const Ref<GenericScatterBonus> game = spinIntoThePick("starfall01", 3);
    ASSERT_GE(CreditsEconomy::convertCredits(game->shownPrizes().wonCredits).size(), 9u);
    tap(game->icons()[1]->sceneObject());
    seconds(1.4);
    screenshot("scatter_high_bet_revealed.png");
    const Ref<Label> won = game->icons()[1]->winAmountTextStyler->label;
    for (const Ref<ScatterBonusIcon>& icon : game->icons()) {
        const Ref<Label> label = icon->winAmountTextStyler->label;
        EXPECT_EQ(label->processedText(), label->text());
        EXPECT_EQ(label->transform()->localScale(), won->transform()->localScale());
    }
    waitUntilIdle();
    expectCreditsAgree();
}

// koi01's scatters and its bonus symbols, landed together, bring the Lotus Pick alone: the player picks, and the
// balance afterwards is the server's to the credit, with no instant prize paid that the game never showed.
TEST_F(ScatterBonusPlayTest, StopsUnderTheScattersAndTheBonusSymbolsPlayThePickAndPayWhatItShows)
{
    enter("koi01");
    server.forceStops("koi01", {36, 35, 33, 8, 37});
    tap("Go/Spin");
    waitFor("the lotus pick",
        [] { return static_cast<bool>(ChallengeGame::instance().as<GenericWheelOutcomeScatterBonus>()); });
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(ScatterBonusPlayTest, SixScattersUseTheFiveObjectPanel)
{
    enter("starfall01");
    const Ref<GenericScatterBonus> game = spinIntoThePick("starfall01", 3);
    EXPECT_EQ(&game->panelFor(6), &game->panelFor(5));
    EXPECT_NE(&game->panelFor(4), &game->panelFor(5));
    EXPECT_NE(&game->panelFor(3), &game->panelFor(4));
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino

namespace casino {
namespace {

TEST_F(ScatterBonusPlayTest, EachCountOfSnowScattersLaysItsPilesOnItsOwnPanelAndSixUseTheFivePilePanel)
{
    enter("grandma01");
    for (const int count : {3, 5}) {
        SCOPED_TRACE(count);
        const Ref<Grandma01ScatterBonus> game = spinIntoThePick("grandma01", count, &bonus<Grandma01ScatterBonus>);
        ASSERT_EQ(game->icons().count(), count);
        for (int i = 0; i < count; ++i)
            EXPECT_TRUE(game->icons()[i]->sceneObject()->transform()->isWithin(game->panelFor(count)[i]->transform()));
        EXPECT_EQ(&game->panelFor(6), &game->panelFor(5));
        EXPECT_NE(&game->panelFor(3), &game->panelFor(4));
        EXPECT_NE(&game->panelFor(4), &game->panelFor(5));
        seconds(1);
        tap(game->icons()[0]->sceneObject());
        waitUntilIdle();
        expectCreditsAgree();
    }
}

TEST_F(ScatterBonusPlayTest, TheSnowPilesStopTheDogPantingAtThePickAndRevealTheRestInOrder)
{
    enter("grandma01");
    const Ref<Grandma01ScatterBonus> game = spinIntoThePick("grandma01", 4, &bonus<Grandma01ScatterBonus>);
    ASSERT_EQ(game->icons().count(), 4);
    // The piles that the title asks for are drawn as piles, not as the snowman that landed on the reels.
    for (const Ref<ScatterBonusIcon>& icon : game->icons())
        EXPECT_EQ(
            icon->sceneObject()->find("Cover")->component<Sprite>()->spriteName(), "art/grandma01/bonus/snow_pile");
    seconds(1);
    EXPECT_TRUE(game->isDogPanting());
    screenshot("scatter_snow_pick.png");
    tap(game->icons()[1]->sceneObject());
    frames(2);
    EXPECT_FALSE(game->isDogPanting());
    seconds(2.4);
    screenshot("scatter_snow_revealed.png");
    const ScatterPrizes& prizes = game->shownPrizes();
    EXPECT_EQ(amountOn(game->icons()[1]), CreditsEconomy::convertCredits(prizes.wonCredits));
    const List<int> revealed = revealedPrizeOf(prizes, 4, 1);
    for (const int i : {0, 2, 3})
        EXPECT_EQ(amountOn(game->icons()[i]), CreditsEconomy::convertCredits(prizes.revealedCredits[revealed[i]]));
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino

namespace casino {
namespace {

Ref<RURU02ScatterBonus> limoBonus()
{
    const auto game = ChallengeGame::instance().as<RURU02ScatterBonus>();
    return game && !game->cards().empty() ? game : nullptr;
}

std::string limoAmount(const RURU02ScatterBonus::ScatterBonusIcon& icon)
{
    return icon.text->text();
}

TEST_F(ScatterBonusPlayTest, TheLimoCardsDriveInForEachCountOfScattersThenShowWhoStepsOutAndTheRestGreyed)
{
    enter("ruru02");
    for (const int count : {3, 4, 5}) {
        SCOPED_TRACE(count);
        const Ref<RURU02ScatterBonus> game = spinIntoThePick("ruru02", count, &limoBonus);
        const List<Ref<SceneObject>>& anchors = game->panelFor(count);
        ASSERT_EQ(game->cards().count(), count);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(game->cards()[i]->transform()->parent(), anchors[i]->transform());
        EXPECT_EQ(&game->panelFor(6), &game->panelFor(5)) << "six scatters take the panel of five";
        // Until the last card has driven in, no card can be picked, not even one that is already in.
        waitFor("the first card", [&] { return game->cards()[0]->transform()->localScale() == Vec3::one(); });
        EXPECT_NE(game->cards().back()->transform()->localScale(), Vec3::one());
        EXPECT_FALSE(canTap(game->cards()[0]));
        waitFor("the cards to drive in", [&] { return game->isWaitingForPick(); });
        EXPECT_TRUE(canTap(game->cards()[0]));
        EXPECT_EQ(game->cards()[0]->transform()->localScale(), Vec3::one());
        // The title says what a card hides, before the pick names who it was.
        EXPECT_TRUE(showsText("PICK A LIMO TO SEE WHO STEPS OUT!"));
        screenshot("scatter_limo_" + std::to_string(count) + "_pick.png");

        const int picked = count / 2;
        tap(game->cards()[picked]);
        seconds(1.2);
        const ScatterPrizes& prizes = game->shownPrizes();
        EXPECT_EQ(limoAmount(game->icons()[picked]), CreditsEconomy::convertCredits(prizes.wonCredits));
        EXPECT_EQ(game->icons()[picked].iconSprite->spriteName(),
            prizes.currentWonSymbolName == "Mr.Big" ? "MrBigIcon" : prizes.currentWonSymbolName + "Icon");
        seconds(0.2 + 0.55 * (count - 1));
        screenshot("scatter_limo_" + std::to_string(count) + "_revealed.png");
        // The cards not picked show, in their order, every character but the one won, greyed.
        const List<int> revealed = revealedPrizeOf(prizes, count, picked);
        for (int i = 0; i < count; ++i) {
            if (i == picked)
                continue;
            const RURU02ScatterBonus::ScatterBonusIcon& icon = game->icons()[i];
            EXPECT_EQ(limoAmount(icon), CreditsEconomy::convertCredits(prizes.revealedCredits[revealed[i]]));
            EXPECT_EQ(icon.iconSprite->color(), Color::grey());
            EXPECT_EQ(icon.text->transform()->localScale(), icon.textShadow->transform()->localScale());
        }
        waitUntilIdle();
        expectCreditsAgree();
    }
}

Ref<ScatterBonus> beardBonus()
{
    const auto game = ChallengeGame::instance().as<ScatterBonus>();
    return game && !game->heads().empty() ? game : nullptr;
}

std::string beardAmount(const ScatterBonusHead& head)
{
    return head.winAmountTextStyler->label->text();
}

TEST_F(ScatterBonusPlayTest, TheBeardContestShowsThePanelThatTheBonusNameCountsAndRevealsTheRestInOrder)
{
    enter("bristle01");
    for (const int count : {3, 4, 5}) {
        SCOPED_TRACE(count);
        const Ref<ScatterBonus> game = spinIntoThePick("bristle01", count, &beardBonus);
        ASSERT_EQ(game->heads().count(), count);
        for (const int faces : {3, 4, 5})
            EXPECT_EQ(game->panel(faces).sceneObject->isActive(), faces == count) << faces << " faces";
        for (const ScatterBonusHead& head : game->heads())
            EXPECT_FALSE(head.winAmountTextStyler->label->sceneObject()->isActive());
        seconds(1);
        screenshot("scatter_beard_" + std::to_string(count) + "_pick.png");

        const int picked = 0;
        tap(game->heads()[picked].beardSprite->sceneObject());
        seconds(0.6);
        const ScatterPrizes& prizes = game->shownPrizes();
        EXPECT_EQ(beardAmount(game->heads()[picked]), CreditsEconomy::convertCredits(prizes.wonCredits));
        EXPECT_EQ(game->heads()[picked].beardSprite->spriteName(), prizes.currentWonSymbolName + "_icon_m");
        seconds(0.85 + 0.75 * (count - 1));
        screenshot("scatter_beard_" + std::to_string(count) + "_revealed.png");
        const List<int> revealed = revealedPrizeOf(prizes, count, picked);
        for (int i = 1; i < count; ++i) {
            const int prize = revealed[i];
            const ScatterBonusHead& head = game->heads()[i];
            EXPECT_EQ(beardAmount(head), CreditsEconomy::convertCredits(prizes.revealedCredits[prize]));
            EXPECT_EQ(head.beardSprite->spriteName(), prizes.revealedNames[prize] + "_icon_m");
            EXPECT_EQ(head.beardSprite->color(), Color::grey());
        }
        waitUntilIdle();
        expectCreditsAgree();
    }
}

TEST_F(ScatterBonusPlayTest, TheBeardPanelFollowsTheLastCountInTheNameAndSixScattersUseFiveFaces)
{
    enter("bristle01");
    const Ref<ScatterBonus> game = spinIntoThePick("bristle01", 4, &beardBonus);
    EXPECT_EQ(&game->panelNamed("bonus_3_5", 3), &game->panel(5));
    EXPECT_EQ(&game->panelNamed("bonus_5_4", 3), &game->panel(5));
    EXPECT_EQ(&game->panelNamed("bonus_4_3", 5), &game->panel(4));
    EXPECT_EQ(&game->panelNamed("bristle01_scatter_3", 5), &game->panel(3));
    EXPECT_EQ(&game->panel(6), &game->panel(5));
    expectError("names no number of faces");
    EXPECT_EQ(&game->panelNamed("bristle01_scatter_6", 6), &game->panel(5));
    log.take();

    // A tap during the reveals skips what is left of them, and every head still ends at full size with its portrait.
    tap(game->heads()[3].beardSprite->sceneObject());
    seconds(1.3);
    tapAt(screenPointOf(game->heads()[3].beardSprite->sceneObject()));
    seconds(0.5);
    for (int i = 0; i < 3; ++i) {
        const ScatterBonusHead& head = game->heads()[i];
        EXPECT_EQ(head.beardSprite->transform()->parent()->localScale(), Vec3::one()) << i;
        EXPECT_TRUE(head.beardSprite->spriteName().ends_with("_icon_m")) << i;
    }
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino

namespace casino {
namespace {

/// A machine's own scatter pick: its name, and the amount labels of its pieces once they are all shown.
struct OwnScatterPick {
    std::string machine;
    std::function<List<Ref<Label>>()> amounts;
    std::function<Ref<SceneObject>()> firstPiece;
    /// From the pick until the last of four pieces shows its amount.
    double revealSeconds;
    /// The beard contest writes each amount at the size its label shrinks it to, without a common size.
    bool isOneSize = true;
};

void PrintTo(const OwnScatterPick& pick, std::ostream* out)
{
    *out << pick.machine;
}

List<Ref<Label>> labelsOf(const List<Ref<UILabelStyler>>& stylers)
{
    List<Ref<Label>> labels;
    for (const Ref<UILabelStyler>& styler : stylers)
        labels.push_back(styler->label);
    return labels;
}

List<OwnScatterPick> ownScatterPicks()
{
    return {
        {"grandma01",
            [] {
                List<Ref<UILabelStyler>> stylers;
                for (const Ref<ScatterBonusIcon>& icon : ChallengeGame::instance().as<Grandma01ScatterBonus>()->icons())
                    stylers.push_back(icon->winAmountTextStyler);
                return labelsOf(stylers);
            },
            [] { return ChallengeGame::instance().as<Grandma01ScatterBonus>()->icons()[0]->sceneObject(); }, 3.2},
        {"ruru02",
            [] {
                List<Ref<Label>> labels;
                for (const auto& icon : ChallengeGame::instance().as<RURU02ScatterBonus>()->icons())
                    labels.push_back(icon.text);
                return labels;
            },
            [] { return ChallengeGame::instance().as<RURU02ScatterBonus>()->cards()[0]; }, 3.1},
        {"bristle01",
            [] {
                List<Ref<UILabelStyler>> stylers;
                for (const ScatterBonusHead& head : ChallengeGame::instance().as<ScatterBonus>()->heads())
                    stylers.push_back(head.winAmountTextStyler);
                return labelsOf(stylers);
            },
            [] { return ChallengeGame::instance().as<ScatterBonus>()->heads()[0].beardSprite->sceneObject(); }, 3.7,
            false},
    };
}

class OwnScatterPickTest : public ScatterBonusPlayTest, public testing::WithParamInterface<OwnScatterPick> {};

// At a high bet the amounts run to nine characters and more: each, won or greyed, is written whole, and at the one
// size where the pick measures a common one.
TEST_P(OwnScatterPickTest, TheAmountsOfAHighBetAreWrittenWhole)
{
    const OwnScatterPick& pick = GetParam();
    enter(pick.machine);
    LevelUpDialog::isDevLevelUp = true;
    PlayerAction::addLevels(60);
    seconds(3);
    closeDialogs();
    tap("Bar/Max Bet");
    server.force(pick.machine, pick.machine + "_scatter_4");
    tap("Go/Spin");
    waitFor("the pieces to be picked",
        [&] { return ChallengeGame::instance() && pick.amounts().count() == 4 && canTap(pick.firstPiece()); });
    tap(pick.firstPiece());
    seconds(pick.revealSeconds);
    screenshot("scatter_high_bet_" + pick.machine + ".png");
    const List<Ref<Label>> amounts = pick.amounts();
    ASSERT_EQ(amounts.count(), 4);
    ASSERT_GE(amounts[0]->text().size(), 9u);
    for (const Ref<Label>& label : amounts) {
        EXPECT_EQ(label->processedText(), label->text());
        if (pick.isOneSize)
            EXPECT_EQ(label->transform()->localScale(), amounts[0]->transform()->localScale()) << label->text();
    }
    waitUntilIdle();
    expectCreditsAgree();
}

INSTANTIATE_TEST_SUITE_P(Machines, OwnScatterPickTest, testing::ValuesIn(ownScatterPicks()),
    [](const auto& info) { return info.param.machine; });

} // namespace
} // namespace casino
