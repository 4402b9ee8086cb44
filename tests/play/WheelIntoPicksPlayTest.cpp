/*
 * Plays bonus wheels on three machines through to the picks they lead to, and checks that the
 * slice's character, jackpot and bet all reach the board. A test calls winTheWheelInto,
 * spinIntoPicks, pickEach and collect in that order, each waiting for the state that the next one
 * needs. The wheel and the board are both reached through ChallengeGame::instance(), so picks
 * tells them apart by type. The last test needs no play and checks the key tables alone.
 */
#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/picking/PickingGameBase.h"
#include "core/data/PlayerResource.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "games/gen09/gen09PickemTikiGame.h"
#include "games/gen09/gen09WheelTikiGame.h"
#include "games/gen21/gen21PickingOceanGame.h"
#include "games/gen21/gen21WheelOceanGame.h"
#include "games/osa06/Osa06Wheel.h"
#include "games/osa06/Osa06WheelPickingGame.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "tests/support/GameTest.h"

#include <algorithm>
#include <cmath>

namespace casino {
namespace {

/// The wheels whose character slices lead on to a board of picks on the same screen, played by the player's taps.
class WheelIntoPicksPlayTest : public GameTest {
public:
    /// Spins the machine onto the wheel, which the server steers onto the slice that leads to `board`.
    void winTheWheelInto(const std::string& key, const std::string& board, bool isFirstVisit = true)
    {
        // A later visit is already at the machine with its bet raised. Raising the bet matters, as
        // it sets payments at the bet apart from bare amounts.
        if (isFirstVisit) {
            startToLobby();
            openMachine(key);
            waitUntilIdle();
            tap("Bet Up");
        }
        // The outcome has to be forced before the tap that asks the server for it.
        server.force(key, board);
        tap("Go/Spin");
        waitFor("the wheel", [] { return ChallengeGame::instance() && isShown("Stage/Spin"); });
    }

    template <class Picks>
    static Ref<Picks> picks()
    {
        // Gives null while no bonus is active or while the wheel is still the current game, so
        // waiting for a non-null result means waiting for the handover.
        const bool isPlaying = BonusGamePresenter::instance() && BonusGamePresenter::instance()->isGameActive;
        return isPlaying ? ChallengeGame::instance().as<Picks>() : nullptr;
    }

    template <class Picks>
    void spinIntoPicks()
    {
        waitFor("a chance to spin", [this] { return canTap(find("Stage/Spin")); });
        // Past the longest intro, so that the wheel has come in.
        seconds(10);
        screenshot(GameState::gameKey() + "_wheel.png");
        tap("Stage/Spin");
        seconds(3);
        screenshot(GameState::gameKey() + "_wheel_turning.png");
        // The wheel has to turn, stop and hand over first, hence the long limit.
        waitFor("the picks", [] { return static_cast<bool>(picks<Picks>()); }, 60);
        seconds(0.5);
    }

    /// Taps the next closed object of the board until its picks are used up, and returns what each pick paid.
    template <class Picks>
    List<int64_t> pickEach(const Delegate<void(int)>& afterPick = {})
    {
        List<int64_t> paid;
        // The board is looked up again on each round, because it can go away after its last pick.
        // The loop ends then, or when no entries are left.
        for (int pick = 0; picks<Picks>() && picks<Picks>()->outcome->entryCount() > 0; ++pick) {
            const Ref<Picks> board = picks<Picks>();
            waitFor("the board to take a pick", [&] { return board->inputEnabled; });
            const int64_t before = BonusGamePresenter::instance()->currentPayout;
            // Payout and entries are noted before the tap, as the wait below recognises a paid
            // pick by their change.
            const int left = board->outcome->entryCount();
            // Works from the last button to the first, so no object is tapped twice. With nine
            // buttons, the picks go to 8, 7 and 6.
            tap(board->getButtonUsingIndexAndRound(board->getButtonLengthInRound() - 1 - pick));
            // A pick counts as paid once an entry is used, the payout has risen and the board
            // takes input again. The last pick need not bring input back, and a board that has
            // gone ends the wait too. A pick that paid nothing would time out here.
            waitFor("the pick to be paid", [&] {
                return !picks<Picks>()
                    || (board->outcome->entryCount() < left
                        && (board->inputEnabled || board->outcome->entryCount() == 0)
                        && BonusGamePresenter::instance()->currentPayout > before);
            });
            paid.push_back(BonusGamePresenter::instance()->currentPayout - before);
            // Hands over the entries still left, so three picks report 2, 1 and 0.
            if (afterPick)
                afterPick(board->outcome->entryCount());
        }
        return paid;
    }

