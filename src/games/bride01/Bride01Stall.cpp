#include "games/bride01/Bride01Stall.h"

#include "core/routines/RuxoWaits.h"
#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/render/Particles.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(Bride01Stall, RuxoCoroutineBehaviour);

namespace {

const std::string* byStars(const List<std::string>& states, int starNumber)
{
    return states.hasIndex(starNumber - 1) ? &states[starNumber - 1] : nullptr;
}

} // namespace

void Bride01Stall::describe(Description<Bride01Stall>& type)
{
    type.field("characterSprites", &Bride01Stall::characterSprites)
        .field("sparkles", &Bride01Stall::sparkles)
        .field("revealAnim", &Bride01Stall::revealAnim)
        .field("starSets", &Bride01Stall::starSets)
        .field("jackpotLabel", &Bride01Stall::jackpotLabel)
        .field("useAnimations", &Bride01Stall::useAnimations)
        .field("pickmeAnimation", &Bride01Stall::pickmeAnimation)
        .field("revealAnimations", &Bride01Stall::revealAnimations)
        .field("grayRevealAnimations", &Bride01Stall::grayRevealAnimations)
        .method("playPickMe", &Bride01Stall::playPickMe);
}

void Bride01Stall::grayOut(const Ref<UILabelStyle>& grayedOutRevealStyle)
{
    for (const Ref<Sprite>& sprite : characterSprites) {
        if (sprite)
            sprite->setColor({0.5f, 0.5f, 0.5f, 1});
    }
    UILabelStyler::restyle(jackpotLabel, grayedOutRevealStyle);
}

void Bride01Stall::setSparklesVisible(bool isVisible)
{
    if (sparkles)
        sparkles->sceneObject()->setActive(isVisible);
}

Routine Bride01Stall::playPickMe()
{
    if (revealAnim)
        revealAnim->play(useAnimations ? pickmeAnimation : std::string(PICKME_ANIM_NAME));
    co_yield RuxoWaitForSeconds(PICK_ME_ANIM_LENGTH);
}

Routine Bride01Stall::reveal(
    std::string animName, bool isPick, int64_t creditAmount, Ref<UILabelStyle> grayedOutRevealStyle, int starNumber)
{
    _isRevealed = true;
    if (useAnimations) {
        const std::string* state = byStars(isPick ? revealAnimations : grayRevealAnimations, starNumber);
        if (revealAnim && state)
            revealAnim->play(*state);
    } else {
        for (int i = 0; i < starSets.count(); ++i) {
            if (starSets[i])
                starSets[i]->setActive(i + 1 == starNumber);
        }
        if (!isPick)
            grayOut(grayedOutRevealStyle);
        if (revealAnim)
            revealAnim->play(animName);
    }
    if (!isPick)
        setSparklesVisible(false);
    if (isPick) {
        co_yield RuxoWaitForSeconds(SPARKLE_DELAY_TIME);
        setSparklesVisible(true);
        co_yield RuxoWaitForSeconds(REVEAL_ANIMATION_LENGTH - SPARKLE_DELAY_TIME);
    } else {
        co_yield RuxoWaitForSeconds(REVEAL_ANIMATION_LENGTH);
    }
}

} // namespace casino
