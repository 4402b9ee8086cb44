#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class LabelWrapper;

/// One lettered tile of the crossword, on the board or in the list of words.
class CrosswordTile : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<CrosswordTile>& type);

    /// With the flag, a J sits at its own height, which its glyph needs.
    void setLetter(char16_t c, bool isLetterJUsingCustomYPos, float customJYPos);
    void playLetterRevealAnim(const std::string& animName);

    char16_t character = 0;
    Shared<LabelWrapper> characterLabel;
    Shared<LabelWrapper> characterLabelGray;
    /// Its parent is the tile's holder.
    Ref<Animator> animator;
    bool isRevealed = false;
};

} // namespace casino
