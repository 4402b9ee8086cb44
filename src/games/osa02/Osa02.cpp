/*
 * Turns the start of a bonus into a timed scene change. goIntoBonus starts enterBonus, which fades
 * the symbols and the top overlay, shows the coming bonus's scenery, slides the background, and
 * only then calls the base class to start the bonus. Two flags steer its waits: isSlideComplete,
 * set by the tween's end, and hasBonusEnded, set when the bonus finishes. Once a bonus game exists
 * or the bonus is already over, restoreBehindBonus puts the usual look back at once.
 */
#include "games/osa02/Osa02.h"

#include "bonus/ChallengeGame.h"
#include "core/scene/Layers.h"
#include "lobby/overlay/Overlay.h"
#include "media/audio/Audio.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/FreeSpinGame.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(Osa02, SlotBaseGame);

namespace {

constexpr float musicFadeOut = 2.0f;

using Wings = ReelGameBackground::WingTypeOverrideEnum;

/// Starts a fade of every reel symbol that has an animator, on the app's routine host, without waiting for it.
void fadeAllSymbols(const Ref<ReelGame>& game, bool isFadingOut, float seconds)
{
    for (const Shared<SlotReel>& reel : game->engine->getReelArray()) {
        for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
            if (const Ref<SymbolAnimator> animator = symbol->animator()) {
                RoutineRunner::instance()->StartCoroutine(
                    isFadingOut ? animator->fadeSymbolOutOverTime(seconds) : animator->fadeSymbolInOverTime(seconds));
            }
        }
    }
}

} // namespace

void Osa02::describe(Description<Osa02>& type)
{
    type.field("symbolCamera", &Osa02::symbolCamera)
        .field("backgrounds", &Osa02::backgrounds)
        .field("challengeSceneObjects", &Osa02::challengeSceneObjects)
        .field("freespinObjects", &Osa02::freespinObjects)
        .field("backgroundScript", &Osa02::backgroundScript);
}

void Osa02::goIntoBonus()
{
    // On the app's host, so that it is not stopped with the base game's own routines as the bonus starts.
    RoutineRunner::instance()->StartCoroutine(enterBonus());
}

void Osa02::doSpecialOnBonusGameEnd()
{
    // Set before the base class runs, and polled by enterBonus so that its wait for a bonus game
    // can end without one.
    hasBonusEnded = true;
    SlotBaseGame::doSpecialOnBonusGameEnd();
}

// Scales the slide time by the wings' height over the screen's: a height of 200 on a screen of
// 1000 gives 2.5 * 0.2 = 0.5 seconds. Without a panel or its wings, the full 2.5 seconds are used.
float Osa02::spinPanelSlideTime()
{
    const Held<SpinPanel> panel = SpinPanel::instance();
    if (!panel || !panel->wingsBackground())
        return TRANSITION_SLIDE_TIME;
    return TRANSITION_SLIDE_TIME * panel->wingsBackground()->localScale().y / WidgetExt::effectiveScreenHeight();
}

