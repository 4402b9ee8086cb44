/*
 * Runs a picking bonus in which the letters come in the order the outcome gives them, whichever
 * tile is picked. init fills the word list and the board from the paytable layout that the outcome
 * names. Each pick then takes one entry from the outcome, shows its letter on the picked button
 * and runs colorTilesWithLetter, which turns the matching tiles and celebrates finished words.
 * Input is locked during this sequence; once no entry is left it stays locked, the total is added
 * and the presenter is told that the game has ended.
 */
#include "games/qorvex04/Qorvex04Pickem.h"

#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "games/common/SceneParts.h"
#include "games/qorvex04/CrosswordTile.h"
#include "games/qorvex04/CrosswordWord.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Strings.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(Qorvex04Pickem, PickingGame<CrosswordOutcome>);

void Qorvex04Pickem::PositionList::describe(Description<PositionList>& type)
{
    type.field("positions", &PositionList::positions);
}

void Qorvex04Pickem::describe(Description<Qorvex04Pickem>& type)
{
    type.field("revealAnimationDelay", &Qorvex04Pickem::revealAnimationDelay)
        .field("delayBeforeScoreRollup", &Qorvex04Pickem::delayBeforeScoreRollup)
        .field("delayBeforeEndingGame", &Qorvex04Pickem::delayBeforeEndingGame)
        .field("delayBetweenBoardLetterReveals", &Qorvex04Pickem::delayBetweenBoardLetterReveals)
        .field("delayBetweenWordListLetterReveals", &Qorvex04Pickem::delayBetweenWordListLetterReveals)
        .field("delayBeforeRevealLeterVO", &Qorvex04Pickem::delayBeforeRevealLeterVO)
        .field("bonusRevealRoot", &Qorvex04Pickem::bonusRevealRoot)
        .field("bonusRevealWord", &Qorvex04Pickem::bonusRevealWord)
        .field("tilePickSoundName", &Qorvex04Pickem::tilePickSoundName)
        .field("populateGameBoardLetter", &Qorvex04Pickem::populateGameBoardLetter)
        .field("populateJackpotListLetter", &Qorvex04Pickem::populateJackpotListLetter)
        .field("pickTileRevealAnimationName", &Qorvex04Pickem::pickTileRevealAnimationName)
        .field("wordTileRevealAnimationName", &Qorvex04Pickem::wordTileRevealAnimationName)
        .field("boardTileRevealAnimationName", &Qorvex04Pickem::boardTileRevealAnimationName)
        .field("winboxAnimationName", &Qorvex04Pickem::winboxAnimationName)
        .field("bgMusicAudioKey", &Qorvex04Pickem::bgMusicAudioKey)
        .field("winboxAnimator", &Qorvex04Pickem::winboxAnimator)
        .field("words", &Qorvex04Pickem::words)
        .field("boardTiles", &Qorvex04Pickem::boardTiles)
        .field("boardVerticalWordPositions", &Qorvex04Pickem::boardVerticalWordPositions)
        .field("boardHorizontalWordPositions", &Qorvex04Pickem::boardHorizontalWordPositions)
        .field("boardVerticalCelebAnimators", &Qorvex04Pickem::boardVerticalCelebAnimators)
        .field("boardHorizontalCelebAnimators", &Qorvex04Pickem::boardHorizontalCelebAnimators)
        .field("boardCelebScaleOffset", &Qorvex04Pickem::boardCelebScaleOffset)
        .field("wordCelebAnimName", &Qorvex04Pickem::wordCelebAnimName)
        .field("wordCelebScaleOffset", &Qorvex04Pickem::wordCelebScaleOffset)
        .field("wordCelebXPosOffset", &Qorvex04Pickem::wordCelebXPosOffset)
        .field("wordShadowScaleOffset", &Qorvex04Pickem::wordShadowScaleOffset)
        .field("wordShadowXPosOffset", &Qorvex04Pickem::wordShadowXPosOffset)
        .field("redScoreBarLastCharacterOffset", &Qorvex04Pickem::redScoreBarLastCharacterOffset)
        .field("isLetterJUsingCustomYPos", &Qorvex04Pickem::isLetterJUsingCustomYPos)
        .field("changeBoardTileColorOnWinAnimName", &Qorvex04Pickem::changeBoardTileColorOnWinAnimName)
        .field("changeScoreWordColorOnWinAnimName", &Qorvex04Pickem::changeScoreWordColorOnWinAnimName);
}

// An override of -1 means that none is set, and the multiplier is then the base wager's times the
// locked wagers': 5 and 2 give 10. Any other override stands alone, so 3 gives 3 whatever the
// wager.
int64_t Qorvex04Pickem::wagerMultiplier()
{
    const int64_t override = BonusGameManager::instance()->betMultiplierOverride;
    return override != -1 ? override
                          : GameState::baseWagerMultiplier() * GameState::bonusGameMultiplierForLockedWagers();
}

