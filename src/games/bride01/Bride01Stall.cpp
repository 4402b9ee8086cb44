/*
 * Plays a stall's pick-me and reveal animations in one of two ways, chosen by useAnimations.
 * Either the stall's own states are picked by star count, or the caller's state is played with
 * star sets and a grey tint.
 */
#include "games/bride01/Bride01Stall.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Bride01Stall, CharacterStall);

namespace {

// Star counts start at 1 and list positions at 0: 3 stars read states[2]. A count without an entry
// gives null, and reveal then plays nothing.
const std::string* byStars(const List<std::string>& states, int starNumber)
{
    return states.hasIndex(starNumber - 1) ? &states[starNumber - 1] : nullptr;
}

} // namespace

void Bride01Stall::describe(Description<Bride01Stall>& type)
{
    type.field("useAnimations", &Bride01Stall::useAnimations)
        .field("pickmeAnimation", &Bride01Stall::pickmeAnimation)
        .field("revealAnimations", &Bride01Stall::revealAnimations)
        .field("grayRevealAnimations", &Bride01Stall::grayRevealAnimations)
        .method("playPickMe", &Bride01Stall::playPickMe);
}

Routine Bride01Stall::playPickMe()
{
    co_yield StartCoroutine(
        playPickMeState(useAnimations ? pickmeAnimation : std::string(PICKME_ANIM_NAME), PICK_ME_ANIM_LENGTH));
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
        showStars(starNumber);
        if (!isPick)
            grayOut(grayedOutRevealStyle);
        if (revealAnim)
            revealAnim->play(animName);
    }
    if (!isPick)
        setSparklesVisible(false);
    // Waited for even when no state was played, so the caller's timing does not depend on the
    // set-up.
    co_yield StartCoroutine(waitOutReveal(isPick, SPARKLE_DELAY_TIME, REVEAL_ANIMATION_LENGTH));
}

} // namespace casino