Routine Osa02::enterBonus()
{
    const Held<SpinPanel> panel = SpinPanel::instance();
    if (panel)
        panel->showSideInfo(false);
    // Anything but a bonus goes straight to the base class, with no fade or slide.
    if (!outcome->isBonus()) {
        SlotBaseGame::goIntoBonus();
        co_return;
    }

    // Cleared before the bonus can start; a true left from an earlier bonus would end the wait
    // below at once.
    hasBonusEnded = false;
    fadeAllSymbols(this, true, TIME_FADE_OUT_SYMBOLS);
    // Runs alongside the overlay's fade, which is the only one of these fades that is waited for.
    if (backgroundScript)
        StartCoroutine(backgroundScript->tweenWingsTo(Wings::Freespins, TIME_FADE_OUT_OVERLAY, Ease::Linear));
    if (const Held<Overlay> overlay = Overlay::instance())
        co_yield StartCoroutine(overlay->fadeOut(TIME_FADE_OUT_OVERLAY));

    // A challenge is checked first. If its scenery is not set, the free-spin test still gets its
    // turn, and with neither the transition goes on without scenery.
    if (outcome->isChallenge && challengeSceneObjects) {
        Audio::play(CHALLENGE_SOUND);
        challengeSceneObjects->setActive(true);
    } else if (outcome->isGifting && freespinObjects) {
        Audio::switchMusicKeyImmediate(FREESPIN_MUSIC, musicFadeOut);
        freespinObjects->setActive(true);
    }
    if (symbolCamera)
        symbolCamera->setActive(false);
    co_yield RuxoWaitForSeconds(POST_FADE_WAIT_TIME);

    // Without a background there is nothing to slide, and so nothing to wait for.
    if (backgrounds) {
        // Reset before the tween starts, since the loop below would otherwise pass at once on the
        // last slide's result.
        isSlideComplete = false;
        Tween::value(sceneObject(), 0.0f, 1.0f, {this, &Osa02::slideBackgrounds},
            {.time = TRANSITION_SLIDE_TIME, .onComplete = {this, &Osa02::onBackgroundSlideComplete}});
        if (panel) {
            const float slideTime = spinPanelSlideTime();
            // The panel and the wings share one duration and are not waited for; only the
            // background's slide holds the bonus back.
            StartCoroutine(panel->slideSpinPanelOut(
                SpinPanel::Type::NORMAL, SpinPanel::SpinPanelSlideOutDirEnum::Down, slideTime, false));
            if (backgroundScript)
                StartCoroutine(backgroundScript->tweenWingsTo(Wings::Fullscreen, slideTime, Ease::Linear));
        }
        while (!isSlideComplete)
            co_yield nextFrame;
    }

    SlotBaseGame::goIntoBonus();
    // A bonus that opens no game of its own, such as plain credits, is over before any appears.
    while (!FreeSpinGame::instance() && !ChallengeGame::instance() && !hasBonusEnded)
        co_yield nextFrame;
    co_yield nextFrame;
    restoreBehindBonus();
}

// Undoes the transition without any animation: the symbols fade in over 0 seconds, and the wings,
// overlay, background and panel are set directly. Each piece of scenery is optional.
void Osa02::restoreBehindBonus()
{
    fadeAllSymbols(this, false, 0);
    if (backgroundScript)
        backgroundScript->setWingsTo(Wings::Basegame, Layers::ID_SLOT_FRAME);
    else
        logError("Didn't find the reelbackground.");
    if (const Held<Overlay> overlay = Overlay::instance())
        overlay->fadeInNow();
    if (challengeSceneObjects)
        challengeSceneObjects->setActive(false);
    if (freespinObjects)
        freespinObjects->setActive(false);
    slideBackgrounds(0);
    if (symbolCamera)
        symbolCamera->setActive(true);
    if (const Held<SpinPanel> panel = SpinPanel::instance())
        panel->restoreSpinPanelPosition(SpinPanel::Type::NORMAL);
}

// Maps 0 to 1 onto the start and end heights: 0 gives 0, 0.5 gives -0.65 and 1 gives -1.3, with x
// and z kept. The tween, its end handler and the restore all move the background through here.
void Osa02::slideBackgrounds(float slideAmount)
{
    if (!backgrounds)
        return;
    const Vec3 position = backgrounds->transform()->localPosition();
    backgrounds->transform()->setLocalPosition(
        {position.x, BACKGROUNDS_START_POS + (BACKGROUNDS_END_POS - BACKGROUNDS_START_POS) * slideAmount, position.z});
}

void Osa02::onBackgroundSlideComplete()
{
    isSlideComplete = true;
    // Puts the background exactly at its end height, whatever value the tween's last step had.
    slideBackgrounds(1);
}

} // namespace casino
