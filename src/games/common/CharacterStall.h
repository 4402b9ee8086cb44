#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

#include <initializer_list>

namespace platform {
class Animator;
class Label;
class Particles;
class Sprite;
} // namespace platform

namespace casino {

class UILabelStyle;

/// A pick object of a three-stage bonus's character stage: picked, it shows the bonus's character with the character's
/// stars; the others show the other characters in grey. The machines' classes give its pick-me and how it reveals.
class CharacterStall : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<CharacterStall>& type);

    bool isRevealed() const { return _isRevealed; }
    virtual void grayOut(const Ref<UILabelStyle>& grayedOutRevealStyle);
    void setSparklesVisible(bool isVisible);

    List<Ref<Sprite>> characterSprites;
    Ref<Particles> sparkles;
    Ref<Animator> revealAnim;
    /// Entry i shows i + 1 stars.
    List<Ref<SceneObject>> starSets;
    Ref<Label> jackpotLabel;

protected:
    /// Plays the pick-me state on the object's animator and lasts `length` seconds.
    Routine playPickMeState(std::string state, float length);
    /// Shows the star set of `starNumber` stars and hides the others.
    void showStars(int starNumber);
    /// Waits out a reveal of `length` seconds; a picked object shows its sparkles `sparkleDelay` seconds in.
    Routine waitOutReveal(bool isPick, float sparkleDelay, float length);

    bool _isRevealed = false;
};

/// Tints a pick object's sprites mid-grey and gives its labels the greyed style, as an object not picked shows.
void grayOutPickObject(
    const List<Ref<Sprite>>& sprites, std::initializer_list<Ref<Label>> labels, const Ref<UILabelStyle>& style);

} // namespace casino
