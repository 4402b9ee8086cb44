#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "platform/animation/Animator.h"
#include "platform/math/Color.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/games/ReelGame.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

/// The modular boards played by hand, one pick at a time, with a picture of each round.
class ModularBoardPlayTest : public MachineVisitTest {
public:
    /// The round being played, once its board takes taps.
    static Ref<ModularPickingGameVariant> board()
    {
        const auto game = ChallengeGame::instance().as<ModularChallengeGame>();
        ModularChallengeGameRound* round = game ? game->getCurrentRound() : nullptr;
        const auto variant = round ? round->getCurrentVariant().as<ModularPickingGameVariant>() : nullptr;
        return variant && variant->inputEnabled() ? variant : nullptr;
    }

    void playBoard(const std::string& key, const std::string& bonus)
    {
        enter(key);
        playForcedBoard(key, bonus, key);
    }

    /// Plays one more forced bonus of the machine already entered, its pictures named after `shotName`.
    void playForcedBoard(const std::string& key, const std::string& bonus, const std::string& shotName)
    {
        server.force(key, bonus);
        tap("Go/Spin");
        waitFor("the bonus", [] { return static_cast<bool>(ChallengeGame::instance()); });
        finishBoard(shotName);
    }

    /// Picks the first item left in each round until the bonus is over, then checks what it paid.
    void finishBoard(const std::string& shotName)
    {
        int shots = 0;
        int lastRound = -1;
        while (ChallengeGame::instance()) {
            // After the last round the summary stands until the walk below takes it away.
            if (!runUntil([] { return board() || !ChallengeGame::instance(); }, 20))
                break;
            const Ref<ModularPickingGameVariant> round = board();
            if (!round)
                break;
            if (round->roundIndex != lastRound) {
                lastRound = round->roundIndex;
                screenshot(shotName + "_round" + std::to_string(lastRound) + ".png");
            }
            for (const Ref<PickingGameBasePickItem>& item : round->itemList) {
                if (!item->isRevealed) {
                    tap(item->sceneObject());
                    break;
                }
            }
            // Often enough to catch a pick's sparkle on its way.
            for (int moment = 0; moment < 8; ++moment) {
                seconds(0.3);
                screenshot(shotName + "_pick" + std::to_string(shots) + "_soon" + std::to_string(moment) + ".png");
            }
            seconds(0.1);
            screenshot(shotName + "_pick" + std::to_string(shots) + ".png");
            seconds(2.5);
            screenshot(shotName + "_pick" + std::to_string(shots++) + "_later.png");
        }
        waitUntilIdle();
        expectCreditsAgree();
    }
};

TEST_F(ModularBoardPlayTest, TheWishingWellDivesThroughItsPoolsAndPaysWhatTheServerBooks)
{
    playBoard("tinkwell01", "tinkwell01_challenge");
}

TEST_F(ModularBoardPlayTest, TheCairnMatchesItsGemsClimbsItsLadderAndPaysWhatTheServerBooks)
{
    playBoard("cairn01", "cairn01_challenge");
}

TEST_F(ModularBoardPlayTest, TheKilnsGlazesMultiplyTheCoinsAfterThemAsTheServerPricesThem)
{
    playBoard("kiln01", "kiln01_challenge");
}

TEST_F(ModularBoardPlayTest, TheGeodesCrystalsGrowTheJackpotThatItsHeartPays)
{
    playBoard("geode01", "geode01_challenge");
}

TEST_F(ModularBoardPlayTest, TheTombolasDoublesAndGoldenTicketPayAsTheServerPricesThem)
{
    playBoard("tombola01", "tombola01_challenge");
}

