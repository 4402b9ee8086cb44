#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "bonus/outcomes/CorePickData.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/picking/configurable/GenericPickemGameCore.h"
#include "bonus/picking/configurable/PickemRevealRecords.h"
#include "bonus/picking/configurable/PickingRoundJackpotLadder.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "media/art/SymbolArt.h"
#include "media/text/Localize.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/base/DataNode.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Resources.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "tests/support/ColourAdded.h"
#include "tests/support/MachineVisitTest.h"
#include "tests/support/ScreenRows.h"

#include <functional>
#include <set>

namespace casino {

namespace {

class PickemStageTypesPlayTest : public MachineVisitTest, public testing::WithParamInterface<const char*> {
protected:
    static Ref<GenericPickemGameCore> board()
    {
        const bool isPlaying = BonusGamePresenter::instance() && BonusGamePresenter::instance()->isGameActive;
        return isPlaying && ChallengeGame::instance() ? ChallengeGame::instance().as<GenericPickemGameCore>() : nullptr;
    }

    /// The index of the round's first item that can still be picked.
    static int firstAvailable()
    {
        const Ref<GenericPickemGameCore> game = board();
        for (int index = 0; index < game->getButtonLengthInRound(); ++index) {
            if (game->isButtonAvailableToSelect(index))
                return index;
        }
        throw Fault("No item of the round can be picked");
    }

    Ref<SceneObject> tapFirstAvailable()
    {
        const Ref<SceneObject> button = board()->getButtonUsingIndexAndRound(firstAvailable());
        tap(button);
        return button;
    }

    /// Deals tomb01's bonus again and again until one meets what a test looks for: `watch` is asked at each step of
    /// the bonus, before its pick, and says whether this is that bonus. Each is played to its end and paid as the
    /// server books it.
    void playTombsUntil(const char* sought, const std::function<bool()>& watch)
    {
        for (int game = 0; game < 40; ++game) {
            server.force("tomb01", "tomb01_challenge");
            tap("Go/Spin");
            waitFor("the urns", [] { return board() && board()->inputEnabled; });
            bool found = false;
            for (int steps = 0; board(); ++steps) {
                ASSERT_LT(steps, 3000) << "The bonus does not end";
                found = (!found && watch()) || found;
                if (board() && board()->inputEnabled)
                    tapFirstAvailable();
                seconds(0.1);
            }
            waitUntilIdle();
            expectCreditsAgree();
            if (found)
                return;
        }
        FAIL() << "No tomb " << sought;
    }

    /// Picks the round's buttons in order, once the game takes a pick, until the bonus ends; each stage type's first
    /// round is pictured after its first pick. `watch` looks at the board at every step, knowing the buttons picked.
    void playBoard(std::set<std::string>& seen, const std::function<void(const std::set<std::string>&)>& watch = {})
    {
        int shownRound = -1;
        std::set<std::string> picked;
        for (int steps = 0; board(); ++steps) {
            if (steps == 3000)
                throw Fault("The bonus does not end");
            if (watch)
                watch(picked);
            const Ref<GenericPickemGameCore> game = board();
            if (!game || !game->inputEnabled) {
                seconds(0.1);
                continue;
            }
            picked.insert(tapFirstAvailable()->path());
            const int round = game->currentStage;
            const std::string type = enumName(game->PICKEM_STAGE_TYPES[round]);
            if (round != shownRound && seen.insert(type).second) {
                seconds(1.5);
                screenshot("pickem_stage_" + type + ".png");
            }
            shownRound = round;
            seconds(0.1);
        }
    }

