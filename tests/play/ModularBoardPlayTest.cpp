#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "platform/animation/Animator.h"
#include "platform/math/Color.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/games/ReelGame.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ColourAdded.h"
#include "tests/support/MachineVisitTest.h"

#include <map>
#include <set>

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

// The scree's two kinds of gem turn up as two pictures, so that the player sees which three of a kind are near: a
// ruby on its match face, a jade on its special face. Each board deals 4 of each among 12 for 6 picks, and boards are
// played until both kinds have turned up.
TEST_F(ModularBoardPlayTest, TheScreesRubiesAndJadesTurnUpAsTwoGems)
{
    enter("cairn01");
    std::map<std::string, std::set<std::string>> facesOf;
    for (int climb = 0; climb < 4 && facesOf.size() < 2; ++climb) {
        server.force("cairn01", "cairn01_challenge");
        tap("Go/Spin");
        waitFor("the bonus", [] { return static_cast<bool>(ChallengeGame::instance()); });
        while (ChallengeGame::instance() && runUntil([] { return static_cast<bool>(board()); }, 20)
            && board()->roundIndex == 0) {
            const Ref<ModularPickingGameVariant> round = board();
            for (const Ref<PickingGameBasePickItem>& item : round->itemList) {
                if (item->isRevealed)
                    continue;
                const std::string group = round->getCurrentPickOutcome()->groupId();
                tap(item->sceneObject());
                seconds(1.5);
                if (group == "RUBY" || group == "JADE") {
                    for (const Ref<SceneObject>& face : pickFacesShown(item->sceneObject())) {
                        if (face->name() != "Tag")
                            facesOf[group].insert(face->name());
                    }
                }
                break;
            }
        }
        finishBoard("cairn01_gems");
    }
    ASSERT_EQ(facesOf.size(), 2u) << "both kinds of gem turned up";
    EXPECT_EQ(facesOf["RUBY"], std::set<std::string>{"Match"});
    EXPECT_EQ(facesOf["JADE"], std::set<std::string>{"Special"});
    const auto iconOf = [](const std::string& face) {
        return Resources::data("machines/cairn01/machine")->get("bonuses")[0]["rounds"][0][face].asString();
    };
    EXPECT_NE(iconOf("match"), iconOf("special"));
}

// A glaze of the kiln holds a multiplier and no coins: once the board is over, no glaze, picked or left, shows an
// amount (it showed "0" under its face).
TEST_F(ModularBoardPlayTest, AKilnsGlazeShowsNoAmountOfCoins)
{
    enter("kiln01");
    server.force("kiln01", "kiln01_challenge");
    tap("Go/Spin");
    waitFor("the bonus", [] { return static_cast<bool>(ChallengeGame::instance()); });
    Ref<ModularPickingGameVariant> round;
    while (runUntil([] { return static_cast<bool>(board()); }, 10)) {
        round = board();
        for (const Ref<PickingGameBasePickItem>& item : round->itemList) {
            if (!item->isRevealed) {
                tap(item->sceneObject());
                break;
            }
        }
        seconds(2);
    }
    ASSERT_TRUE(round);
    seconds(3);
    int glazes = 0;
    for (const Ref<PickingGameBasePickItem>& item : round->itemList) {
        bool isGlaze = false;
        for (const Ref<SceneObject>& face : pickFacesShown(item->sceneObject()))
            isGlaze = isGlaze || face->name().starts_with("Multiplier");
        if (!isGlaze)
            continue;
        ++glazes;
        EXPECT_FALSE(item->sceneObject()->find("Amount")->isActive()) << item->sceneObject()->path();
    }
    EXPECT_EQ(glazes, 3) << "two glazes of 2X and one of 3X";
    finishBoard("kiln01_glazes");
}

TEST_F(ModularBoardPlayTest, TheGeodesCrystalsGrowTheJackpotThatItsHeartPays)
{
    playBoard("geode01", "geode01_challenge");
}

