#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "ui/animation/AnimationListController.h"

namespace platform {
class Animator;
class Label;
class Particles;
class RichText;
} // namespace platform

namespace casino {

/// Takes over the screen while a big win rolls up.
class BigWinEffect : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<BigWinEffect>& type);

    using BigWinDelegate = Delegate<void(int64_t payout)>;

    void setAmount(int64_t value);

    /// The base game starts this when the roll-up has ended.
    virtual Routine endBigWin();

    bool isAnimating = false;
    BigWinDelegate bigWinEndCallback;
    int64_t payout = 0;

protected:
    void onCreate() override { setupBigWin(); }
    void onDestroy() override;

    virtual void rollupComplete();

private:
    void setupBigWin();
    Routine playIntroAnims();
    Routine playOutroAnims();
    void fadeInFinished();
    void setAnimatorsEnabled(bool isEnabled);
    void updateFade(float value);
    void onOutroComplete();

    Ref<Label> amountLabel;
    Ref<RichText> amountTMPro;
    Ref<SceneObject> wingsTemplate;
    /// The side panels' colour as a template gives it; the effect draws the panels as their own template has them.
    Color wingsColor = Color::white();
    bool skipHideGame = false;
    bool skipFadeIn = false;
    AnimationListController::AnimationInformationList introAnims;
    AnimationListController::AnimationInformationList outroAnims;
    List<Ref<SceneObject>> fadingObjectsToIgnore;

    List<Ref<Particles>> _particleSystems;
    Ref<SceneObject> wings;
    /// The template's list is moved here at set-up, so that the fades always read one list.
    List<Ref<SceneObject>> fadingObjectsToIgnoreList;
    List<Ref<Animator>> animators;
    bool didFinishIntro = false;
};

} // namespace casino
