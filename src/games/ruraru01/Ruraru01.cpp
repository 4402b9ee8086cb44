/*
 * Holds the cascade for a bonus and picks it up again afterwards. animateAllBonusSymbols clears
 * canResumeTumbling, shows the bonus symbols and runs the transition, which fades the interface,
 * hides the reels and creates the bonus last. When the bonus ends, restoreBaseGame puts back what
 * the transition hid and only then allows tumbling again. The Overlay and SpinPanel may each be
 * absent, so they are checked one by one.
 */
#include "games/ruraru01/Ruraru01.h"

#include "core/animation/CommonAnimation.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/cascade/BonusScreenSlides.h"

namespace casino {

REGISTER_COMPONENT(Ruraru01, HeldTumbleSlotBaseGame);

void Ruraru01::describe(Description<Ruraru01>& type)
{
    type.field("gearAnimator", &Ruraru01::gearAnimator)
        .field("portalTransitionAnimator", &Ruraru01::portalTransitionAnimator)
        .field("reelGos", &Ruraru01::reelGos)
        .field("backgroundSlider", &Ruraru01::backgroundSlider)
        .field("FADE_TIME", &Ruraru01::FADE_TIME)
        .field("WAIT_BEFORE_BONUS_OUTCOME_ANIMS", &Ruraru01::WAIT_BEFORE_BONUS_OUTCOME_ANIMS);
}

void Ruraru01::reelsStoppedCallback()
{
    // The bonus is made only once the portal has opened.
    unflattenStoppedSymbols();
    StartCoroutine(plopSymbols(false));
}

Routine Ruraru01::animateAllBonusSymbols()
{
    // Cleared before the first wait, so the cascade cannot resume during the bonus animations.
    canResumeTumbling = false;
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_BONUS_OUTCOME_ANIMS);
    BonusScreenSlides::animateBonusSymbols(visibleSymbolClone);
    co_yield RuxoWaitForSeconds(ANIMATION_WAIT_TIME);
    co_yield StartCoroutine(playBonusGameTransition({}));
}

Routine Ruraru01::playBonusGameTransition(std::string)
{
    co_yield StartCoroutine(fadeOutUIPanels());
    if (gearAnimator)
        gearAnimator->play(START_GEAR_ANIM_NAME);
    activateReels(false);
    // Without a portal animator the music stays as it is, and the bonus follows as soon as the
    // reels are hidden.
    if (portalTransitionAnimator) {
        Audio::switchMusicKeyImmediate(Audio::soundMap(PORTAL_TRANSITION_MUSIC_KEY), MUSIC_FADE_OUT);
        co_yield StartCoroutine(
            CommonAnimation::playAnimAndWait(portalTransitionAnimator, PORTAL_TRANSITION_ANIM_NAME));
    }
    if (outcome->isBonus())
        createBonus();
}

Routine Ruraru01::fadeOutUIPanels()
{
    const Held<Overlay> overlay = Overlay::instance();
    const Held<SpinPanel> panel = SpinPanel::instance();
    // Both fades are started without waiting and run side by side, so the single wait below covers
    // them: 0.5 seconds by default, not 1. The panels are hidden only after it, or the fade would
    // not be seen.
    if (overlay)
        overlay->StartCoroutine(overlay->fadeOut(FADE_TIME));
    if (panel)
        panel->StartCoroutine(panel->fadeOut(FADE_TIME));
    co_yield RuxoWaitForSeconds(FADE_TIME);
    if (overlay && overlay->top)
        overlay->top->show(false);
    if (panel)
        panel->hidePanels();
}

void Ruraru01::activateReels(bool isActive)
{
    for (const Ref<SceneObject>& reel : reelGos) {
        if (reel)
            reel->setActive(isActive);
    }
    // The symbol clones are switched along with the reel objects, so that they do not stay on
    // screen when the reels go.
    BonusScreenSlides::setSymbolsActive(visibleSymbolClone, isActive);
}

// Cannot wait, so it hands over to a coroutine. The base class's own ending is called from there,
// once the interface and reels are back.
void Ruraru01::doSpecialOnBonusGameEnd()
{
    StartCoroutine(restoreBaseGame());
}

Routine Ruraru01::restoreBaseGame()
{
    if (backgroundSlider)
        backgroundSlider->transform()->setLocalPosition(Vec3::zero());
    restoreUIPanelsAlpha();
    activateReels(true);
    HeldTumbleSlotBaseGame::doSpecialOnBonusGameEnd();
    co_yield nextFrame;
    // Raised before showNonBonusOutcomes, so that the outcomes which follow the bonus find the
    // cascade free to go on.
    canResumeTumbling = true;
    showNonBonusOutcomes();
    co_yield nextFrame;
}

// Reverses both halves of fadeOutUIPanels, the hiding and the fading. Showing the panels alone
// would leave them at the faded alpha.
void Ruraru01::restoreUIPanelsAlpha()
{
    const Held<Overlay> overlay = Overlay::instance();
    const Held<SpinPanel> panel = SpinPanel::instance();
    if (overlay && overlay->top)
        overlay->top->show(true);
    if (panel)
        panel->showPanel(SpinPanel::Type::NORMAL);
    if (overlay)
        overlay->fadeInNow();
    if (panel)
        panel->restoreAlpha();
}

void Ruraru01::slideOutUIPanels()
{
    if (const Held<SpinPanel> panel = SpinPanel::instance())
        panel->showFeatureUI(false);
    // Started without waiting, so the top bar and the spin panel leave together.
    StartCoroutine(BonusScreenSlides::slideTopBarOut());
    BonusScreenSlides::slideSpinPanelOut(*this);
}

// The counterpart of slideOutUIPanels: the positions are restored first, then the feature
// interface is shown again.
void Ruraru01::restoreUIPanelPositions()
{
    BonusScreenSlides::restorePanelPositions();
    if (const Held<SpinPanel> panel = SpinPanel::instance())
        panel->showFeatureUI(true);
}

} // namespace casino
