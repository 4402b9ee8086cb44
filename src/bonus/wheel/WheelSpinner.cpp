/*
 * Turns a flat wheel about its z axis and plays the sounds that go with each stage of the spin.
 * startSpin() stores the wheel and callback, chooses the deceleration and notes whether a dialog
 * is open, then plays the start sounds and hands the present angle to setOff(). From there the
 * overrides of WheelMotion's hooks show each angle and play the sounds for top speed, slowing and
 * rest. They rely on `isDialogWheel` as it was read at the start, so a dialog that opens or closes
 * mid-spin does not change the set of sounds.
 */
#include "bonus/wheel/WheelSpinner.h"

#include "dialogs/Dialog.h"
#include "media/audio/Audio.h"
#include "platform/scene/Transform.h"
#include "store/mysterygift/bigslice/BigSliceDialog.h"
#include "store/mysterygift/dialog/MysteryGiftBaseDialog.h"

#include <cmath>
#include <limits>

namespace casino {

namespace {

constexpr float ENDLESS = std::numeric_limits<float>::infinity();
constexpr float CROWD_DELAY = 3.5f;

} // namespace

// While this constructor runs, virtual calls reach this class's own versions and the sound names
// are still the defaults, so a subclass with sounds of its own takes the default constructor and
// calls startSpin() itself.
WheelSpinner::WheelSpinner(Ref<SceneObject> wheel, float desiredDegrees, Delegate<void()> callback, bool ccw,
    float desiredDeceleration, float secondSoundDelays, bool playCrowdNoises, bool handleWheelStopSoundsInModule)
    : isPlayingCrowdNoises(playCrowdNoises)
    , handleWheelStopSoundsInModule(handleWheelStopSoundsInModule)
{
    startSpin(std::move(wheel), desiredDegrees, std::move(callback), ccw, desiredDeceleration, secondSoundDelays);
}

float WheelSpinner::rotFromDeg(float degInput) const
{
    // The remainder is taken from the nearest multiple of 360, so 270 gives -90; halfway cases go
    // to the even multiple, so 180 stays 180 while 540 gives -180.
    return std::remainder(degInput, 360.0f);
}

bool WheelSpinner::isSpecialWinDialogShowing()
{
    return MysteryGiftBaseDialog::isShowing || BigSliceDialog::isShowing;
}

void WheelSpinner::startSpin(Ref<SceneObject> wheel, float desiredDegrees, Delegate<void()> callback, bool ccw,
    float desiredDeceleration, float secondSoundDelays)
{
    _wheel = std::move(wheel);
    _callback = std::move(callback);
    // A wheel that does not slow down would never be done planning its stop.
    deceleration = desiredDeceleration < 0 ? desiredDeceleration : USUAL_DECELERATION;
    // Settled before playStartSounds(), which already chooses by it.
    isDialogWheel = Dialog::instance() && Dialog::instance()->currentDialog;
    playStartSounds(secondSoundDelays);
    setOff(_wheel->transform()->eulerAngles().z, desiredDegrees, ccw);
}

void WheelSpinner::showAngle(float degrees)
{
    _wheel->transform()->setEulerAngles({0, 0, degrees});
}

void WheelSpinner::onTopSpeed()
{
    Audio::play(isDialogWheel ? wheelLoop : Audio::soundMap("wheel_loop_fast"), 1, 0, 0, ENDLESS);
}

void WheelSpinner::onSlowingDown()
{
    if (!isDialogWheel) {
        Audio::play(Audio::soundMap("wheel_slows_to_stop"));
        // The crowd is held back so that it comes in over the slowing sound and not with it.
        if (isPlayingCrowdNoises)
            Audio::playWithDelay(Audio::soundMap("wheel_crowd_anticipation"), CROWD_DELAY);
    } else if (deceleration < FAST_DECELERATION_THRESHOLD) {
        Audio::play(wheelDecelerateThreeSecs);
    } else if (!wheelSlowMusic.empty()) {
        Audio::playMusic(wheelSlowMusic);
    } else {
        Audio::play(wheelDecelerate);
    }
}

void WheelSpinner::onRest()
{
    // A dialog wheel whose loop sound is empty takes the machine's path below.
    if (isDialogWheel && !wheelLoop.empty())
        Audio::play(wheelStop);
    else if (!isSpecialWinDialogShowing())
        playMachineStopSounds();
    finish();
}

void WheelSpinner::playStartSounds(float secondSoundDelays)
{
    if (isDialogWheel) {
        Audio::play(wheelStart);
        Audio::play(wowWheelSpin);
        Audio::play("null_fx");
        return;
    }
    Audio::play(Audio::soundMap("wheel_spin_animation"));
    Audio::play(Audio::soundMap("wheel_spin_start"), 1, 0, secondSoundDelays);
    if (!isSpecialWinDialogShowing())
        Audio::playMusic(Audio::soundMap("wheel_slows_music"), 0, secondSoundDelays);
}

void WheelSpinner::playMachineStopSounds()
{
    // The flag silences the stop sound alone; the crowd's cheer below depends on its own flag.
    if (!handleWheelStopSoundsInModule) {
        const std::string sound = Audio::soundMap("wheel_stops");
        // A clip tagged for the music channel replaces the music at once; any other, or one that
        // is `wheelStop` itself, plays as a plain sound.
        if (sound != wheelStop && Audio::doesAudioClipHaveChannelTag(sound, Audio::MUSIC_CHANNEL_KEY))
            Audio::switchMusicKeyImmediate(sound);
        else
            Audio::play(sound);
    }
    if (isPlayingCrowdNoises)
        Audio::play(Audio::soundMap("wheel_crowd_cheer"));
}

} // namespace casino
