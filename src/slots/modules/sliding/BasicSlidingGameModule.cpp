/*
 * Slides the front reels of a sliding game to their target columns, with matching sounds and
 * animations. executeOnReelsSlidingCallback() starts a tween for each front reel that is out of
 * place, announces the direction, waits as long as the tweens last and then calls
 * onSlidingStopped(). Left, right and stopped all end in slide(), which picks the animation state.
 * If no reel has to move, nothing is played and the routine ends at once.
 */
#include "slots/modules/sliding/BasicSlidingGameModule.h"

#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/render/Particles.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/ReelGame.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(BasicSlidingGameModule, SlotModule);

void BasicSlidingGameModule::describe(Description<BasicSlidingGameModule>& type)
{
    using Module = BasicSlidingGameModule;
    type.field("slideStoppedFlourish", &Module::slideStoppedFlourish)
        .field("slideStoppedAnimator", &Module::slideStoppedAnimator)
        .field("slideStoppedAnimators", &Module::slideStoppedAnimators)
        .field("SLIDE_LEFT_ANIMATION_NAME", &Module::SLIDE_LEFT_ANIMATION_NAME)
        .field("SLIDE_RIGHT_ANIMATION_NAME", &Module::SLIDE_RIGHT_ANIMATION_NAME)
        .field("SLIDE_STOPPED_ANIMATION_NAME", &Module::SLIDE_STOPPED_ANIMATION_NAME)
        .field("TIME_TO_SLIDE_FOREGROUND", &Module::TIME_TO_SLIDE_FOREGROUND);
}

// Nothing is done when the reels stop; the work is in the sliding callback.
Routine BasicSlidingGameModule::executeOnReelsStoppedCallback()
{
    co_return;
}

Routine BasicSlidingGameModule::executeOnReelsSlidingCallback()
{
    bool isSliding = false;
    bool isSlidingLeft = false;
    int slideCount = 0;

    const Shared<SlotEngine> engine = reelGame->engine;
    const SlotEngine::Reels reels = engine->getReelArray();
    for (int i = 0; i < reels.count(); ++i) {
        // Only the tall front reels travel; the columns behind them stand still.
        if (reels[i]->visibleSymbols.count() != 5)
            continue;
        const Ref<SceneObject> target = engine->getReelRootsAt(i, -1, 0);
        const Ref<SceneObject> reelObject = reels[i]->getReelSceneObject();
        if (!target || !reelObject)
            continue;
        // Only x is compared. A reel at 3 whose target is at 1 has dx = 2, which makes it a slide
        // to the left.
        const float targetX = target->transform()->position().x;
        const float dx = reelObject->transform()->position().x - targetX;
        // The last front reel decides the direction, as the slide animations show one way for all of them.
        isSlidingLeft = dx > SLIDE_TOLERANCE;
        // A reel within the tolerance counts as in place: it gets no tween and is left out of
        // slideCount.
        if (std::abs(dx) > SLIDE_TOLERANCE) {
            ++slideCount;
            // The time is the same for every reel, so they arrive together however far each has to
            // go.
            Tween::moveTo(reelObject, Axes::x(targetX), {.time = TIME_TO_SLIDE_FOREGROUND, .ease = Ease::Linear});
            isSliding = true;
        }
    }
    if (!isSliding)
        co_return;

    Audio::play(Audio::soundMap(FOREGROUND_SLIDE_VO_SOUND_KEY));
    Audio::play(Audio::soundMap(FOREGROUND_SLIDE_SOUND_KEY));
    // A mismatch is only logged; the slide goes on with the reels that did move.
    const int frontReelCount = engine->getReelRootsLength(1);
    if (slideCount != frontReelCount)
        logError(formatText("Didn't slide all {0} foreground reels, only moved{1}", frontReelCount, slideCount));
    if (isSlidingLeft)
        onSlidingLeft();
    else
        onSlidingRight();

    // Has to equal the time of the tweens, or the stop animation and the lock sound would miss the
    // arrival.
    co_yield RuxoWaitForSeconds(TIME_TO_SLIDE_FOREGROUND);
    onSlidingStopped();
}

void BasicSlidingGameModule::onSlidingLeft()
{
    slide(SlideDirection::LEFT);
}

void BasicSlidingGameModule::onSlidingRight()
{
    slide(SlideDirection::RIGHT);
}

void BasicSlidingGameModule::onSlidingStopped()
{
    if (slideStoppedFlourish)
        slideStoppedFlourish->play();
    slide(SlideDirection::STOPPED);
    Audio::play(Audio::soundMap(FOREGROUND_LOCK_SOUND_KEY));
}

void BasicSlidingGameModule::slide(SlideDirection direction)
{
    std::string state;
    switch (direction) {
    case SlideDirection::STOPPED:
        state = SLIDE_STOPPED_ANIMATION_NAME;
        break;
    case SlideDirection::RIGHT:
        state = SLIDE_RIGHT_ANIMATION_NAME;
        break;
    case SlideDirection::LEFT:
        state = SLIDE_LEFT_ANIMATION_NAME;
        break;
    }
    // An empty name switches off the animation for that direction.
    if (state.empty())
        return;
    // In spite of its name, this animator plays the left and right states as well.
    if (slideStoppedAnimator)
        slideStoppedAnimator->play(state);
    // These play in addition to the single animator, so one that is set in both places is started
    // twice. Each entry must be set.
    for (const Ref<Animator>& animator : slideStoppedAnimators)
        animator->play(state);
}

} // namespace casino
