/*
 * Plays a crossword bonus in which each picked letter lights the board tiles that carry it, and
 * the words the outcome lists as won are paid. A test first registers a board with addBoard() and
 * then calls deal(), whose outcome refers to that pay table and board by name. The multiplier, the
 * bet override and the outcome all live in the single BonusGameManager, which the game and the
 * tests share.
 */
#include "games/qorvex04/Qorvex04Pickem.h"
#include "slots/data/SlotOutcome.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "games/qorvex04/CrosswordTile.h"
#include "games/qorvex04/CrosswordWord.h"
#include "media/text/LabelWrapper.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The farmyard crossword played on a board and letters of the test's own, on the machine's own scene.
class Qorvex04PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("qorvex04");
        // Three times the smallest bet, which the presenter pays of what the crossword counts.
        BonusGameManager::instance()->currentMultiplier = 3;
    }

    /// The machine's layout, whose words score 300 to 500; `extraCells` adds places to the board's list.
    void addBoard(const std::string& extraCells = "")
    {
        std::string cells;
        // Positions count from 1 along rows of six. COW (1 to 3), SHEEP (8 to 12) and GOAT (19 to
        // 22) run across; WHEAT (3, 9, 15, 21, 27) and PIG (12, 18, 24) run down in steps of six.
        // Tiles such as 3, 12 and 21 belong to two words at once.
        const List<std::pair<int, char>> letters = {{1, 'C'}, {2, 'O'}, {3, 'W'}, {8, 'S'}, {9, 'H'}, {10, 'E'},
            {11, 'E'}, {12, 'P'}, {15, 'E'}, {18, 'I'}, {19, 'G'}, {20, 'O'}, {21, 'A'}, {22, 'T'}, {24, 'G'},
            {27, 'T'}};
        for (const auto& [position, letter] : letters)
            cells += R"({"position": )" + std::to_string(position) + R"(, "letter": ")" + letter + "\"},";
        // The machine's own pay table gives way to the test's, under the name that the game looks for.
        BonusGamePaytable::resetStaticClassData();
        // The extra cells go in front and must bring their own trailing comma. Only the last comma
        // of the built-in cells is cut off, which keeps the JSON list valid.
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "crossword", "pay_tables": [{"key_name":
            "qorvex04_crossword", "boards": [{"key_name": "farm", "words": [{"word": "COW", "credits": 300},
            {"word": "SHEEP", "credits": 500}, {"word": "GOAT", "credits": 400}, {"word": "WHEAT", "credits": 500},
            {"word": "PIG", "credits": 300}], "positions": [)"
            + extraCells + cells.substr(0, cells.size() - 1) + "]}]}]})")});
    }

    // `letters` is a comma-separated list of JSON strings, one for each pick; `won` is a list of
    // word objects with their credits. Calling it before addBoard() would leave the outcome naming
    // a board that the test has not registered.
    void deal(const std::string& letters, const std::string& won)
    {
        // The outcome is put in the manager before the game is opened on it.
        BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] =
            makeShared<CrosswordOutcome>(makeShared<SlotOutcome>(JSON::parse(R"({"bonus_game_pay_table":
                "qorvex04_crossword", "board": "farm", "words": [)"
                + won + R"(], "picks": [)" + letters + "]}")));
        open<Qorvex04Pickem>(instantiate(Templates::load("machines/qorvex04/crossword")));
        game = screen->component<Qorvex04Pickem>();
    }

    Ref<SceneObject> pickTile(int index) const { return game->getButtonUsingIndexAndRound(index); }
    // Waits before the tap rather than after it, so the caller gets control back while the letter
    // is still being played out and can check the counter at once.
    void pick(int index)
    {
        waitFor("a pick", [&] { return game->inputEnabled; });
        tap(pickTile(index));
    }
    // Board positions start at 1 and the list at 0, so cell(1) is boardTiles[0].
    Ref<CrosswordTile> cell(int position) const { return game->boardTiles[position - 1]; }
    static std::string lettersOf(const Ref<CrosswordWord>& line)
    {
        std::string shown;
        for (const Ref<CrosswordTile>& tile : line->tiles) {
            // A line can hold more tiles than its word has letters; the spare ones are switched
            // off and must not add to the text.
            if (tile->sceneObject()->isActiveSelf())
                shown += tile->characterLabel->text();
        }
        return shown;
    }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }
    std::string picksLeft() const { return screen->find("Screen/Stage/Left/Amount")->component<Label>()->text(); }

    // Null until deal() has opened the bonus.
    Ref<Qorvex04Pickem> game;
};

