#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class CrosswordTile;

/// One line of the crossword's list of words: the word spelt out in small tiles, and what it scores.
class CrosswordWord : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<CrosswordWord>& type);

    void setScore(int64_t score);
    void setWord(const std::string& word, float lastCharacterOffset, bool isLetterJUsingCustomYPos,
        float wordCelebScaleOffset, float wordCelebXPosOffset, const std::string& wordCelebAnimName,
        float wordShadowScaleOffset, float wordShadowXPosOffset);
    bool isWordFullyRevealed() const;
    void playCelebrationAnim(const std::string& changeScoreWordColorOnWinAnimName);

    std::string word;
    int64_t score = 0;
    Ref<SceneObject> redScoreBarObject;
    Ref<Label> scoreLabel;
    /// At least as many as the longest word.
    List<Ref<CrosswordTile>> tiles;
    Ref<Animator> wordCelebAnimator;
    Ref<SceneObject> wordCelebSparkleObject;
    Ref<SceneObject> tilesShadowObject;
    std::string wordCelebAnimName;

private:
    /// The word's length in letters.
    int letterCount() const;
    void fitToWord(const Ref<SceneObject>& object, float scaleOffset, float xPosOffset) const;
};

} // namespace casino
