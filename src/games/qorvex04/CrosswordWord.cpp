/*
 * Lays a word out over a fixed row of tiles and fits the shadow, sparkle and score bar to its
 * length. setWord does the layout and stores the celebration name that playCelebrationAnim uses
 * later. In between, the tiles record their own reveals and isWordFullyRevealed collects them.
 */
#include "games/qorvex04/CrosswordWord.h"

#include "games/qorvex04/CrosswordTile.h"
#include "platform/animation/Animator.h"
#include "platform/base/Strings.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(CrosswordWord, RuxoCoroutineBehaviour);

void CrosswordWord::describe(Description<CrosswordWord>& type)
{
    type.field("word", &CrosswordWord::word)
        .field("score", &CrosswordWord::score)
        .field("redScoreBarObject", &CrosswordWord::redScoreBarObject)
        .field("scoreLabel", &CrosswordWord::scoreLabel)
        .field("tiles", &CrosswordWord::tiles)
        .field("wordCelebAnimator", &CrosswordWord::wordCelebAnimator)
        .field("wordCelebSparkleObject", &CrosswordWord::wordCelebSparkleObject)
        .field("tilesShadowObject", &CrosswordWord::tilesShadowObject)
        .field("wordCelebAnimName", &CrosswordWord::wordCelebAnimName);
}

int CrosswordWord::letterCount() const
{
    // Counts UTF-16 units, not bytes, to match one tile per unit: "É" is two bytes in UTF-8 but
    // one tile.
    return static_cast<int>(toUtf16(word).size());
}

void CrosswordWord::setScore(int64_t newScore)
{
    score = newScore;
    if (scoreLabel)
        scoreLabel->setText(CreditsEconomy::convertCredits(score));
}

void CrosswordWord::setWord(const std::string& newWord, float lastCharacterOffset, bool isLetterJUsingCustomYPos,
    float wordCelebScaleOffset, float wordCelebXPosOffset, const std::string& newWordCelebAnimName,
    float wordShadowScaleOffset, float wordShadowXPosOffset)
{
    // Stored before the fitting below, since fitToWord gets the length from this member.
    word = newWord;
    wordCelebAnimName = newWordCelebAnimName;
    const std::u16string letters = toUtf16(word);
    float lastLetterX = 0;
    for (int i = 0; i < tiles.count(); ++i) {
        const Ref<CrosswordTile>& tile = tiles[i];
        // The holder is the parent of the tile's animator; without an animator the tile is neither
        // measured nor hidden.
        const Ref<Transform> holder = tile && tile->animator ? tile->animator->transform()->parent() : Ref<Transform>();
        // For "CAT" on five tiles, tiles 0 to 2 get letters and the holders of 3 and 4 are hidden.
        // lastLetterX ends as the x of holder 2.
        if (i < static_cast<int>(letters.size())) {
            tile->setLetter(letters[i], isLetterJUsingCustomYPos, 58);
            if (holder)
                lastLetterX = holder->localPosition().x;
        } else if (holder) {
            holder->sceneObject()->setActive(false);
        }
    }
    fitToWord(tilesShadowObject, wordShadowScaleOffset, wordShadowXPosOffset);
    fitToWord(wordCelebSparkleObject, wordCelebScaleOffset, wordCelebXPosOffset);
    if (redScoreBarObject) {
        const Vec3 place = redScoreBarObject->transform()->localPosition();
        // The bar follows the last letter at the given offset; for an empty word the offset alone
        // is its x.
        const float x = (letters.empty() ? 0 : lastLetterX) + lastCharacterOffset;
        redScoreBarObject->transform()->setLocalPosition({x, place.y, place.z});
    }
}

void CrosswordWord::fitToWord(const Ref<SceneObject>& object, float scaleOffset, float xPosOffset) const
{
    if (!object)
        return;
    const int length = letterCount();
    // With five tiles, three letters and offsets of 0.2 and 10, the x scale is 3 * 0.2 = 0.6 and
    // the x position (5 - 3) * 10 = 20. A word that fills the row sits at x 0.
    object->transform()->setLocalScale({length * scaleOffset, 1, 1});
    const Vec3 place = object->transform()->localPosition();
    object->transform()->setLocalPosition({(tiles.count() - length) * xPosOffset, place.y, place.z});
}

bool CrosswordWord::isWordFullyRevealed() const
{
    const int length = letterCount();
    for (int i = 0; i < length; ++i) {
        // A letter without a tile counts as not revealed, so a word longer than the row is never
        // complete. An empty word is complete at once.
        if (!tiles.hasIndex(i) || !tiles[i] || !tiles[i]->isRevealed)
            return false;
    }
    return true;
}

void CrosswordWord::playCelebrationAnim(const std::string& changeScoreWordColorOnWinAnimName)
{
    // An empty name means the letters keep their look; the celebration itself does not depend on
    // it.
    if (!changeScoreWordColorOnWinAnimName.empty()) {
        for (const Ref<CrosswordTile>& tile : tiles) {
            if (tile && tile->animator)
                tile->animator->play(changeScoreWordColorOnWinAnimName);
        }
    }
    if (wordCelebAnimator && !wordCelebAnimName.empty())
        wordCelebAnimator->play(wordCelebAnimName);
}

} // namespace casino