// Every crystal and heart of the hoard shows what its card pays at the bet from its first look on, and the heart turns
// up on a face of its own, apart from the crystals' (both were a crown, the crystal's first one blank). Boards are
// played until a heart has been picked.
TEST_F(ModularBoardPlayTest, TheHoardsCrystalsAndHeartShowWhatTheyPayAsTheyTurn)
{
    enter("geode01");
    std::map<std::string, std::set<std::string>> facesOf;
    for (int hoard = 0; hoard < 6 && !facesOf.contains("HEART"); ++hoard) {
        server.force("geode01", "geode01_challenge");
        tap("Go/Spin");
        waitFor("the bonus", [] { return static_cast<bool>(ChallengeGame::instance()); });
        while (ChallengeGame::instance() && runUntil([] { return static_cast<bool>(board()); }, 20)) {
            const Ref<ModularPickingGameVariant> round = board();
            for (const Ref<PickingGameBasePickItem>& item : round->itemList) {
                if (item->isRevealed)
                    continue;
                const Shared<ModularChallengeGameOutcomeEntry> entry = round->getCurrentPickOutcome();
                const std::string group = entry->groupId();
                // The heart pays the jackpot as the crystals before it grew it, which its label shows beside it.
                const auto shown = [](const char* path) {
                    std::string text = ChallengeGame::instance()->sceneObject()->find(path)->component<Label>()->text();
                    std::erase(text, ',');
                    return std::stoll(text);
                };
                const int64_t jackpotShown = shown("Screen/Jackpot/Amount");
                const int64_t before = shown("Screen/Win/Amount");
                tap(item->sceneObject());
                seconds(0.7);
                if (group == "CRYSTAL" || group == "HEART") {
                    for (const Ref<SceneObject>& face : pickFacesShown(item->sceneObject())) {
                        if (face->name() != "Tag")
                            facesOf[group].insert(face->name());
                    }
                    EXPECT_EQ(item->sceneObject()->find("Amount/Label")->component<Label>()->text(),
                        CreditsEconomy::convertCredits(
                            group == "HEART" ? jackpotShown : BonusGamePresenter::paidFor(entry->credits()), true))
                        << group << " at its first look";
                }
                if (group == "HEART") {
                    screenshot("geode01_heart.png");
                    seconds(4);
                    EXPECT_EQ(shown("Screen/Win/Amount") - before, jackpotShown) << "the heart wins the jackpot shown";
                }
                seconds(2.5);
                break;
            }
        }
        waitUntilIdle();
        expectCreditsAgree();
    }
    ASSERT_TRUE(facesOf.contains("HEART")) << "no hoard gave up its heart";
    EXPECT_EQ(facesOf["HEART"], std::set<std::string>{"Jackpot"});
    EXPECT_FALSE(facesOf["CRYSTAL"].contains("Jackpot"));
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

// Each key found in the library lights the next key of the row beside the wizard, and shows on its book as a key, as
// the keys that the player leaves do once the round is over. In the workshop the wings, which bring a pick, show as
// wings, apart from the lift; in the dome a star shows as the spire's star, with no coins under it.
TEST_F(ModularBoardPlayTest, TheSpiresKeysLightTheirRowAndEachFindShowsAsWhatItIs)
{
    enter("spire01");
    int keysFound = 0;
    int wingsFound = 0;
    int starsFound = 0;
    for (int climb = 0; climb < 10 && (keysFound < 2 || wingsFound < 1 || starsFound < 1); ++climb) {
        server.force("spire01", "spire01_challenge");
        tap("Go/Spin");
        waitFor("the bonus", [] { return static_cast<bool>(ChallengeGame::instance()); });
        while (ChallengeGame::instance() && runUntil([] { return static_cast<bool>(board()); }, 20)) {
            const Ref<ModularPickingGameVariant> round = board();
            const std::string group = round->getCurrentPickOutcome()->groupId();
            const auto it = std::ranges::find_if(
                round->itemList, [](const Ref<PickingGameBasePickItem>& item) { return !item->isRevealed; });
            ASSERT_NE(it, round->itemList.end());
            const Ref<PickingGameBasePickItem> item = *it;
            tap(item->sceneObject());
            seconds(3);
            List<Ref<SceneObject>> faces = pickFacesShown(item->sceneObject());
            std::erase_if(faces, [](const Ref<SceneObject>& face) { return face->name() == "Tag"; });
            if (round->roundIndex == 1 && group == "KEY") {
                SCOPED_TRACE("key " + std::to_string(keysFound));
                const Ref<SceneObject> slot =
                    round->sceneObject()->find("Meter/Slot" + std::to_string(keysFound) + "/Full");
                ASSERT_TRUE(slot);
                EXPECT_TRUE(slot->isActive());
                // The lit key shows, where the dark one that stood for it showed over it.
                EXPECT_GT(colourAddedBy({slot}), 60);
                EXPECT_LE(colourAddedBy({slot->parent()->find("Empty")}), 12);
                ASSERT_EQ(faces.count(), 1);
                EXPECT_EQ(faces[0]->name(), "Advance");
                EXPECT_EQ(faces[0]->component<Sprite>()->spriteName(), slot->component<Sprite>()->spriteName())
                    << "the book holds the key that the row counts";
                screenshot("spire01_key" + std::to_string(keysFound++) + ".png");
            } else if (round->roundIndex == 2 && (group == "WINGS" || group == "LIFT")) {
                ASSERT_EQ(faces.count(), 1) << group;
                EXPECT_EQ(faces[0]->name(), group == "WINGS" ? "Special" : "Advance") << group;
                if (group == "WINGS" && wingsFound++ == 0)
                    screenshot("spire01_wings.png");
            } else if (round->roundIndex == 3 && group == "STAR") {
                ASSERT_EQ(faces.count(), 1);
                EXPECT_EQ(faces[0]->name(), "Multiplier");
                EXPECT_TRUE(faces[0]->component<Sprite>()->spriteName().find("art/spire01/symbols/compass_star")
                    != std::string::npos)
                    << faces[0]->component<Sprite>()->spriteName();
                EXPECT_FALSE(item->sceneObject()->find("Amount")->isActive()) << "a star holds no coins";
                if (starsFound++ == 0)
                    screenshot("spire01_star.png");
            }
        }
        finishBoard("spire01_finds" + std::to_string(climb));
    }
    EXPECT_GE(keysFound, 2);
    EXPECT_GE(wingsFound, 1);
    EXPECT_GE(starsFound, 1);
}

// A bell tapped while the last is still being rung takes no pick: it shrugs, saying "WAIT", and the board takes the
// next tap once that pick has climbed the ladder. A chime, which raises every rung above, hands the board back soon.
TEST_F(ModularBoardPlayTest, ABellTappedWhileTheLastRingsShrugsAndTheBoardSoonTakesTapsAgain)
{
    enter("belfry01");
    bool hasRefused = false;
    bool hasChimed = false;
    for (int climb = 0; climb < 6 && !(hasRefused && hasChimed); ++climb) {
        server.force("belfry01", "belfry01_challenge");
        tap("Go/Spin");
        waitFor("the bonus", [] { return static_cast<bool>(ChallengeGame::instance()); });
        while (runUntil([] { return static_cast<bool>(board()) || !ChallengeGame::instance(); }, 20) && board()) {
            const Ref<ModularPickingGameVariant> round = board();
            const std::string group = round->getCurrentPickOutcome()->groupId();
            List<Ref<PickingGameBasePickItem>> closed;
            for (const Ref<PickingGameBasePickItem>& item : round->itemList) {
                if (!item->isRevealed)
                    closed.push_back(item);
            }
            const double tappedAt = clock.elapsedSeconds();
            tap(closed[0]->sceneObject());
            seconds(0.4);
            if (closed.count() > 1 && group != "BAD") {
                ASSERT_FALSE(round->inputEnabled()) << "the " << group << " is still being revealed";
                tap(closed[1]->sceneObject());
                frames(2);
                EXPECT_TRUE(closed[1]->pickAnimator->isInState("refused")) << "the tap is seen, not lost";
                frames(6);
                if (!hasRefused)
                    screenshot("belfry01_tap_refused.png");
                hasRefused = true;
                EXPECT_FALSE(closed[1]->isRevealed) << "a refused tap takes no pick";
            }
            // The board takes taps again, or has ended and shown what the bells left held.
            static_cast<void>(runUntil([&] { return round->inputEnabled(); }, 8));
            if (group == "CHIME" && round->inputEnabled()) {
                hasChimed = true;
                EXPECT_LT(clock.elapsedSeconds() - tappedAt, 6) << "a chime holds the board back";
            }
            if (!round->inputEnabled()) {
                // A bell left holds no rung of its own, whose prize goes to the bell that takes it: it shows none.
                for (const Ref<PickingGameBasePickItem>& item : round->itemList) {
                    for (const Ref<SceneObject>& face : pickFacesShown(item->sceneObject())) {
                        if (face->name() == "CoinsGray")
                            EXPECT_FALSE(item->sceneObject()->find("Amount")->isActive())
                                << item->sceneObject()->name();
                    }
                }
                break;
            }
        }
        waitUntilIdle();
        expectCreditsAgree();
    }
    EXPECT_TRUE(hasRefused);
    EXPECT_TRUE(hasChimed);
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
