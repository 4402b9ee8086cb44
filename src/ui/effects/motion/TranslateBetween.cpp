/*
 * Runs one endless routine that moves the object by each offset in turn, waiting for one tween
 * before it starts the next. The moves are relative, so the object comes back only if the offsets
 * cancel out: y offsets of 10 and -4 shift it by 6 each round.
 */
#include "ui/effects/motion/TranslateBetween.h"

#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace casino {

REGISTER_COMPONENT(TranslateBetween, RuxoCoroutineBehaviour);

void TranslateBetween::describe(Description<TranslateBetween>& type)
{
    type.field("eulerAnglesOne", &TranslateBetween::eulerAnglesOne)
        .field("eulerAnglesTwo", &TranslateBetween::eulerAnglesTwo)
        .field("duration", &TranslateBetween::duration);
}

Routine TranslateBetween::translateAnimation()
{
    while (true) {
        for (const Vec3 offset : {eulerAnglesOne, eulerAnglesTwo}) {
            // Waiting for the tween itself keeps a cut-short move from making the object drift.
            co_yield RuxoTweenYieldInstruction(
                Tween::moveBy(sceneObject(), offset, {.time = duration, .ease = Ease::InSine}));
        }
    }
}

} // namespace casino
