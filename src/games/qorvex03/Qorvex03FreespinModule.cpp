/*
 * Adapts the Hot01 free spins: an animated banner, an intro voice on the first spin, wilds that
 * lock under their own symbol name, and sparkles turned towards the spin count. Loops and resets
 * run as separate coroutines beside the spin flow, while the base still does the locking itself. A
 * sparkle must be turned before it flies and be back at zero rotation before it is used again.
 */
#include "games/qorvex03/Qorvex03FreespinModule.h"

#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(Qorvex03FreespinModule, Hot01FreespinModule);

namespace {

/// How long the banner plays before it freezes again, in seconds.
constexpr float BANNER_SHORTEST_PLAY = 3.0f;
constexpr float BANNER_LONGEST_PLAY = 7.0f;

} // namespace

void Qorvex03FreespinModule::describe(Description<Qorvex03FreespinModule>& type)
{
    type.field("SPARKLE_ROTATE_DELAY", &Qorvex03FreespinModule::SPARKLE_ROTATE_DELAY)
        .field("labelAnimator", &Qorvex03FreespinModule::labelAnimator)
        .field("INTRO_VO", &Qorvex03FreespinModule::INTRO_VO)
        .method("doAnimateBanner", &Qorvex03FreespinModule::doAnimateBanner);
}

void Qorvex03FreespinModule::onCreate()
{
    Hot01FreespinModule::onCreate();
    // The banner is optional, but animateBanner uses the animator unchecked, so it must be set
    // before the loop starts.
    if (labelAnimator)
        doAnimateBanner();
}

// Starts an endless loop, so a second call would run a second loop on the same animator.
void Qorvex03FreespinModule::doAnimateBanner()
{
    StartCoroutine(animateBanner());
}

Routine Qorvex03FreespinModule::animateBanner()
{
    for (;;) {
        labelAnimator->speed = 1;
        labelAnimator->play(LABEL_ANIMATION_STATE);
        co_yield RuxoWaitForSeconds(Random::range(BANNER_SHORTEST_PLAY, BANNER_LONGEST_PLAY));
        labelAnimator->speed = 0;
    }
}

// Not a coroutine itself: the voice starts at the call, and the caller gets the base's routine to
// run.
Routine Qorvex03FreespinModule::executeOnPreSpin()
{
    if (firstSpin) {
        playMapped(INTRO_VO);
        firstSpin = false;
    }
    return Hot01FreespinModule::executeOnPreSpin();
}

Routine Qorvex03FreespinModule::loopAnimateAllStickySymbols()
{
    for (;;) {
        co_yield RuxoWaitForSeconds(STICKY_ANIM_LENGTH);
        // Without a length it still waits a frame between rounds.
        if (STICKY_ANIM_LENGTH <= 0)
            co_yield nextFrame;
        // The list is read afresh each round, so symbols locked since the last one join in. Those
        // still animating are left alone and not restarted.
        for (size_t i = 0; i < currentStickySymbols.size(); ++i) {
            const Shared<SlotSymbol>& symbol = currentStickySymbols[i].symbol;
            if (!symbol->isAnimating())
                symbol->animateOutcome();
        }
    }
}

// First plays the wilds visible on the reel and waits one animation length, then locks. With a
// sticky effect the base lock is waited for and gets the given name; without one the name is
// ignored in favour of STICKY_SYMBOL_NAME.
Routine Qorvex03FreespinModule::changeSymbolToSticky(int reelID, int position, std::string name)
{
    for (const Shared<SlotSymbol>& symbol : reelGame->engine->getVisibleSymbolsAt(reelID)) {
        if (symbol && symbol->name == "WD_Flattened")
            symbol->animateOutcome();
    }
    co_yield RuxoWaitForSeconds(STICKY_ANIM_LENGTH);
    if (stickyEffect) {
        co_yield StartCoroutine(Hot01FreespinModule::changeSymbolToSticky(reelID, position, name));
        co_return;
    }
    // The lock plays on by itself: the spin goes on without waiting for its reveal.
    StartCoroutine(doBaseChangeSymbolToSticky(reelID, position));
}

Routine Qorvex03FreespinModule::doBaseChangeSymbolToSticky(int reelID, int position)
{
    return Hot01FreespinModule::changeSymbolToSticky(reelID, position, STICKY_SYMBOL_NAME);
}

void Qorvex03FreespinModule::animate(Ref<SceneObject> sparkleEffect)
{
    // Turned first, because the angle is taken from the place where the sparkle stands before its
    // flight.
    RotateSparkleEffect(sparkleEffect, spinCountPositionFor(sparkleEffect));
    flyStraightFacingSpinCount(sparkleEffect);
    StartCoroutine(resetSparkleRotation(sparkleEffect));
}

void Qorvex03FreespinModule::RotateSparkleEffect(const Ref<SceneObject>& sparkleEffect, Vec3 target)
{
    const Ref<Transform> transform = sparkleEffect->transform();
    // The angle is measured from the current up side but written as an absolute z, so it is right
    // only for a sparkle that starts unrotated. resetSparkleRotation restores that state.
    const float degrees = angleBetween(transform->up(), target - transform->position());
    Vec3 angles = transform->eulerAngles();
    angles.z = degrees;
    transform->setEulerAngles(angles);
}

Routine Qorvex03FreespinModule::resetSparkleRotation(Ref<SceneObject> sparkleEffect)
{
    // Counts the whole flight plus the delay, so the sparkle does not turn back on its way.
    co_yield RuxoWaitForSeconds(TIME_MOVE_SPARKLE + SPARKLE_ROTATE_DELAY);
    sparkleEffect->transform()->setEulerAngles({});
}

} // namespace casino
