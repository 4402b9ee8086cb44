/*
 * Plays a game unlocked reveal in which the lock rattles, springs open and fades, and a lock then
 * drops onto the next game to unlock. animateDialog() runs the steps one after another, each
 * waited for, and shows the buttons last. Meanwhile update() keeps two pairs of burst images
 * turning, independent of how far the sequence has come.
 */
#include "features/unlocks/GameUnlockedDialogMVL.h"

#include "app/player/SlotsPlayer.h"
#include "core/scene/CommonTransform.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "platform/engine/Time.h"
#include "platform/templates/Description.h"
#include "platform/tween/Axes.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"
#include "ui/effects/CommonEffects.h"

#include <limits>

namespace casino {

REGISTER_COMPONENT(GameUnlockedDialogMVL, GameUnlockedDialog);

namespace {

// Turns a pair at the same speed in opposite directions, scaled by frame time: a frame of 0.02 s
// gives 0.1 degree each way, a full turn 72 s. If either is missing, neither turns.
void turnAgainstEachOther(const Ref<Transform>& first, const Ref<Transform>& second)
{
    constexpr float degreesPerSecond = 5;
    if (!first || !second)
        return;
    first->rotate({0, 0, degreesPerSecond * Time::delta()});
    second->rotate({0, 0, -degreesPerSecond * Time::delta()});
}

} // namespace

void GameUnlockedDialogMVL::describe(Description<GameUnlockedDialogMVL>& type)
{
    type.field("lockTop", &GameUnlockedDialogMVL::lockTop)
        .field("starburst1", &GameUnlockedDialogMVL::starburst1)
        .field("starburst2", &GameUnlockedDialogMVL::starburst2)
        .field("lockBurst1", &GameUnlockedDialogMVL::lockBurst1)
        .field("lockBurst2", &GameUnlockedDialogMVL::lockBurst2);
}

void GameUnlockedDialogMVL::update()
{
    GameUnlockedDialog::update();
    turnAgainstEachOther(starburst1, starburst2);
    turnAgainstEachOther(lockBurst1, lockBurst2);
}

Routine GameUnlockedDialogMVL::animateDialog()
{
    co_yield StartCoroutine(popInUnlockedGame());
    co_yield StartCoroutine(openLock());
    unlockedLabel->setActive(true);
    co_yield StartCoroutine(swellAndFade(unlockedFrameParent));
    if (nextUnlockGame) {
        co_yield StartCoroutine(makeRoomForNextGame());
        co_yield StartCoroutine(popIn(nextUnlockParent));
        co_yield StartCoroutine(dropNextLock());
    }
    closeButton->setActive(true);
    shareButton->setActive(true);
    inputParent->setActive(SlotsPlayer::isFacebookUser());
}

Routine GameUnlockedDialogMVL::openLock()
{
    const Ref<Transform> lock = unlockedLockParent->transform();
    const float x = lock->localPosition().x;
    // The handle is kept so that the rattle can be stopped when the half second of shaking ends.
    const Ref<PlayingAudio> rattle = Audio::play(LOCK_JIGGLE, 1, 0, 0, std::numeric_limits<float>::infinity());
    for (float elapsed = 0; elapsed < 0.5f; elapsed += Time::delta()) {
        CommonTransform::setX(lock, CommonEffects::pulsateBetween(x - 8, x + 8, 30, 0));
        co_yield nextFrame;
    }
    Audio::stopSound(rattle);
    // The shake leaves the lock anywhere within 8 units of x, so it is put back before the throb.
    CommonTransform::setX(lock, x);
    co_yield StartCoroutine(CommonEffects::throb(unlockedLockParent, Vec3(1, 0.8f, 0), 0.25f));

    Audio::play(LOCK_OPEN);
    Tween::rotateTo(lockTop, Axes::z(20), {.time = 0.25f, .ease = Ease::Linear, .local = true});
    co_yield WaitSeconds{0.75f};
}

Routine GameUnlockedDialogMVL::dropNextLock()
{
    const Ref<Transform> lock = nextUnlockedLockParent->transform();
    const Vec3 home = lock->localPosition();
    // The resting place is read first, because the lock is moved away and enlarged to four times
    // its size while still hidden. Revealing it earlier would show it at rest for a moment before
    // the fall.
    lock->setLocalPosition(home + Vec3(300, 50, 0));
    lock->setLocalScale(Vec3::one() * 4);
    reveal(nextUnlockedLockParent);

    Audio::play(LOCK_FALL);
    const TweenOptions bounce = {.time = 0.5f, .ease = Ease::OutBounce, .local = true};
    Tween::moveTo(nextUnlockedLockParent, home, bounce);
    Tween::scaleTo(nextUnlockedLockParent, Vec3::one(), bounce);
    // The two waits add up to the 0.5 s of the bounce, so the landing sound plays during the
    // tweens and the routine ends along with them.
    co_yield WaitSeconds{0.15f};
    Audio::play(LOCK_LAND);
    co_yield WaitSeconds{0.35f};
}

} // namespace casino
