/*
 * Plays the well's two clips on its clip player, each through a method of its own that does
 * nothing while wellAnimation is unset.
 */
#include "games/qorvex01/Qorvex01WaterwellSymbolAnimator.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Qorvex01WaterwellSymbolAnimator, RuxoCoroutineBehaviour);

void Qorvex01WaterwellSymbolAnimator::describe(Description<Qorvex01WaterwellSymbolAnimator>& type)
{
    // Registered by name so that callers outside the code, such as animation events, can find the
    // methods; the strings must stay as those callers spell them.
    type.field("wellAnimation", &Qorvex01WaterwellSymbolAnimator::wellAnimation)
        .method("PlayBucketSplashAnimation", &Qorvex01WaterwellSymbolAnimator::PlayBucketSplashAnimation)
        .method("PlayAnticipationAnimation", &Qorvex01WaterwellSymbolAnimator::PlayAnticipationAnimation);
}

void Qorvex01WaterwellSymbolAnimator::PlayBucketSplashAnimation()
{
    if (wellAnimation)
        wellAnimation->play(BUCKET_SPLASH_ANIM_NAME);
}

void Qorvex01WaterwellSymbolAnimator::PlayAnticipationAnimation()
{
    if (wellAnimation)
        wellAnimation->play(WELL_ANTICIPATION_ANIM_NAME);
}

} // namespace casino