// Each ticket drawn calls its number on the caller's board with a chime, and the draw that leaves one ticket rings the
// last-ticket bell; the draw opens on the drum's turn and its own music. A draw can end on its first ticket, so the
// night is played until one leaves a last ticket.
TEST_F(ModularBoardPlayTest, EachTombolaTicketCallsItsNumberAndTheLastTicketRingsTheBell)
{
    enter("tombola01");
    bool hasRungTheBell = false;
    for (int night = 0; night < 6 && !hasRungTheBell; ++night) {
        Sounds::instance().clearPlayed();
        server.force("tombola01", "tombola01_challenge");
        tap("Go/Spin");
        ASSERT_TRUE(runUntil([] { return static_cast<bool>(board()); }, 30));
        EXPECT_TRUE(Sounds::instance().played().contains(std::string("tombola01_drum_spin")));
        EXPECT_TRUE(Sounds::instance().played().contains(std::string("tombola01_fairground_music")));
        while (board()) {
            const Ref<ModularPickingGameVariant> round = board();
            const auto game = ChallengeGame::instance().as<ModularChallengeGame>();
            const int before = game->getDisplayedPicksRemaining();
            int index = 0;
            while (round->itemList[index]->isRevealed)
                ++index;
            Sounds::instance().clearPlayed();
            const Ref<SceneObject> called = find("Screen/Caller/Ball" + std::to_string(index));
            const Ref<Label> number = called->find("Number")->component<Label>();
            EXPECT_EQ(number->color(), *Color::fromHex("#14263f")) << "a ball not yet called shows a dark number";
            tap(round->itemList[index]->sceneObject());
            const Ref<Animator> ball = called->component<Animator>();
            EXPECT_TRUE(runUntil([&] { return ball->isInState("call"); }, 3)) << "ticket " << index + 1;
            EXPECT_TRUE(runUntil([&] { return !ball->isInState("call"); }, 3));
            EXPECT_EQ(number->color(), Color::white()) << "the lit ball's number turns white";
            EXPECT_TRUE(runUntil(
                [] { return Sounds::instance().played().contains(std::string("tombola01_number_chime")); }, 3));
            (void)runUntil([] { return board() || !ChallengeGame::instance(); }, 20);
            seconds(0.5);
            if (ChallengeGame::instance() && game->getDisplayedPicksRemaining() == 1 && before > 1) {
                EXPECT_TRUE(Sounds::instance().played().contains(std::string("tombola01_last_ticket_bell")));
                hasRungTheBell = true;
                screenshot("tombola01_last_ticket.png");
            }
        }
        waitUntilIdle();
        expectCreditsAgree();
    }
    EXPECT_TRUE(hasRungTheBell) << "no night left a last ticket";
}

TEST_F(ModularBoardPlayTest, TheMirageMultipliesTheWholeWinAndTheOasisMultipliesItMore)
{
    playBoard("mirage01", "mirage01_challenge");
}

TEST_F(ModularBoardPlayTest, TheBelfrysBellsClimbItsLadderAndItsChimesRaiseTheRungsAboveAsTheServerPricesThem)
{
    // A bat can end a climb on its first pick, so the tower is climbed a few times over.
    enter("belfry01");
    for (int climb = 0; climb < 3; ++climb)
        playForcedBoard("belfry01", "belfry01_challenge", "belfry01_climb" + std::to_string(climb));
}

TEST_F(ModularBoardPlayTest, TheSpiresFloorsLeadUpToItsStarsWhichMultiplyThePrizesAfterThem)
{
    // A cobweb in the library can end the climb early, so the spire is climbed a few times over.
    enter("spire01");
    for (int climb = 0; climb < 3; ++climb)
        playForcedBoard("spire01", "spire01_challenge", "spire01_climb" + std::to_string(climb));
}

TEST_F(ModularBoardPlayTest, TheBaysThirdPearlWinsItsJackpotAsTheServerPricesIt)
{
    // Three pearls may not turn up in one dive, so the bay is dived a few times over.
    enter("oyster01");
    for (int dive = 0; dive < 3; ++dive)
        playForcedBoard("oyster01", "oyster01_challenge", "oyster01_dive" + std::to_string(dive));
}

TEST_F(ModularBoardPlayTest, TheBelfrysBoardLiesOverItsReelsAndMovesWithTheirBackground)
{
    enter("belfry01");
    server.force("belfry01", "belfry01_challenge");
    tap("Go/Spin");
    waitFor("the first pick", [] { return static_cast<bool>(board()); });
    const Ref<ReelGameBackground> background = ReelGame::activeGame()->reelGameBackground;
    ASSERT_TRUE(background);
    EXPECT_TRUE(ReelGame::activeGame()->sceneObject()->isActive());
    EXPECT_EQ(BonusGamePresenter::instance()->transform()->parent(), background->transform());
    const Ref<Transform> pick = board()->itemList[0]->transform();
    const Vec3 before = pick->position();
    background->transform()->setLocalPosition(background->transform()->localPosition() + Vec3{0, 0.5f, 0});
    EXPECT_NEAR(pick->position().y - before.y, 0.5f, 1e-4f);
    background->transform()->setLocalPosition(background->transform()->localPosition() - Vec3{0, 0.5f, 0});
    finishBoard("belfry01_over_reels");
    // The bonus went with its presenter; nothing of it stays on the reels.
    for (const Ref<Transform>& child : background->transform()->children())
        EXPECT_FALSE(child->sceneObject()->component<BonusGamePresenter>()) << child->sceneObject()->name();
}

} // namespace
} // namespace casino
