/*
 * Fades a message in and out on the label and then destroys its own object; for the intro, a count
 * from 3 to 1 and a closing text come in between. startTextAnimation launches present as a
 * separate coroutine and waits a fixed time beside it, so the caller's wait does not follow the
 * visuals. Label and shroud are optional, and slideIn relies on present to have checked the label.
 */
#include "slots/display/FreeSpinEffect.h"

#include "core/scene/SafeSet.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Axes.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Widget.h"

namespace casino {

REGISTER_COMPONENT(FreeSpinEffect, RuxoCoroutineBehaviour);

void FreeSpinEffect::describe(Description<FreeSpinEffect>& type)
{
    type.field("text", &FreeSpinEffect::text).field("shroud", &FreeSpinEffect::shroud);
}

Routine FreeSpinEffect::startTextAnimation(AnimationType animationType, int autoSpinIncrease)
{
    if (animationType == AnimationType::SpinIncrease)
        SafeSet::labelText(text, Localize::text("you_won_free_spins_{0}", autoSpinIncrease));
    StartCoroutine(present(animationType));
    // For a spin increase the fades take 0.5 + 0.2 + 0.5 = 1.2 seconds, against a wait of 1.
    co_yield WaitSeconds{animationType == AnimationType::SpinIncrease ? 1 : MAX_WAIT_TIME};
}

Routine FreeSpinEffect::present(AnimationType animationType)
{
    if (text) {
        text->setAlpha(0);
        co_yield RuxoTweenYieldInstruction(fadeText(0, 1, {.time = 0.5f}));
        co_yield RuxoTweenYieldInstruction(fadeText(1, 0, {.time = 0.5f, .delay = 0.2f}));
    }
    if (text && animationType == AnimationType::Intro)
        co_yield StartCoroutine(slideIn());
    destroy(sceneObject());
}

Routine FreeSpinEffect::slideIn()
{
    constexpr float offScreenX = 1600;
    constexpr float slideSeconds = 0.225f;
    const Ref<SceneObject> label = text->sceneObject();
    text->setAlpha(1);
    for (int count = maxCount; count > 0; --count) {
        text->setText(std::to_string(count));
        label->transform()->setLocalPosition({offScreenX, 0, 0});
        Tween::moveTo(label, Vec3(), {.time = slideSeconds, .local = true});
        // Both moves are queued at once: in until 0.225 seconds, at rest until 0.475, out until
        // 0.7, which is when the wait below ends and the next number reuses the label.
        Tween::moveTo(label, Vec3{-offScreenX, 0, 0},
            {.time = slideSeconds, .delay = slideSeconds + 0.25f, .ease = Ease::Linear, .local = true});
        Audio::play(Audio::soundMap("freespinintro"));
        co_yield WaitSeconds{0.7f};
    }

    // A slide still running would drag the label away again after it is centred.
    Tween::stop(label);
    text->setText(Localize::text("go_freespin"));
    label->transform()->setLocalPosition({0, 0, -1});
    Audio::play(Audio::soundMap("freespinintro"));
    co_yield RuxoTweenYieldInstruction(Tween::scaleBy(label, Axes::xy(1.5f, 1.5f), {.time = 0.25f}));
    Tween::scaleBy(label, Axes::xy(1 / 1.5f, 1 / 1.5f), {.time = 0.25f});
    const Ref<Tween> fading = fadeText(1, 0, {.time = 0.25f});
    // The shroud's 0.5 seconds outlast the text's 0.25, so the longer fade decides when the object
    // may go.
    co_yield RuxoTweenYieldInstruction(shroud
            ? Tween::value(sceneObject(), shroud->alpha(), 0.0f, {shroud, &Widget::setAlpha}, {.time = 0.5f})
            : fading);
}

Ref<Tween> FreeSpinEffect::fadeText(float from, float to, TweenOptions options)
{
    return Tween::value(sceneObject(), from, to, {text, &RichText::setAlpha}, std::move(options));
}

} // namespace casino
