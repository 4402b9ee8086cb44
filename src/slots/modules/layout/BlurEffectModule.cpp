/*
 * Adds a motion blur component to the camera at start and switches it on before a spin and off
 * when the reels have stopped. The component's existence is also the flag that tells the game
 * whether to run either hook.
 */
#include "slots/modules/layout/BlurEffectModule.h"

#include "platform/render/Camera.h"
#include "platform/render/MotionBlur.h"
#include "platform/render/Shader.h"
#include "platform/templates/Description.h"
#include "ui/MobileUIUtil.h"

namespace casino {

REGISTER_COMPONENT(BlurEffectModule, SlotModule);

void BlurEffectModule::describe(Description<BlurEffectModule>& type)
{
    type.field("blurCamera", &BlurEffectModule::blurCamera)
        .field("motionBlurShader", &BlurEffectModule::motionBlurShader);
}

void BlurEffectModule::onStart()
{
    SlotModule::onStart();
    // Smearing every picture again costs more than a weak device can spare.
    if (!blurCamera || (MobileUIUtil::isCrappyDevice() && !INCLUDE_CRAPPY_DEVICES))
        return;
    // Past the guard only: otherwise motionBlur stays null and both needsTo checks say no, which
    // keeps the hooks from using it.
    motionBlur = blurCamera->sceneObject()->addComponent<MotionBlur>();
    motionBlur->shader = motionBlurShader;
    motionBlur->setEnabled(false);
}

Routine BlurEffectModule::executeOnPreSpin()
{
    motionBlur->setEnabled(true);
    co_yield nextFrame;
}

Routine BlurEffectModule::executeOnReelsStoppedCallback()
{
    motionBlur->setEnabled(false);
    co_yield nextFrame;
}

} // namespace casino
