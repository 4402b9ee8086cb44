/*
 * Turns a drum by sliding its material's texture sideways, and plays the sounds of each stage as
 * WheelMotion calls the hooks. Whether there is a current game is asked anew for each sound that
 * has two names, so the choice is not fixed at the start as WheelSpinner's is. The wheel needs a
 * Renderer with a material, as both the starting angle and every later one go through its texture
 * offset.
 */
#include "bonus/wheel/WheelSpinner3d.h"

#include "app/GameState.h"
#include "media/audio/Audio.h"
#include "platform/base/Format.h"
#include "platform/math/Scalar.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

#include <limits>

namespace casino {

namespace {

constexpr float DRUM_DECELERATION = -160;
constexpr float ANTICIPATION_DELAY = 2;

std::string soundFor(const std::string& keyInGame, const std::string& soundOutside)
{
    // Only the key goes through the sound map; the name for use outside a game is played as it
    // stands.
    return GameState::game() ? Audio::soundMap(keyInGame) : soundOutside;
}

void playStartSounds()
{
    Audio::play(soundFor("wheel_spin_start", "wheel_Start"));
    Audio::play(soundFor("wheel_spin_animation", "WoW_spin_wheel"));
    if (GameState::game())
        Audio::playMusic(Audio::soundMap("wheel_slows_music"), 0);
    else
        Audio::play("null_fx");
}

} // namespace

WheelSpinner3d::WheelSpinner3d(Ref<SceneObject> wheel, float desiredDegrees, Delegate<void()> callback, bool ccw)
    : stateTimer(realTimeMs())
{
    logInfo(formatText("SpinTimer: {0}, StateTimer:{1}", spinTimer, stateTimer));
    _wheel = std::move(wheel);
    _callback = std::move(callback);
    deceleration = DRUM_DECELERATION;
    playStartSounds();
    // An offset of 1 is a full turn: 0.25 reads as 90 degrees, and showAngle(90) writes 0.25 back.
    setOff(_wheel->component<Renderer>()->material()->mainTextureOffset.x * 360, desiredDegrees, ccw);
    spinTimer = realTimeMs();
}

void WheelSpinner3d::setState(State next)
{
    // Compared before the base class takes the new state, so that setting the same state again
    // does not restart its clock.
    if (next != state())
        stateTimer = realTimeMs();
    WheelMotion::setState(next);
}

float WheelSpinner3d::rotFromDeg(float degInput) const
{
    return wrap(degInput, 360);
}

void WheelSpinner3d::showAngle(float degrees)
{
    _wheel->component<Renderer>()->material()->mainTextureOffset = {degrees / 360, 0};
}

void WheelSpinner3d::onTopSpeed()
{
    Audio::play(soundFor("wheel_loop_fast", "wheel_loop"), 1, 0, 0, std::numeric_limits<float>::infinity());
}

void WheelSpinner3d::onSlowingDown()
{
    Audio::play(soundFor("wheel_slows_to_stop", "wheel_decelerate"));
    Audio::playWithDelay("anticipation_long", ANTICIPATION_DELAY);
}

void WheelSpinner3d::onRest()
{
    Audio::play(soundFor("wheel_stops", "wheel_stop"));
    finish();
    Audio::play("cheer_c");
}

} // namespace casino