    /// Plays the bonus until a pick has been made after the first, checking that the line under the title reads the
    /// first round's hint whenever the round takes a pick, after a duel or a coin as before the first, and that it is
    /// never empty on the way.
    void expectTheHintToStayThroughTheFirstRound(const std::string& key, const std::string& bonus, const char* hintKey)
    {
        enter(key);
        const std::string hint = Localize::text(hintKey);
        int picksAfterTheFirst = 0;
        for (int game = 0; game < 12 && picksAfterTheFirst == 0; ++game) {
            server.force(key, bonus);
            tap("Go/Spin");
            waitFor("the board", [] { return board() && board()->inputEnabled; });
            for (int picks = 0, steps = 0; board(); ++steps) {
                ASSERT_LT(steps, 3000) << "The bonus does not end";
                ASSERT_NE(textOf("Screen/Message/Label"), "") << "after " << picks << " picks";
                if (board()->inputEnabled) {
                    if (board()->currentStage == 0) {
                        EXPECT_EQ(textOf("Screen/Message/Label"), hint) << "after " << picks << " picks";
                        picksAfterTheFirst += picks > 0;
                    }
                    tapFirstAvailable();
                    ++picks;
                }
                seconds(0.1);
            }
            waitUntilIdle();
            expectCreditsAgree();
        }
        EXPECT_GT(picksAfterTheFirst, 0) << "No pick was made after the first";
    }
};

} // namespace

TEST_P(PickemStageTypesPlayTest, EachStageTypeOfItsBonusIsReachedPlayedAndPaid)
{
    const std::string key = GetParam();
    std::set<std::string> wanted;
    for (const DataNode& round : Resources::data("machines/" + key + "/machine")->get("bonuses")[0]["rounds"].items())
        wanted.insert(round["stage"].asString());
    enter(key);
    std::set<std::string> seen;
    for (int game = 0; game < 12 && seen.size() < wanted.size(); ++game) {
        server.force(key, key + "_challenge");
        tap("Go/Spin");
        waitFor("the board", [] { return bool(board()); });
        playBoard(seen);
        waitUntilIdle();
        expectCreditsAgree();
    }
    EXPECT_EQ(seen, wanted);
}

/// An item the player left shows its face in grey once it is uncovered, whatever it holds: no pixel of it is more
/// colourful than the tile under it. An item picked keeps its face in colour.
TEST_P(PickemStageTypesPlayTest, AnItemLeftShowsItsFaceInGreyAndAPickItsFaceInColour)
{
    const std::string key = GetParam();
    enter(key);
    std::set<std::string> greyFaces;
    std::set<std::string> left;
    std::set<std::string> checked;
    const auto lookAtTheBoard = [&](const std::set<std::string>& picked) {
        const Ref<GenericPickemGameCore> game = board();
        for (int index = 0; game && index < game->getButtonLengthInRound(); ++index) {
            const Ref<SceneObject> button = game->getButtonUsingIndexAndRound(index);
            const Ref<Animator> animator = button ? button->component<Animator>() : nullptr;
            if (!animator || checked.contains(button->path()))
                continue;
            // The kit's states for an item left all end so; each plays a short clip, and then the button rests.
            const std::string state = animator->currentState().name();
            if (state.ends_with("gray") || state.ends_with("Gray"))
                left.insert(button->path());
            if (state != AnimationClip::restingState)
                continue;
            if (left.contains(button->path())) {
                // The amount's letters over the face blend with it, which adds a little; a face in colour adds 50 or
                // more.
                EXPECT_LE(colourAddedBy(pickFacesShown(button)), 24) << button->path() << " left shows colour";
                for (const Ref<SceneObject>& face : pickFacesShown(button))
                    greyFaces.insert(face->name());
                checked.insert(button->path());
            } else if (picked.contains(button->path()) && !pickFacesShown(button).empty()) {
                for (const Ref<SceneObject>& face : pickFacesShown(button)) {
                    EXPECT_FALSE(face->name().ends_with("Gray")) << button->path() << " picked shows " << face->name();
                    const Shared<Material> material = face->component<Sprite>()->material();
                    EXPECT_FALSE(material && material->shader()->isMonochrome) << face->path();
                }
                checked.insert(button->path());
            }
        }
    };
    std::set<std::string> seen;
    for (int game = 0; game < 2; ++game) {
        left.clear();
        checked.clear();
        server.force(key, key + "_challenge");
        tap("Go/Spin");
        waitFor("the board", [] { return bool(board()); });
        playBoard(seen, lookAtTheBoard);
        waitUntilIdle();
        expectCreditsAgree();
    }
    EXPECT_FALSE(greyFaces.empty()) << "No item left was looked at";
    RecordProperty("greyFaces", testing::PrintToString(greyFaces));
}

/// A tomb whose secret door was found worth nothing ends at the doors: the player picks one and meets the end there,
/// instead of being led on to the scarabs' urns with nothing left to find.
TEST_F(PickemStageTypesPlayTest, TheTombsDoorOfASaveWorthNothingTakesItsPickAndEndsTheGameThere)
{
    enter("tomb01");
    const int doorRound = 1;
    for (int game = 0; game < 40; ++game) {
        server.force("tomb01", "tomb01_challenge");
        tap("Go/Spin");
        waitFor("the urns", [] { return board() && board()->inputEnabled; });
        while (board() && board()->currentStage == 0) {
            if (board()->inputEnabled)
                tapFirstAvailable();
            seconds(0.1);
        }
        waitFor("the next round or the end", [] { return !board() || board()->inputEnabled; });
        const bool isSealed = board() && board()->pickData && board()->pickData->credits == 0;
        if (isSealed) {
            EXPECT_EQ(board()->currentStage, doorRound) << "The doors are passed over";
            screenshot("tomb01_sealed_door.png");
        }
        int lastRound = 0;
        for (int steps = 0; board(); ++steps) {
            ASSERT_LT(steps, 3000) << "The bonus does not end";
            lastRound = board()->currentStage;
            if (board()->inputEnabled)
                tapFirstAvailable();
            seconds(0.1);
        }
        waitUntilIdle();
        expectCreditsAgree();
        if (isSealed) {
            EXPECT_EQ(lastRound, doorRound) << "The game went on past the door that ended it";
            return;
        }
    }
    FAIL() << "No tomb was dealt a save worth nothing";
}

/// The tomb's jackpot urn opens on the jackpot's own face, not on the secret door that the saves show.
TEST_F(PickemStageTypesPlayTest, TheTombsJackpotUrnShowsTheJackpotAndNotASecretDoor)
{
    enter("tomb01");
    playTombsUntil("showed its jackpot", [this] {
        if (board()->currentStage != 0 || !board()->inputEnabled)
            return false;
        const Ref<SceneObject> urn = board()->getButtonUsingIndexAndRound(firstAvailable());
        tap(urn);
        seconds(1.5);
        if (!isShown("Screen/Celebration"))
            return false;
        screenshot("tomb01_jackpot_urn.png");
        EXPECT_TRUE(urn->transform()->find("Jackpot")->sceneObject()->isActive());
        EXPECT_FALSE(urn->transform()->find("Special")->sceneObject()->isActive())
            << "The jackpot shows the secret door";
        return true;
    });
}

/// The tomb won by its three scarabs ends on a line that suits a win as well as a loss, and the curse it uncovers is
/// shown grey like the other items the player left.
TEST_F(PickemStageTypesPlayTest, TheTombsThreeScarabFinishEndsOnAFittingLineAndGreysTheUncoveredCurse)
{
    enter("tomb01");
    const int scarabRound = 2;
    const std::string hint = Localize::text("tomb01_hint2");
    const auto uncoveredCurse = [] {
        for (int index = 0; index < 12; ++index) {
            const std::string urn = "Screen/Stage2/Picks/Pick" + std::to_string(index);
            if (isShown(urn + "/Ender"))
                return find(urn + "/Ender");
        }
        return Ref<SceneObject>();
    };
    playTombsUntil("was won by its three scarabs", [&] {
        if (board()->currentStage != scarabRound || board()->numFound < 3)
            return false;
        waitFor("the curse uncovered and the last line",
            [&] { return uncoveredCurse() && textOf("Screen/Message/Label") != hint; });
        seconds(0.3);
        screenshot("tomb01_three_scarabs.png");
        EXPECT_EQ(textOf("Screen/Message/Label"), Localize::text("tomb01_game_over"));
        EXPECT_EQ(textOf("Screen/Message/Label").find("sealed"), std::string::npos)
            << "A won tomb ends on the line of a lost one";
        const Ref<SceneObject> face = uncoveredCurse();
        EXPECT_EQ(face->component<Sprite>()->alpha(), 0) << "The uncovered curse shows its face in colour";
        const Ref<SceneObject> greyFace = face->transform()->parent()->find("EnderGray")->sceneObject();
        EXPECT_TRUE(greyFace->isActive());
        EXPECT_TRUE(greyFace->component<Sprite>()->material()->shader()->isMonochrome);
        return true;
    });
}

/// The tomb lost to the curse says so before its summary: the game-over line takes the hint's place as soon as the
/// curse is picked, and stays while the urns left are uncovered and for the wait that follows them.
TEST_F(PickemStageTypesPlayTest, TheTombsCurseEndsOnItsLineWhichStaysUntilTheSummary)
{
    enter("tomb01");
    const int scarabRound = 2;
    const std::string line = Localize::text("tomb01_game_over");
    playTombsUntil("was lost to the curse", [&] {
        if (board()->currentStage != scarabRound || !board()->inputEnabled)
            return false;
        const Shared<PickemPick> next = board()->getNthEntry(0).as<PickemPick>();
        if (!next || next->groupId != "CURSE")
            return false;
        tapFirstAvailable();
        const int urnsLeft = board()->getNumPickMes();
        const RevealDelaysDefintion waits;
        double lineShown = 0;
        while (board()) {
            const bool showsTheLine = textOf("Screen/Message/Label") == line;
            if (lineShown == 0 && showsTheLine)
                screenshot("tomb01_curse_line.png");
            EXPECT_TRUE(lineShown == 0 || showsTheLine) << "The line gave way after " << lineShown << " s";
            lineShown += showsTheLine ? frameSeconds : 0;
            frames(1);
        }
        EXPECT_GE(lineShown, urnsLeft * waits.WAIT_TO_REVEAL_DUR + waits.WAIT_TO_END_GAME_DUR)
            << "The summary came " << lineShown << " s after the line, with " << urnsLeft << " urns to uncover";
        return true;
    });
}

/// The forge's mine shows its running multiplier from the start of the round, before any multiplier is dug up.
TEST_F(PickemStageTypesPlayTest, TheForgesMineShowsItsRunningMultiplierFromTheStart)
{
    enter("forge01");
    server.force("forge01", "forge01_challenge");
    tap("Go/Spin");
    waitFor("the carts", [] { return board() && board()->inputEnabled; });
    tap(board()->getButtonUsingIndexAndRound(0));
    waitFor("the mine", [] { return board() && board()->inputEnabled && board()->currentStage == 1; });
    EXPECT_EQ(textOf("Screen/Meter/Amount"), "1X");
}

/// The forge's last round, the multiplier ladder, shows its caption above the ladder's top cell, not over its rim.
TEST_F(PickemStageTypesPlayTest, TheForgesLadderCaptionStandsClearAboveItsTopCell)
{
    enter("forge01");
    server.force("forge01", "forge01_challenge");
    tap("Go/Spin");
    const int ladderRound = 3;
    for (int steps = 0; !(board() && board()->inputEnabled && board()->currentStage == ladderRound); ++steps) {
        ASSERT_LT(steps, 3000) << "The ladder is never reached.";
        const Ref<GenericPickemGameCore> game = board();
        if (game && game->inputEnabled)
            tapFirstAvailable();
        seconds(0.1);
    }
    const Ref<SceneObject> caption = find("Screen/Cells/Caption");
    const std::optional<Bounds> captionPlace = ThemedSidebarFit::screenRectOf(caption);
    const std::optional<float> pixelsPerUnit = ThemedSidebarFit::pixelsPerParentUnit(caption);
    const std::optional<Bounds> topCell = ThemedSidebarFit::screenRectOf(find("Screen/Cells/Cell2/Tile"));
    ASSERT_TRUE(captionPlace && pixelsPerUnit && topCell);
    const float printedBottom =
        captionPlace->center.y + caption->component<RichText>()->bounds().min().y * *pixelsPerUnit;
    EXPECT_GE(printedBottom, topCell->max().y);
}

/// The library's ladder shows which jackpots the player has won: each rung is ticked as its pick pays it, and the
/// rungs still to win stay as they were, however the multipliers have raised them.
TEST_F(PickemStageTypesPlayTest, TheLibrarysLadderTicksEachRungAsItIsWon)
{
    enter("arcana01");
    const int ladderRound = 3;
    int mostWon = 0;
    for (int game = 0; game < 12 && mostWon < 2; ++game) {
        server.force("arcana01", "arcana01_challenge");
        tap("Go/Spin");
        waitFor("the board", [] { return bool(board()); });
        std::set<std::string> seen;
        playBoard(seen, [&](const std::set<std::string>&) {
            if (!board() || board()->currentStage != ladderRound || !board()->inputEnabled)
                return;
            const int won = find("Round3")->component<PickingRoundJackpotLadder>()->jackpotIndex;
            for (int rung = 0; rung < 5; ++rung) {
                const std::string check = "Screen/Ladder/Rung" + std::to_string(rung) + "/Check";
                EXPECT_EQ(isShown(check), rung < won) << "rung " << rung << " with " << won << " won";
            }
            if (won > mostWon)
                screenshot("arcana01_ladder_won.png");
            mostWon = std::max(mostWon, won);
        });
        waitUntilIdle();
        expectCreditsAgree();
    }
    EXPECT_GE(mostWon, 2) << "The ladder never paid two rungs";
}

/// A coin left on the library's ladder has no amount of its own, since its rung goes to the pick that takes it: it
/// shows as a grey coin and no figure, where it read "0" as if it were worth nothing.
TEST_F(PickemStageTypesPlayTest, TheLibrarysLadderLeavesItsCoinsWithoutAFigure)
{
    enter("arcana01");
    const int ladderRound = 3;
    std::set<std::string> coinsLeft;
    std::set<std::string> zeros;
    for (int game = 0; game < 12 && coinsLeft.empty(); ++game) {
        server.force("arcana01", "arcana01_challenge");
        tap("Go/Spin");
        waitFor("the board", [] { return bool(board()); });
        std::set<std::string> seen;
        playBoard(seen, [&](const std::set<std::string>&) {
            const Ref<GenericPickemGameCore> game = board();
            if (!game || game->currentStage != ladderRound)
                return;
            // A coin left plays the round's state for credits left.
            const std::string left = game->animationNamesByRound[ladderRound].REVEAL_UNPICKED_CREDITS_ANIM_NAME;
            for (int index = 0; index < game->getButtonLengthInRound(); ++index) {
                const Ref<SceneObject> button = game->getButtonUsingIndexAndRound(index);
                const Ref<Animator> animator = button ? button->component<Animator>() : nullptr;
                if (!animator || animator->currentState().name() != left)
                    continue;
                if (coinsLeft.insert(button->path()).second && coinsLeft.size() == 1)
                    screenshot("arcana01_ladder_coin_left.png");
                for (const Ref<Label>& label : button->componentsInChildren<Label>()) {
                    if (label->sceneObject()->isActive() && label->color().a > 0 && label->text() == "0")
                        zeros.insert(label->sceneObject()->path());
                }
            }
        });
        waitUntilIdle();
        expectCreditsAgree();
    }
    EXPECT_FALSE(coinsLeft.empty()) << "No coin was left on the ladder";
    EXPECT_EQ(testing::PrintToString(zeros), "{}") << "Coins left on the ladder read 0";
}

/// Dragon Dojo's ninja lands in front of the dragons it fights, won or lost, instead of on the first of them, where it
/// hid the dragon that beat it or the one it knocked down; the three stand within the screen at either shape of it.
TEST_F(PickemStageTypesPlayTest, TheDojosNinjaFightsBesideTheDragonsAndNotOverThem)
{
    enter("dojo01");
    const auto resting = [](const std::string& path) {
        return find(path)->component<Animator>()->currentState().name() == AnimationClip::restingState;
    };
    // The room that a fighter's picture takes: a symbol's painting leaves a margin round it for its outline.
    const auto pictureAreaOf = [](const std::string& path) {
        std::optional<Bounds> area = screenAreaOf(find(path));
        if (area && find(path)->component<Sprite>()->spriteName().starts_with("symbols/"))
            area->size = area->size / SymbolArt::MARGIN;
        return area;
    };
    int gamesWithAFight = 0;
    for (int game = 0; game < 12 && gamesWithAFight < 2; ++game) {
        server.force("dojo01", "dojo01_challenge");
        tap("Go/Spin");
        waitFor("the board", [] { return bool(board()); });
        bool fought = false;
        std::set<std::string> seen;
        playBoard(seen, [&](const std::set<std::string>&) {
            if (fought || !board() || !isShown("Screen/Arena/Location0/Foe") || !resting("Screen/Arena/Fighter")
                || !resting("Screen/Arena/Location0") || !resting("Screen/Arena/Location1"))
                return;
            fought = true;
            screenshotBothShapes("dojo01_fight_" + std::to_string(gamesWithAFight), [&](PixelSize size) {
                const std::string at = " at " + std::to_string(size.width) + " by " + std::to_string(size.height);
                const std::optional<Bounds> ninja = pictureAreaOf("Screen/Arena/Fighter/Icon");
                ASSERT_TRUE(ninja);
                EXPECT_TRUE(ninja->min().x >= 0 && ninja->min().y >= 0 && ninja->max().x <= float(size.width)
                    && ninja->max().y <= float(size.height))
                    << "The ninja is cut" << at;
                for (const char* dragon : {"Screen/Arena/Location0/Foe", "Screen/Arena/Location1/Foe"}) {
                    const std::optional<Bounds> foe = pictureAreaOf(dragon);
                    ASSERT_TRUE(foe) << dragon;
                    EXPECT_FALSE(ninja->intersects(*foe)) << "The ninja stands on " << dragon << at;
                }
            });
        });
        gamesWithAFight += fought;
        waitUntilIdle();
        expectCreditsAgree();
    }
    EXPECT_EQ(gamesWithAFight, 2) << "Too few fights were fought";
}

/// Dragon Dojo's line under the title keeps telling the player what to do through the scrolls.
TEST_F(PickemStageTypesPlayTest, TheDojosHintLineStaysThroughTheScrolls)
{
    expectTheHintToStayThroughTheFirstRound("dojo01", "dojo01_challenge", "dojo01_hint0");
}

/// So does the shark's, through the shells.
TEST_F(PickemStageTypesPlayTest, TheSharksHintLineStaysThroughTheShells)
{
    expectTheHintToStayThroughTheFirstRound("shark03", "shark03_pickem", "shark03_hint");
}

INSTANTIATE_TEST_SUITE_P(
    Carriers, PickemStageTypesPlayTest, testing::Values("forge01", "arcana01", "dojo01", "tomb01"));

} // namespace casino