TEST_F(Qorvex04PickemTest, EachLetterLightsItsTilesAndTheSpeltWordsArePaidAtTheBet)
{
    addBoard();
    deal(R"("C", "O", "W", "P", "I", "G", "R")", R"({"word": "COW", "credits": 300}, {"word": "PIG", "credits": 300})");
    // Equal scores keep the pay table's order: SHEEP before WHEAT, COW before PIG.
    const List<std::string> expected = {"SHEEP", "WHEAT", "GOAT", "COW", "PIG"};
    for (int i = 0; i < expected.count(); ++i)
        EXPECT_EQ(lettersOf(game->words[i]), expected[i]) << i;
    // The presenter pays the bet's multiple of what the bonus counts, and each word shows what it pays.
    EXPECT_TRUE(presenter->useMultiplier);
    // Row 2 is GOAT. Its 400 credits are scaled to the wager and then multiplied by the 3 set in
    // SetUp().
    EXPECT_EQ(game->words[2]->scoreLabel->text(),
        CreditsEconomy::convertCredits(
            CorePickData::scaledToWager(400) * BonusGameManager::instance()->currentMultiplier));
    // A tile joins its board words in the order of the positions.
    ASSERT_EQ(game->verticalBoardWords().count(), 2);
    // The first vertical word is WHEAT, met at position 3 before PIG at 12; the second horizontal
    // one is SHEEP. Both have five tiles.
    EXPECT_EQ(game->verticalBoardWords()[0].count(), 5);
    EXPECT_EQ(game->horizontalBoardWords()[1].count(), 5);

    // One pick for each letter the server deals, counted down as a tile is tapped.
    EXPECT_EQ(picksLeft(), "7");
    const int boardSounds = timesHeard(game->populateGameBoardLetter);
    for (int i = 0; i < 3; ++i) {
        pick(i);
        frames(1);
        // The counter drops within a frame of the tap, before the letter has finished: 6, 5, then
        // 4.
        EXPECT_EQ(picksLeft(), std::to_string(6 - i));
    }
    waitFor("the cow", [&] { return game->inputEnabled; });
    EXPECT_EQ(picksLeft(), "4");
    EXPECT_TRUE(cell(1)->isRevealed && cell(2)->isRevealed && cell(3)->isRevealed);
    EXPECT_FALSE(cell(8)->isRevealed);
    // Three letters but four tiles: C at 1, W at 3, and O at both 2 and 20, the second belonging
    // to GOAT.
    EXPECT_EQ(timesHeard(game->populateGameBoardLetter) - boardSounds, 4);
    EXPECT_TRUE(game->boardHorizontalCelebAnimators[0]->sceneObject()->isActiveSelf());
    // The glow is stretched to the length of the word, three tiles for COW.
    EXPECT_FLOAT_EQ(game->boardHorizontalCelebAnimators[0]->transform()->localScale().x, 3);
    // The W also lit the first tile of WHEAT, but a word that is only begun does not glow.
    EXPECT_FALSE(game->boardVerticalCelebAnimators[0]->sceneObject()->isActiveSelf());

    for (int i = 3; i < 7; ++i)
        pick(i);
    waitFor("the pig", [&] { return game->boardVerticalCelebAnimators[1]->sceneObject()->isActiveSelf(); });
    // A vertical word's glow stretches along y.
    EXPECT_FLOAT_EQ(game->boardVerticalCelebAnimators[1]->transform()->localScale().y, 3);
    EXPECT_EQ(pickTile(6)->find("Face/Glyph/Letter")->component<Label>()->text(), "R");
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(picksLeft(), "0");
    // COW and PIG at 300 each. The factor of 3 is absent here because useMultiplier leaves it to
    // the presenter.
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(600));
    screenshot("qorvex04_crossword.png");
}

// With an override of 5 the game multiplies for itself, 400 x 5 = 2000, in the score shown as in
// the payout. The presenter's multiplier has to be off, or the 3 from SetUp() would be applied on
// top.
TEST_F(Qorvex04PickemTest, AnOverriddenBetScalesTheScoresAndTheWinAndTurnsThePresentersMultiplierOff)
{
    BonusGameManager::instance()->betMultiplierOverride = 5;
    addBoard();
    deal(R"("G", "O", "A", "T")", R"({"word": "GOAT", "credits": 400})");
    EXPECT_FALSE(presenter->useMultiplier);
    EXPECT_EQ(game->words[2]->scoreLabel->text(), CreditsEconomy::convertCredits(2000));
    for (int i = 0; i < 4; ++i)
        pick(i);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, 2000);
    // The manager is shared, so the override goes back to -1 for whatever runs next.
    BonusGameManager::instance()->betMultiplierOverride = -1;
}

TEST_F(Qorvex04PickemTest, APlaceOffTheBoardIsSkippedWithAnErrorAndTheRestIsLaidOut)
{
    expectError("Position index resolved to -1");
    addBoard(R"({"position": 0, "letter": "X"}, {"letter": "Y"}, {"position": 31, "letter": "Z"},
        {"position": 400, "letter": "Q"},)");
    // Registering the table reports nothing; the positions are resolved only once the bonus opens.
    EXPECT_EQ(timesLogged("Position index resolved to -1"), 0);
    deal(R"("W")", R"({"word": "COW", "credits": 300})");
    // One error for each bad entry: position 0, no position at all, 31, which is just past five
    // rows of six, and 400.
    EXPECT_EQ(timesLogged("Position index resolved to -1"), 4);
    // The skipped entries came first in the list, and still the W sits at position 3, so they
    // shift nothing.
    EXPECT_EQ(cell(3)->characterLabel->text(), "W");
    pick(0);
    waitFor("the end", [&] { return hasEnded(); });
}

} // namespace
} // namespace casino