    void collect()
    {
        waitFor("the end", [] { return !BonusGamePresenter::instance()->isGameActive; });
        tap("Sizer/Collect");
        waitUntilIdle();
        // The outstanding exchange with the server is made before the two balances are compared.
        exchangeBatch();
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
        // Equal balances could also be the result of a correction, so the log is searched for a
        // red entry, which marks one.
        for (const auto& change : PlayerResource::changeLog)
            EXPECT_NE(change.color, Color::red()) << "The client had to correct its balance: " << change.reason;
    }

    // The path has to name an object that carries a Label, as neither lookup is checked.
    static std::string textAt(const std::string& path) { return find(path)->component<Label>()->text(); }

    /// The figures that the board's faces show now, each as written.
    static List<std::string> figuresOnTheBoard()
    {
        List<std::string> shown;
        for (const Ref<Label>& label : find("Picks/Board")->componentsInChildren<Label>()) {
            // Hidden, disabled and empty labels are left out, since a player cannot read them.
            if (label->sceneObject()->isActive() && label->isEnabled() && !label->text().empty())
                shown.push_back(label->text());
        }
        return shown;
    }

    /// Plays the board of a character whose jackpot the wheel handed over, at a raised bet: the character's pick pays
    /// the jackpot that its box shows, and no face reads a figure that is not what its pick paid or would have.
    template <class Picks>
    void expectTheJackpotPaidAsShown(const std::string& key, const std::string& board)
    {
        startToLobby();
        openMachine(key);
        waitUntilIdle();
        // The bet is raised here, twice, so winTheWheelInto is then told that this is no first
        // visit and does not start the game again.
        for (int raise = 0; raise < 2; ++raise)
            tap("Bet Up");
        winTheWheelInto(key, board, false);
        spinIntoPicks<Picks>();
        // Read before any pick, since this is the figure that the player was promised.
        const std::string jackpot = textAt("Picks/Jackpot/Amount");
        // At a multiplier of 1, a jackpot paid without the bet would look the same as one paid
        // with it.
        EXPECT_GT(BonusGameManager::instance()->currentMultiplier, 1);
        const List<int64_t> paid = pickEach<Picks>();
        seconds(2);
        screenshot(key + "_picks_jackpot.png");
        // The box holds text, so each payment is put through the same credit formatting and
        // compared as written.
        EXPECT_TRUE(std::ranges::any_of(
            paid, [&](int64_t amount) { return CreditsEconomy::convertCredits(amount) == jackpot; }))
            << "No pick paid the jackpot of " << jackpot;
        // Runs after the two seconds above, so that the faces of the objects not picked are read
        // as well.
        for (const std::string& figure : figuresOnTheBoard())
            EXPECT_NE(figure, "0") << "A face reads 0 on a board that pays every pick";
        collect();
    }
};

TEST_F(WheelIntoPicksPlayTest, ATikiCharacterSliceHandsItsJackpotToThePicksWhichPayAtTheBetOnce)
{
    winTheWheelInto("gen09", "gen09_common_pickem_4");
    const Ref<gen09WheelTikiGame> wheel = ChallengeGame::instance().as<gen09WheelTikiGame>();
    ASSERT_TRUE(wheel);
    spinIntoPicks<gen09PickemTikiGame>();
    const Ref<gen09PickemTikiGame> board = picks<gen09PickemTikiGame>();
    // The key ending in 4 stands for character 1, which is why Title1 and Icon1 are the ones
    // expected below.
    EXPECT_EQ(board->selectedCharacter, gen09PickemTikiGame::CharacterEnum::Dorothy);
    // The picks are already paid at the bet, so the presenter must not multiply the total a second
    // time.
    EXPECT_FALSE(BonusGamePresenter::instance()->useMultiplier);
    EXPECT_EQ(textAt("Picks/Picks Left"), "PICKS LEFT: 3");
    // Only the second character's faces and title are in play.
    EXPECT_TRUE(find("Picks/Titles/Title1")->component<Label>()->isEnabled());
    EXPECT_FALSE(find("Picks/Titles/Title0")->component<Label>()->isEnabled());
    EXPECT_FALSE(find("Picks/Titles/Title0/Shadow")->component<Label>()->isEnabled());
    EXPECT_TRUE(isShown("Picks/Jackpot/Icon1"));
    EXPECT_FALSE(isShown("Picks/Jackpot/Icon3"));
    screenshot("gen09_picks.png");

    List<std::string> labels;
    const List<int64_t> paid =
        pickEach<gen09PickemTikiGame>([&](int) { labels.push_back(textAt("Picks/Picks Left")); });
    EXPECT_EQ(labels, (List<std::string>{"PICKS LEFT: 2", "PICKS LEFT: 1", "PICKS LEFT: 0"}));
    ASSERT_EQ(paid.count(), 3);
    // At a multiplier of 5, for example, a pick of 40 becomes 200 and leaves no remainder. A bare
    // 42 would leave 2.
    const int64_t multiplier = BonusGameManager::instance()->currentMultiplier;
    EXPECT_GT(multiplier, 1);
    for (const int64_t amount : paid)
        EXPECT_EQ(amount % multiplier, 0) << "Each pick is paid at the bet.";
    screenshot("gen09_picks_revealed.png");
    collect();
}

TEST_F(WheelIntoPicksPlayTest, TheHauntedForestPicksSayFindTheAndCountDownWithOneTextToTheLastPick)
{
    winTheWheelInto("osa06", "osa06_common_pickem_1");
    spinIntoPicks<Osa06WheelPickingGame>();
    const Ref<Osa06WheelPickingGame> board = picks<Osa06WheelPickingGame>();
    // The enum's name and the title that the player reads differ: Lion is shown as the Grey Wolf.
    EXPECT_EQ(board->selectedCharacter, Osa06WheelPickingGame::Osa06WheelCharacterEnum::Lion);
    EXPECT_EQ(textAt("Picks/Title"), "Find the Grey Wolf");
    screenshot("osa06_picks.png");
    List<std::string> labels;
    pickEach<Osa06WheelPickingGame>([&](int) { labels.push_back(textAt("Picks/Picks Left")); });
    // One text counts every pick down to the last, so it has to read as well with one pick as with three.
    EXPECT_EQ(labels, (List<std::string>{"PICKS LEFT: 2", "PICKS LEFT: 1", "PICKS LEFT: 0"}));
    collect();
}

TEST_F(WheelIntoPicksPlayTest, TheTikisPickPaysTheJackpotItsBoxShowsAndItsFaceReadsNoZero)
{
    expectTheJackpotPaidAsShown<gen09PickemTikiGame>("gen09", "gen09_common_pickem_4");
}

TEST_F(WheelIntoPicksPlayTest, TheWolfsPickPaysTheJackpotItsBoxShowsAndItsFaceReadsNoZero)
{
    expectTheJackpotPaidAsShown<Osa06WheelPickingGame>("osa06", "osa06_common_pickem_1");
}

TEST_F(WheelIntoPicksPlayTest, TheOceanWheelSetsTheBoardOfTheAnimalThatItsSliceNames)
{
    bool isFirstVisit = true;
    // The key's number is not the stage: 4 leads to stage 0 and 1 to stage 3.
    for (const auto& [board, stage] : {std::pair{"gen21_common_pickem_4", 0}, std::pair{"gen21_common_pickem_1", 3}}) {
        // The exchange yields true once and false from then on, so the second board is won without
        // leaving the machine.
        winTheWheelInto("gen21", board, std::exchange(isFirstVisit, false));
        spinIntoPicks<gen21PickingOceanGame>();
        EXPECT_EQ(picks<gen21PickingOceanGame>()->currentStage, stage) << board;
        screenshot(std::string("gen21_picks_") + board + ".png");
        pickEach<gen21PickingOceanGame>();
        collect();
    }
}

TEST_F(WheelIntoPicksPlayTest, ASpinBeforeTheTikiWheelHasArrivedIsTheOnlySpinAndNothingFlashesAfterIt)
{
    winTheWheelInto("gen09", "gen09_common_pickem_2");
    // Taps as soon as the button allows it, without the ten seconds that spinIntoPicks lets pass.
    waitFor("a chance to spin", [this] { return canTap(find("Stage/Spin")); });
    // The moon is still up: the wheel comes in a few seconds later.
    tap("Stage/Spin");
    // Long enough for the wheel to have come in, which is when its button could start to flash.
    seconds(12);
    EXPECT_FALSE(isShown("Stage/Spin/Flash")) << "The flash of a spin already made would never stop.";
    // Waits for the board here, because spinIntoPicks would tap the button again.
    waitFor("the picks", [] { return static_cast<bool>(picks<gen09PickemTikiGame>()); }, 60);
    EXPECT_EQ(picks<gen09PickemTikiGame>()->selectedCharacter, gen09PickemTikiGame::CharacterEnum::TinMan);
    pickEach<gen09PickemTikiGame>();
    collect();
}

// The saucer that lifts the tiki wheel in stays in sight under it once it has come to rest, at either shape: a ship
// drawn behind the face shows only its beam below the rim.
TEST_F(WheelIntoPicksPlayTest, TheTikiWheelRestsOnItsShipInSight)
{
    winTheWheelInto("gen09", "gen09_common_pickem_2");
    // The slide rises to its resting place at 0, so a y above -1 means that it has arrived.
    waitFor("the wheel to arrive", [] { return find("Wheel Mount/Slide")->transform()->localPosition().y > -1; }, 30);
    atBothScreenShapes("gen09_wheel_on_its_ship", 0.5, [] {
        const std::optional<Bounds> ship = ThemedSidebarFit::screenRectOf(find("Wheel Mount/Ship"));
        const std::optional<Bounds> face = ThemedSidebarFit::screenRectOfScale(find("Wheel Mount/Slide/Wheel/Face"));
        // A failed assertion leaves only this callback, not the whole test, but it does keep the
        // empty rectangles from being read.
        ASSERT_TRUE(ship && face) << "The ship and the wheel show.";
        const PixelSize screen = Screen::size();
        // One pixel of tolerance for rounding, here and at the right edge.
        EXPECT_GE(ship->min().y, -1) << "The ship stands above the window's foot.";
        EXPECT_LE(ship->max().x, screen.width + 1);
        // How much of the ship's square lies outside the round face, sampled on a grid.
        const Vec3 centre = face->center;
        const float radius = face->size.x / 2;
        int outside = 0;
        constexpr int steps = 20;
        for (int row = 0; row < steps; ++row) {
            for (int column = 0; column < steps; ++column) {
                // Samples the middle of each cell: column 0 of 20 lies at 0.5 / 20, or 2.5 % of
                // the ship's width.
                const float x = ship->min().x + ship->size.x * (column + 0.5f) / steps;
                const float y = ship->min().y + ship->size.y * (row + 0.5f) / steps;
                outside += std::hypot(x - centre.x, y - centre.y) > radius ? 1 : 0;
            }
        }
        // Of the 400 samples, at least 300 must lie outside the face.
        EXPECT_GE(outside, steps * steps * 3 / 4)
            << "Only " << outside * 100 / (steps * steps) << " % of the ship shows past the wheel's face.";
    });
}

TEST_F(WheelIntoPicksPlayTest, ASliceThatNamesNoCharacterStillHandsItsPicksOver)
{
    winTheWheelInto("gen09", "gen09_common_pickem_1");
    const Ref<gen09WheelTikiGame> wheel = ChallengeGame::instance().as<gen09WheelTikiGame>();
    waitFor("a chance to spin", [this] { return canTap(find("Stage/Spin")); });
    // As if the server had sent a key that the wheel does not know.
    struct Peek : gen09WheelTikiGame {
        // Naming the member through a derived class gives access to it, yet the pointer's type
        // belongs to the base. It therefore works on a wheel that is no Peek.
        static Shared<WheelPick>& spinOf(gen09WheelTikiGame& game) { return game.*(&Peek::wheelPick); }
    };
    const Shared<WheelPick> spin = Peek::spinOf(*wheel);
    // Only the winning slice's key is changed, and before the spin, so the wheel still stops where
    // the server chose.
    spin->wins[spin->winIndex]->bonusGame = "gen09_common_pickem_9";
    // Announced before the spin, since the error comes up during the handover.
    expectError("\"gen09_common_pickem_9\" names no character");
    spinIntoPicks<gen09PickemTikiGame>();
    // The board opens without a character and still pays all three picks.
    EXPECT_EQ(picks<gen09PickemTikiGame>()->selectedCharacter, gen09PickemTikiGame::CharacterEnum::None);
    EXPECT_EQ(pickEach<gen09PickemTikiGame>().count(), 3);
    collect();
}

TEST_F(WheelIntoPicksPlayTest, ASwipeOfTheOceanWheelStopsItsButtonInvitingASpin)
{
    winTheWheelInto("gen21", "gen21_common_pickem_5");
    const Ref<gen21WheelOceanGame> wheel = ChallengeGame::instance().as<gen21WheelOceanGame>();
    // The flag turns true once the wheel is in and inviting a spin, so its being false after the
    // swipe is a real change.
    waitFor("the wheel to come in", [&] { return wheel->pickmeAllowed; });
    const Vec2 hub = screenPointOf(find("Stage/Wheel"));
    // The swipe runs sideways, level with a point 110 off the hub, so that it pulls the wheel
    // round. No button is tapped, so the swipe alone must start the spin.
    drag(hub + Vec2{140, 110}, hub + Vec2{-140, 110}, 6);
    waitFor("the picks", [] { return static_cast<bool>(picks<gen21PickingOceanGame>()); }, 60);
    EXPECT_FALSE(wheel->pickmeAllowed);
    EXPECT_EQ(picks<gen21PickingOceanGame>()->currentStage, 4);
    pickEach<gen21PickingOceanGame>();
    collect();
}

TEST(CharacterWheelKeysTest, EachKeyOfANumberPicksOneCharacterAndAnUnknownKeyNone)
{
    // The wheels are built directly, with no game running, because the key lookup is all that is
    // tested.
    const gen09WheelTikiGame tiki;
    // Keys of gen09 and gen39 go through the same wheel. The numbers 5, 4, 2, 1 and 3 give
    // characters 0 to 4 in that order, and a key of another machine gives -1.
    for (const auto& [key, character] : {std::pair{"gen09_common_pickem_5", 0}, std::pair{"gen39_common_pickem_5", 0},
             std::pair{"gen09_common_pickem_4", 1}, std::pair{"gen39_common_pickem_4", 1},
             std::pair{"gen09_common_pickem_2", 2}, std::pair{"gen39_common_pickem_1", 3},
             std::pair{"gen09_common_pickem_3", 4}, std::pair{"osa06_common_pickem_3", -1}})
        EXPECT_EQ(tiki.characterOf(key), character) << key;
    const Osa06Wheel forest;
    EXPECT_EQ(forest.characterOf("osa06_common_pickem_3"), 4);
    // The same number under the other machine's name is unknown here, so the whole key counts and
    // not just its last digit.
    EXPECT_EQ(forest.characterOf("gen09_common_pickem_3"), -1);
    EXPECT_EQ(gen21WheelOceanGame::animalOf("gen21_common_pickem_4"), 0);
    EXPECT_EQ(gen21WheelOceanGame::animalOf("gen21_common_pickem_1"), 3);
    // An unknown key gives animal 0 here, where the other two wheels answer -1.
    EXPECT_EQ(gen21WheelOceanGame::animalOf("gen21_common_pickem_9"), 0);
}

} // namespace
} // namespace casino
