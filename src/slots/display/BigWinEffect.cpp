#include "slots/display/BigWinEffect.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/SafeSet.h"
#include "media/audio/AudioListController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipState.h"
#include "platform/render/Particles.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/UiRoot.h"
#include "platform/widgets/Widgets.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "ui/MobileUIUtil.h"
#include "ui/WidgetExt.h"
#include "ui/effects/CommonEffects.h"

#include <vector>

namespace casino {

REGISTER_COMPONENT(BigWinEffect, RuxoCoroutineBehaviour);

namespace {

/// The spin panel's tags beside the reels are drawn in front of the effect, so it shades them itself.
void shadeSideInfo(float shade)
{
    if (const Held<SpinPanel> panel = SpinPanel::instance())
        panel->shadeSideInfo(shade);
}

/// Follows the animations of a list of steps from frame to frame, as their animators show them.
class OutroWatch {
public:
    explicit OutroWatch(const AnimationListController::AnimationInformationList& steps)
        : steps(steps.animInfoList)
        , entered(this->steps.size(), false)
        , outlasted(this->steps.size(), false)
    {
    }

    /// Whether each step has played its animation to the end, and with it whatever the step waits for. A step without
    /// an animation of its own never has, nor one that also waits for its sounds or for longer than its state lasts,
    /// nor one whose state came and went between two looks: the list's own end tells of those.
    bool hasPlayedThrough()
    {
        bool isOver = !steps.empty();
        for (size_t i = 0; i < steps.size(); ++i) {
            const AnimationListController::AnimationInformation& step = steps[i];
            if (!step.targetAnimator || AudioListController::isAnyOfListBlocking(step.soundsPlayedDuringAnimation))
                return false;
            const ClipState state = step.targetAnimator->currentState(step.stateLayer);
            const bool isIn = state.isName(step.ANIMATION_NAME);
            entered[i] = entered[i] || isIn;
            outlasted[i] = outlasted[i] || (isIn && step.durationOverride > state.length());
            if (outlasted[i])
                return false;
            // An animator holds a state for a frame after its end, and then leaves it.
            isOver = isOver && entered[i] && (!isIn || state.hasPlayedThrough());
        }
        return isOver;
    }

private:
    List<AnimationListController::AnimationInformation> steps;
    std::vector<bool> entered;
    /// Steps whose set duration is longer than their state.
    std::vector<bool> outlasted;
};

} // namespace

void BigWinEffect::describe(Description<BigWinEffect>& type)
{
    type.field("amountLabel", &BigWinEffect::amountLabel)
        .field("amountTMPro", &BigWinEffect::amountTMPro)
        .field("wingsTemplate", &BigWinEffect::wingsTemplate)
        .field("wingsColor", &BigWinEffect::wingsColor)
        .field("skipHideGame", &BigWinEffect::skipHideGame)
        .field("skipFadeIn", &BigWinEffect::skipFadeIn)
        .field("introAnims", &BigWinEffect::introAnims)
        .field("outroAnims", &BigWinEffect::outroAnims)
        .field("fadingObjectsToIgnore", &BigWinEffect::fadingObjectsToIgnore);
}

void BigWinEffect::setAmount(int64_t value)
{
    const std::string text = CreditsEconomy::convertCredits(value, true);
    SafeSet::labelText(amountLabel, text);
    SafeSet::labelText(amountTMPro, text);
}

Routine BigWinEffect::endBigWin()
{
    constexpr float lingerSeconds = 2;
    while (!didFinishIntro)
        co_yield nextFrame;
    co_yield RuxoWaitForSeconds(lingerSeconds);
    rollupComplete();
}

void BigWinEffect::rollupComplete()
{
    if (!skipHideGame && SlotBaseGame::instance())
        SlotBaseGame::instance()->showGame();
    if (outroAnims.Count() > 0) {
        StartCoroutine(playOutroAnims());
        return;
    }
    for (const Ref<Particles>& particles : _particleSystems) {
        if (!particles)
            continue;
        particles->stop();
        CommonEffects::setEmissionEnable(particles, false);
    }
    for (const Ref<Animator>& animator : animators)
        destroy(animator);
    if (MobileUIUtil::isSlowDevice())
        onOutroComplete();
    else
        Tween::value(sceneObject(), 1.0f, 0.0f, {this, &BigWinEffect::updateFade},
            {.onComplete = {this, &BigWinEffect::onOutroComplete}});
}

void BigWinEffect::setupBigWin()
{
    constexpr float narrowestAspect = 1.33f;
    if (wingsTemplate && WidgetExt::aspectRatio() > narrowestAspect && WidgetExt::uiRoot) {
        wings = Widgets::addChild(WidgetExt::uiRoot->sceneObject(), wingsTemplate);
        wings->transform()->setPosition({0, 10000, 0});
    }
    isAnimating = true;
    shadeSideInfo(1);
    fadingObjectsToIgnoreList.append(fadingObjectsToIgnore);
    fadingObjectsToIgnore.clear();
    animators = componentsInChildren<Animator>();
    _particleSystems = componentsInChildren<Particles>();

    if (introAnims.Count() > 0) {
        StartCoroutine(playIntroAnims());
    } else if (MobileUIUtil::isSlowDevice() || skipFadeIn) {
        // The base game has yet to take the effect under its wing, and would hide it with the rest.
        callAfter(0, {this, &BigWinEffect::fadeInFinished});
    } else {
        setAnimatorsEnabled(false);
        updateFade(0);
        Tween::value(sceneObject(), 0.0f, 1.0f, {this, &BigWinEffect::updateFade},
            {.onComplete = {this, &BigWinEffect::fadeInFinished}});
    }
}

Routine BigWinEffect::playIntroAnims()
{
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(introAnims));
    didFinishIntro = true;
    if (!skipHideGame && SlotBaseGame::instance())
        SlotBaseGame::instance()->hideGame(sceneObject());
}

