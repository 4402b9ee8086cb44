/*
 * Stages the way into a bonus and back. doBonusEntry() fades the symbols out, then slides the game
 * scenery, the free-spin background and the top overlay together, and returns when the slide is
 * done. restoreAfterBonusEntry() waits until a free-spin game exists or the bonus has ended, and
 * then puts everything back in place. Two flags link the steps: isTransitionComplete is set by the
 * tween's last callback, and hasBonusEnded by the routine that ends the bonus.
 */
#include "games/osa01/Osa01.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGameWings.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/FreeSpinGame.h"

namespace casino {

REGISTER_COMPONENT(Osa01, SlotBaseGame);

namespace {

constexpr float SYMBOL_FADE_TIME = 1;
// The background starts at -22.3 and ends at 0, so it travels 22.3.
constexpr float FREE_SPIN_BKG_TRAVEL = -Osa01::FREE_SPIN_BKG_START_X_POS;

void placeAtX(const Ref<SceneObject>& object, float x, float y, float z)
{
    if (object)
        object->transform()->setLocalPosition({x, y, z});
}

void placeAtX(const Ref<SceneObject>& object, float x)
{
    if (!object)
        return;
    const Vec3 position = object->transform()->localPosition();
    placeAtX(object, x, position.y, position.z);
}

/// Every symbol of every reel that has something to fade.
template <typename Visit>
void forEachAnimator(const Ref<ReelGame>& game, Visit visit)
{
    for (const Shared<SlotReel>& reel : game->engine->getReelArray()) {
        for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
            if (const Ref<SymbolAnimator> animator = symbol->getAnimator())
                visit(animator);
        }
    }
}

} // namespace

void Osa01::describe(Description<Osa01>& type)
{
    describeFeatureScene(type);
    type.field("gameBackground", &Osa01::gameBackground)
        .field("gameFrame", &Osa01::gameFrame)
        .field("freeSpinBackground", &Osa01::freeSpinBackground);
}

void Osa01::onCreate()
{
    SlotBaseGame::onCreate();
    if (monkey)
        monkey->setActive(false);
}

void Osa01::switchBackToNormalBkgMusic()
{
    playLoopedMusic(Audio::soundMap(BACKGROUND_MUSIC_SOUND_KEY));
}

Routine Osa01::doBonusEntry()
{
    co_yield StartCoroutine(doFreeSpinsTransition());
}

Routine Osa01::doFreeSpinsTransition()
{
    // Cleared on each entry; a value left from the last bonus would let restoreAfterBonusEntry()
    // run at once.
    hasBonusEnded = false;
    forEachAnimator(this, [this](const Ref<SymbolAnimator>& animator) {
        StartCoroutine(animator->fadeSymbolOutOverTime(SYMBOL_FADE_TIME));
    });
    // The fades run side by side and are not awaited, so this wait matches their length.
    co_yield RuxoWaitForSeconds(SYMBOL_FADE_TIME);

    // Cleared before the tween starts, as the tween's completion is what sets it.
    isTransitionComplete = false;
    Tween::value(sceneObject(), 0.0f, 1.0f, {this, &Osa01::slideBackgrounds},
        {.time = TRANSITION_SLIDE_TIME, .onComplete = {this, &Osa01::onBackgroundSlideComplete}});
    if (const Held<BonusGameManager> manager = BonusGameManager::instance(); manager && manager->wings)
        manager->wings->forceShowNormalWings(true);
    if (const Held<Overlay> overlay = Overlay::instance(); overlay && overlay->top)
        co_yield StartCoroutine(overlay->top->slideOut(OverlayTop::SlideOutDir::Right, TRANSITION_SLIDE_TIME, false));
    // Needed when there is no overlay to wait for, or when its slide ends before the tween does.
    while (!isTransitionComplete)
        co_yield nextFrame;
}

void Osa01::slideBackgrounds(float slideAmount)
{
    // Without a game background the free-spin background does not slide either; it jumps to its
    // end position on completion.
    if (!gameBackground)
        return;
    const Vec3 base = gameBackground->transform()->localPosition();
    // The amount serves directly as the x position, since the start is 0 and the finish is 1. The
    // frame also takes on the background's y and z.
    placeAtX(gameBackground, slideAmount, base.y, base.z);
    placeAtX(gameFrame, slideAmount, base.y, base.z);
    // At 0.5 this gives 0.5 * 22.3 - 22.3 = -11.15, halfway in; at 1 it gives 0.
    placeAtX(freeSpinBackground, slideAmount * FREE_SPIN_BKG_TRAVEL + FREE_SPIN_BKG_START_X_POS);
}

void Osa01::onBackgroundSlideComplete()
{
    if (gameBackground) {
        const Vec3 base = gameBackground->transform()->localPosition();
        placeAtX(gameBackground, BACKGROUND_TRANS_FINISH_X_POS, base.y, base.z);
        placeAtX(gameFrame, BACKGROUND_TRANS_FINISH_X_POS, base.y, base.z);
    }
    // Sets the exact end position, whatever the last tween step gave, before the waiting routine
    // is released.
    placeAtX(freeSpinBackground, FREE_SPIN_BKG_END_X_POS);
    isTransitionComplete = true;
}

Routine Osa01::restoreAfterBonusEntry()
{
    // Free spins put the scenery back behind themselves. A bonus of another kind makes no free-spin game, so the
    // scenery comes back when that bonus is over instead of the game waiting for ever.
    while (!FreeSpinGame::instance() && !hasBonusEnded)
        co_yield nextFrame;

    forEachAnimator(this, [](const Ref<SymbolAnimator>& animator) {
        // Started on the shared runner rather than on this game, so the fades do not hang on this
        // object's own routines. A time of 0 asks for no gradual fade.
        RoutineRunner::instance()->StartCoroutine(animator->fadeSymbolInOverTime(0));
    });
    if (gameBackground) {
        const Vec3 base = gameBackground->transform()->localPosition();
        placeAtX(gameBackground, BACKGROUND_TRANS_START_X_POS, base.y, base.z);
        placeAtX(gameFrame, BACKGROUND_TRANS_START_X_POS, base.y, base.z);
    }
    placeAtX(freeSpinBackground, FREE_SPIN_BKG_START_X_POS);
    if (const Held<Overlay> overlay = Overlay::instance(); overlay && overlay->top)
        overlay->top->restorePosition();
    if (const Held<BonusGameManager> manager = BonusGameManager::instance(); manager && manager->wings)
        manager->wings->hide();
}

Routine Osa01::onBonusGameEndedCorroutine()
{
    // Set before the base routine runs, so a waiting restoreAfterBonusEntry() need not wait for
    // that routine to finish.
    hasBonusEnded = true;
    co_yield StartCoroutine(SlotBaseGame::onBonusGameEndedCorroutine());
}

} // namespace casino
