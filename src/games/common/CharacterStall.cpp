/*
 * Gives a stall its star display, its greying and the timed waits of its pick-me and reveal. The
 * two routines only spend time and switch the look: neither sets _isRevealed. The sprites, labels
 * and effects are optional, and a missing one does not shorten a wait.
 */
#include "games/common/CharacterStall.h"

#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/render/Particles.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(CharacterStall, RuxoCoroutineBehaviour);

void CharacterStall::describe(Description<CharacterStall>& type)
{
    type.field("characterSprites", &CharacterStall::characterSprites)
        .field("sparkles", &CharacterStall::sparkles)
        .field("revealAnim", &CharacterStall::revealAnim)
        .field("starSets", &CharacterStall::starSets)
        .field("jackpotLabel", &CharacterStall::jackpotLabel);
}

void CharacterStall::grayOut(const Ref<UILabelStyle>& grayedOutRevealStyle)
{
    grayOutPickObject(characterSprites, {jackpotLabel}, grayedOutRevealStyle);
}

void CharacterStall::setSparklesVisible(bool isVisible)
{
    if (sparkles)
        sparkles->sceneObject()->setActive(isVisible);
}

Routine CharacterStall::playPickMeState(std::string state, float length)
{
    if (revealAnim)
        revealAnim->play(state);
    // The wait lies outside the animator test, so a caller that yields on this routine is held for
    // the same time with or without an animation.
    co_yield RuxoWaitForSeconds(length);
}

void CharacterStall::showStars(int starNumber)
{
    for (int i = 0; i < starSets.count(); ++i) {
        // Entry i stands for i + 1 stars: with starNumber 2 only entry 1 is active. A number of 0,
        // or one above the count of sets, hides them all.
        if (starSets[i])
            starSets[i]->setActive(i + 1 == starNumber);
    }
}

Routine CharacterStall::waitOutReveal(bool isPick, float sparkleDelay, float length)
{
    if (!isPick) {
        co_yield RuxoWaitForSeconds(length);
        co_return;
    }
    // The two waits add up to length: with a length of 2 and a delay of 0.5, the sparkles appear
    // at 0.5 and the routine ends 1.5 seconds later.
    co_yield RuxoWaitForSeconds(sparkleDelay);
    setSparklesVisible(true);
    co_yield RuxoWaitForSeconds(length - sparkleDelay);
}

void grayOutPickObject(
    const List<Ref<Sprite>>& sprites, std::initializer_list<Ref<Label>> labels, const Ref<UILabelStyle>& style)
{
    for (const Ref<Sprite>& sprite : sprites) {
        if (sprite)
            sprite->setColor({0.5f, 0.5f, 0.5f, 1});
    }
    for (const Ref<Label>& label : labels)
        UILabelStyler::restyle(label, style);
}

} // namespace casino