Routine BigWinEffect::playOutroAnims()
{
    const Shared<RuxoCoroutine> steps =
        StartCoroutine(AnimationListController::playListOfAnimationInformation(outroAnims));
    // The steps are over in the frame that their animations have played through: the list's own routine goes on for a
    // few frames of its waits after that, which a slow window makes long. The outro takes the effect's dim away as it
    // goes, and the side panels, which lie outside the effect and out of reach of its animations, would stand over the
    // machine's sides for those frames, as would the shade on the tags beside the reels: both go with the dim.
    OutroWatch outro(outroAnims);
    while (!steps->isFinished() && !outro.hasPlayedThrough())
        co_yield nextFrame;
    shadeSideInfo(0);
    onOutroComplete();
}

void BigWinEffect::fadeInFinished()
{
    setAnimatorsEnabled(true);
    didFinishIntro = true;
    if (!skipHideGame && SlotBaseGame::instance())
        SlotBaseGame::instance()->hideGame(sceneObject());
}

void BigWinEffect::setAnimatorsEnabled(bool isEnabled)
{
    for (const Ref<Animator>& animator : animators)
        animator->setEnabled(isEnabled);
}

void BigWinEffect::updateFade(float value)
{
    shadeSideInfo(value);
    if (wings)
        CommonSceneObject::alphaSceneObject(wings, value);
    CommonSceneObject::alphaSceneObject(sceneObject(), value, fadingObjectsToIgnoreList);
    if (amountLabel)
        amountLabel->setAlpha(value);
    if (amountTMPro)
        amountTMPro->setAlpha(value);
}

void BigWinEffect::onDestroy()
{
    // A big win cut short, as by leaving the machine, must not leave the tags shaded.
    shadeSideInfo(0);
    RuxoCoroutineBehaviour::onDestroy();
}

void BigWinEffect::onOutroComplete()
{
    destroy(wings);
    isAnimating = false;
    bigWinEndCallback(payout);
}

} // namespace casino