void Qorvex04Pickem::init()
{
    PickingGame::init();
    Audio::switchMusicKeyImmediate(Audio::soundMap(bgMusicAudioKey), 2);
    // Where the bet is overridden, the scores are at that bet already and the presenter must not multiply again.
    BonusGamePresenter::instance()->useMultiplier = BonusGameManager::instance()->betMultiplierOverride == -1;
    // One empty list for each set of positions: populateWords indexes these by the same j as the
    // positions, so they must have their size before it runs. Assigning also drops tiles left from
    // an earlier init.
    boardVerticalWords.assign(boardVerticalWordPositions.count(), {});
    boardHorizontalWords.assign(boardHorizontalWordPositions.count(), {});
    populateWords();
    showPicksLeft();
}

void Qorvex04Pickem::showPicksLeft()
{
    // Each letter still to come is a pick: which tile is picked only decides where its letter shows.
    currentNumPicks = outcome->entryCount();
    if (currentNumPicksText)
        currentNumPicksText->setText(CommonText::formatNumber(currentNumPicks));
}

void Qorvex04Pickem::populateWords()
{
    const Shared<JSON> paytable = BonusGamePaytable::findPaytable(PAYTABLE_TYPE, PAYTABLE_NAME);
    if (!paytable)
        return;
    Shared<JSON> board;
    for (const Shared<JSON>& layout : paytable->getJsonArray("boards")) {
        if (layout && layout->getString("key_name") == outcome->board) {
            board = layout;
            break;
        }
    }
    if (!board)
        return;

    List<Shared<JSON>> listed = board->getJsonArray("words");
    // Nulls go first, because the sort below reads the credits through each pointer.
    std::erase(listed, nullptr);
    // Highest score first, with equal scores left in the layout's order: 50, 100, 50 becomes 100
    // and then the two 50s as they stood.
    std::ranges::stable_sort(
        listed, std::ranges::greater{}, [](const Shared<JSON>& w) { return w->getLong("credits"); });
    const int64_t multiplier = wagerMultiplier();
    // Entry i goes to line i, and the shorter of the two lists ends the loop. A null line uses up
    // its entry, so the later words do not move up.
    for (int i = 0; i < listed.count() && i < words.count(); ++i) {
        if (!words[i])
            continue;
        // The presenter pays the bet's multiple of what the bonus counts: each word shows what it pays.
        words[i]->setScore(BonusGamePresenter::paidFor(listed[i]->getLong("credits") * multiplier));
        words[i]->setWord(listed[i]->getString("word"), redScoreBarLastCharacterOffset, isLetterJUsingCustomYPos,
            wordCelebScaleOffset, wordCelebXPosOffset, wordCelebAnimName, wordShadowScaleOffset, wordShadowXPosOffset);
    }

    for (const Shared<JSON>& cell : board->getJsonArray("positions")) {
        if (!cell)
            continue;
        const int position = cell->getInt("position", 0);
        // Positions count from 1 and tiles from 0: position 1 is boardTiles[0], while position 0
        // gives -1, which is logged and skipped below.
        const int index = position - 1;
        // Any place off the board, not only the first one before it, would name a tile that is not there.
        const std::u16string letter = toUtf16(cell->getString("letter"));
        if (index < 0 || index >= boardTiles.count() || !boardTiles[index]) {
            logError(POSITION_ERROR);
            continue;
        }
        const Ref<CrosswordTile>& tile = boardTiles[index];
        tile->setLetter(letter.empty() ? u' ' : letter.front(), isLetterJUsingCustomYPos, WIDGET_J_CHAR_GRID_Y_POS);
        // Matched by the position from 1, not by the index. A tile where two words cross joins a
        // list in both directions, so one reveal counts for both.
        for (int j = 0; j < boardVerticalWordPositions.count(); ++j) {
            if (boardVerticalWordPositions[j].positions.contains(position))
                boardVerticalWords[j].push_back(tile);
        }
        for (int j = 0; j < boardHorizontalWordPositions.count(); ++j) {
            if (boardHorizontalWordPositions[j].positions.contains(position))
                boardHorizontalWords[j].push_back(tile);
        }
    }
}

Routine Qorvex04Pickem::pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj)
{
    // Locked before the first wait, so that no second pick starts while this one's reveal is
    // running.
    inputEnabled = false;
    // Taken before showPicksLeft, so that the counter no longer includes this letter.
    const Shared<CrosswordPick> entry = outcome->getNextEntry();
    curPickIndex = getButtonIndex(buttonObj);
    removeButtonFromSelectableList(buttonObj);
    showPicksLeft();
    if (entry) {
        const PickGameButtonDataList& stage = roundButtonList[currentStage];
        const Ref<Animator> animator = at(stage.animatorList, curPickIndex);
        const Ref<Label> label = at(stage.revealNumberList, curPickIndex);
        if (label && entry->letter == u'J' && isLetterJUsingCustomYPos && label->transform()->parent()) {
            const Ref<Transform> holder = label->transform()->parent();
            const Vec3 place = holder->localPosition();
            holder->setLocalPosition({place.x, WIDGET_J_CHAR_BUTTON_Y_POS, place.z});
        }
        if (label)
            label->setText(toUtf8(std::u16string_view(&entry->letter, 1)));
        Audio::play(tilePickSoundName);
        if (animator)
            animator->play(pickTileRevealAnimationName);
        co_yield RuxoWaitForSeconds(revealAnimationDelay);
        co_yield StartCoroutine(colorTilesWithLetter(entry->letter));
    }
    // Read only after the tile sequence has run to its end. After the last entry the code falls
    // through with input still locked.
    if (outcome->entryCount() > 0) {
        inputEnabled = true;
        co_return;
    }

    Audio::play(bonusRevealWord);
    co_yield RuxoWaitForSeconds(delayBeforeScoreRollup);
    co_yield StartCoroutine(rollupScore());
    co_yield RuxoWaitForSeconds(delayBeforeEndingGame);
    BonusGamePresenter::instance()->gameEnded();
}

