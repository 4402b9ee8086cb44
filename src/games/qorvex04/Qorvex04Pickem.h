#pragma once

#include "bonus/outcomes/CrosswordOutcome.h"
#include "bonus/picking/PickingGame.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class CrosswordTile;
class CrosswordWord;

/// The farm's crossword: each tile picked turns up the next letter of the server's, which lights on every board
/// tile and word-list tile that carries it; the words that the letters spell are paid at the end.
class Qorvex04Pickem : public PickingGame<CrosswordOutcome> {
public:
    static void describe(Description<Qorvex04Pickem>& type);

    /// The board positions of one word of the board, from 1.
    struct PositionList {
        static void describe(Description<PositionList>& type);

        List<int> positions;
    };

    static constexpr const char* PAYTABLE_TYPE = "crossword";
    static constexpr const char* PAYTABLE_NAME = "qorvex04_crossword";
    static constexpr float WIDGET_J_CHAR_GRID_Y_POS = 90.29f;
    static constexpr float WIDGET_J_CHAR_WORD_LEGEND_Y_POS = 58;
    static constexpr float WIDGET_J_CHAR_BUTTON_Y_POS = 81;
    static constexpr const char* POSITION_ERROR =
        "Position index resolved to -1. This should never happen! Something is wrong with JSON data.";

    using PickingGame::init;
    void init() override;

    float revealAnimationDelay = 1;
    float delayBeforeScoreRollup = 1;
    float delayBeforeEndingGame = 3;
    float delayBetweenBoardLetterReveals = 0.1f;
    float delayBetweenWordListLetterReveals = 0.1f;
    float delayBeforeRevealLeterVO = 0.2f;
    std::string bonusRevealRoot = "DVQ01BonusReveal";
    std::string bonusRevealWord = "DVQ01BonusRevealWordVO";
    std::string tilePickSoundName = "tile_pick_up";
    std::string populateGameBoardLetter = "PopulateRevealedLettersDVQ01";
    std::string populateJackpotListLetter = "tiles_load_1tile";
    std::string pickTileRevealAnimationName = "reveal";
    std::string wordTileRevealAnimationName = "small_reveal";
    std::string boardTileRevealAnimationName = "main_reveal";
    std::string winboxAnimationName = "winbox_celebration";
    std::string bgMusicAudioKey = "bonus_bg";

    Ref<Animator> winboxAnimator;
    List<Ref<CrosswordWord>> words;
    /// By position - 1.
    List<Ref<CrosswordTile>> boardTiles;
    List<PositionList> boardVerticalWordPositions;
    List<PositionList> boardHorizontalWordPositions;
    List<Ref<Animator>> boardVerticalCelebAnimators;
    List<Ref<Animator>> boardHorizontalCelebAnimators;
    float boardCelebScaleOffset = 0;
    std::string wordCelebAnimName;
    float wordCelebScaleOffset = 0;
    float wordCelebXPosOffset = 0;
    float wordShadowScaleOffset = 0;
    float wordShadowXPosOffset = 0;
    float redScoreBarLastCharacterOffset = 0;
    bool isLetterJUsingCustomYPos = false;
    std::string changeBoardTileColorOnWinAnimName;
    std::string changeScoreWordColorOnWinAnimName;

    /// The wager multiplier of the list's scores and of the win.
    static int64_t wagerMultiplier();

    const List<List<Ref<CrosswordTile>>>& verticalBoardWords() const { return boardVerticalWords; }
    const List<List<Ref<CrosswordTile>>>& horizontalBoardWords() const { return boardHorizontalWords; }

protected:
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj) override;

private:
    void populateWords();
    /// Counts the picks left on the board's counter.
    void showPicksLeft();
    void playLetterRevealSound(char16_t letter);
    Routine colorTilesWithLetter(char16_t letter);
    void checkBoardWordsFullyRevealedAndCelebrate();
    void celebrateBoardWords(
        const List<List<Ref<CrosswordTile>>>& boardWords, const List<Ref<Animator>>& animators, bool isVertical);
    Routine rollupScore();

    int curPickIndex = 0;
    List<List<Ref<CrosswordTile>>> boardVerticalWords;
    List<List<Ref<CrosswordTile>>> boardHorizontalWords;
};

} // namespace casino