// Turns the matching board tiles one by one, voices the letter, then turns the matching tiles of
// the word list. At the default delays a letter on 3 board tiles and 2 list tiles takes 0.3 + 1 +
// 0.2 + 1 = 2.5 seconds. A letter that is on no tile still gets its voice and the two longer
// waits, 2 seconds.
Routine Qorvex04Pickem::colorTilesWithLetter(char16_t letter)
{
    for (int i = 0; i < boardTiles.count(); ++i) {
        const Ref<CrosswordTile> tile = boardTiles[i];
        if (!tile || tile->character != letter)
            continue;
        Audio::play(populateGameBoardLetter);
        tile->playLetterRevealAnim(boardTileRevealAnimationName);
        co_yield RuxoWaitForSeconds(delayBetweenBoardLetterReveals);
    }
    playLetterRevealSound(letter);
    co_yield RuxoWaitForSeconds(revealAnimationDelay);

    for (int w = 0; w < words.count(); ++w) {
        // Copied instead of referenced, so that the word is held over the waits in the inner loop
        // and can be used after them.
        const Ref<CrosswordWord> word = words[w];
        if (!word)
            continue;
        for (int i = 0; i < word->tiles.count(); ++i) {
            const Ref<CrosswordTile> tile = word->tiles[i];
            if (!tile || tile->character != letter)
                continue;
            Audio::play(populateJackpotListLetter);
            tile->playLetterRevealAnim(wordTileRevealAnimationName);
            co_yield RuxoWaitForSeconds(delayBetweenWordListLetterReveals);
        }
        // Checked after the word's own tiles have been turned, since the last of them may be what
        // completes it.
        if (word->isWordFullyRevealed())
            word->playCelebrationAnim(changeScoreWordColorOnWinAnimName);
    }
    checkBoardWordsFullyRevealedAndCelebrate();
    co_yield RuxoWaitForSeconds(revealAnimationDelay);
}

// The sound's key is the root with the letter appended: with the default root, A plays
// DVQ01BonusRevealA.
void Qorvex04Pickem::playLetterRevealSound(char16_t letter)
{
    Audio::playWithDelay(bonusRevealRoot + toUtf8(std::u16string_view(&letter, 1)), delayBeforeRevealLeterVO);
}

void Qorvex04Pickem::checkBoardWordsFullyRevealedAndCelebrate()
{
    celebrateBoardWords(boardVerticalWords, boardVerticalCelebAnimators, true);
    celebrateBoardWords(boardHorizontalWords, boardHorizontalCelebAnimators, false);
}

// Animator i belongs to word i, so the animators must be listed in the same order as the position
// lists.
void Qorvex04Pickem::celebrateBoardWords(
    const List<List<Ref<CrosswordTile>>>& boardWords, const List<Ref<Animator>>& animators, bool isVertical)
{
    for (int i = 0; i < boardWords.count(); ++i) {
        const List<Ref<CrosswordTile>>& tiles = boardWords[i];
        // A null tile counts as not revealed, which is why the loop below can use each tile
        // without a check.
        if (!std::ranges::all_of(tiles, [](const Ref<CrosswordTile>& tile) { return tile && tile->isRevealed; }))
            continue;
        if (!changeBoardTileColorOnWinAnimName.empty()) {
            for (const Ref<CrosswordTile>& tile : tiles) {
                if (tile->animator)
                    tile->animator->play(changeBoardTileColorOnWinAnimName);
            }
        }
        const Ref<Animator> celebration = at(animators, i);
        if (!celebration)
            continue;
        // The celebration grows with the word: 5 tiles at an offset of 0.2 give a scale of 1 along
        // the word, on y for a vertical word and on x for a horizontal one. It is scaled before it
        // is switched on, so that it appears at its final size.
        const float stretch = tiles.count() * boardCelebScaleOffset;
        celebration->transform()->setLocalScale(isVertical ? Vec3{1, stretch, 1} : Vec3{stretch, 1, 1});
        setActive(celebration, true);
    }
}

// Uses the multiplier that populateWords scored the list with, so the total and the list rest on
// the same bet. The winbox animation is optional and is not waited for.
Routine Qorvex04Pickem::rollupScore()
{
    if (winboxAnimator)
        winboxAnimator->play(winboxAnimationName);
    co_yield StartCoroutine(addCredits(outcome->getTotalCredits() * wagerMultiplier()));
}

} // namespace casino
