/*
 * Implements sticky respins once for both base games and free spins, as a template over the game
 * class. When the reels stop, a feature reel set filled with one symbol plays the voice and banner
 * before the base handling goes on. During respins, symbols are locked by pooled overlays on the
 * reels, each with an optional backing plate and a reusable sheen. Before each respin the message
 * is updated and, after a new lock, the feature symbol is animated. The derived classes supply
 * symbols, sounds and the end of the feature through virtual hooks.
 */
#include "slots/games/variants/StickyRespinGame.h"

#include "bonus/BonusSpinPanel.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/base/Strings.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

namespace {

constexpr float introVoiceDelay = 2.5f;
// Added to the queue a symbol already has, so it draws after its neighbours.
constexpr int renderQueueRaise = 100;
constexpr float respinMusicFadeout = 2;
// Also the key by which the plate is found again: layHeldCell() uses it to avoid a second plate,
// preReleaseStickySymbolAnimator() to remove the one there.
constexpr const char* heldCellName = "Held Cell";
/// Behind the locked symbol, and still in front of the strip.
constexpr float heldCellDepth = 1.0f;

} // namespace

// Takes the respins left after the one about to start, so 0 means that this is the last. Zero and
// one have texts of their own; 2 goes into the general text as a number.
template <typename Game>
std::string StickyRespinGame<Game>::respinMessage(int respinsLeft)
{
    if (respinsLeft == 0)
        return Localize::text("last_spin");
    if (respinsLeft == 1)
        return Localize::text("1_spin_remaining");
    return Localize::text("{0}_spins_remaining", respinsLeft);
}

template <typename Game>
void StickyRespinGame<Game>::reelsStoppedCallback()
{
    // The outer coroutine runs on the shared runner and not on this game; the banner inside it is
    // started on the game itself.
    RoutineRunner::instance()->StartCoroutine(reelsStoppedCoroutine());
}

template <typename Game>
Routine StickyRespinGame<Game>::reelsStoppedCoroutine()
{
    if (triggeredFeature()) {
        playIntroVoice(introVoiceDelay);
        if (const Ref<SymbolAnimator> animator = featureSymbol()->getAnimator())
            animator->addRenderQueue(renderQueueRaise);
        co_yield this->StartCoroutine(playFeatureTextAnimation(featureText, featureAnimator));
    }
    // Reached with or without the feature; when it triggers, the base handling waits for the
    // banner to finish.
    Game::reelsStoppedCallback();
}

// The first symbol of the first feature reel stands for the whole feature, so featureReels must
// name at least one reel, and that reel must show a symbol.
template <typename Game>
Shared<SlotSymbol> StickyRespinGame<Game>::featureSymbol()
{
    return symbolsOfFeatureReel(featureReels[0])[0];
}

// True only if every visible symbol on all the feature reels has the same short name. Two reels
// full of "M1" trigger it; a single "M2" among them does not.
template <typename Game>
bool StickyRespinGame<Game>::triggeredFeature()
{
    const std::string featureName = featureSymbol()->shortName();
    for (const int reelIndex : featureReels) {
        for (const Shared<SlotSymbol>& symbol : symbolsOfFeatureReel(reelIndex)) {
            if (symbol->shortName() != featureName)
                return false;
        }
    }
    return true;
}

// The text is shown in any case, but without an animator the lock sound, the respin music and the
// start sound are left out too.
template <typename Game>
Routine StickyRespinGame<Game>::playFeatureTextAnimation(Ref<Label> label, Ref<Animator> animator)
{
    showFeatureText(label);
    if (!animator)
        co_return;

    playBannerLockSound();
    Audio::switchMusicKeyImmediate(Audio::soundMap(RESPIN_BG_MUSIC), respinMusicFadeout);
    if (RESPIN_FEATURE_TEXT_DELAY > 0)
        co_yield RuxoWaitForSeconds(RESPIN_FEATURE_TEXT_DELAY);

    playStartSound();
    co_yield this->StartCoroutine(playBannerState(animator, RESPIN_BANNER_ANIM_NAME));
}

template <typename Game>
void StickyRespinGame<Game>::playBannerLockSound()
{
    Audio::play(Audio::soundMap(BIG_RESPIN_SYMBOL_LOCK));
}

// Plays a state and waits for it to end. The first loop is needed because the animator may enter
// the state some frames after play(), and the second would otherwise end at once. The state must
// lead on to another, since the wait lasts as long as it is current. Both loops also end if the
// animator is destroyed.
template <typename Game>
Routine StickyRespinGame<Game>::playBannerState(Ref<Animator> animator, std::string state)
{
    if (!animator)
        co_return;
    animator->play(state);
    while (animator && !animator->isInState(state))
        co_yield nullptr;
    while (animator && animator->isInState(state))
        co_yield nullptr;
}

template <typename Game>
void StickyRespinGame<Game>::showRespinsAwarded(const Ref<Label>& label)
{
    // Read before the first respin has been taken off, so it is the full number awarded.
    const int count = this->_reevaluationSpinsRemaining;
    const std::string text =
        isFeatureTextNumberOnly ? std::to_string(count) : Localize::text("{0}_locking_respins_awarded", count);
    if (label)
        label->setText(text);
    if (featureWrapperText)
        featureWrapperText->setText(text);
}

// Picks the voice by the position of the first entry contained in the symbol's name, counted from
// 1: a match on the second entry puts "2" between prefix and postfix. An entry "M1" also matches
// "M10", so the order of the list matters. With no match the key has no number.
template <typename Game>
std::string StickyRespinGame<Game>::symbolToRespinIntroVO()
{
    const std::string symbolName = featureSymbol()->shortName();
    for (int index = 0; index < respinVoSymbols.count(); ++index) {
        if (containsText(symbolName, respinVoSymbols[index]))
            return RESPIN_INIT_VO_PREFIX + std::to_string(index + 1) + RESPIN_INIT_VO_POSTFIX;
    }
    return RESPIN_INIT_VO_PREFIX + RESPIN_INIT_VO_POSTFIX;
}

template <typename Game>
void StickyRespinGame<Game>::playChosenIntroVoice(float delay)
{
    const std::string voice = respinVoSymbols.empty() ? RESPIN_INIT_VO : symbolToRespinIntroVO();
    Audio::playSoundMapOrSoundKeyWithDelay(voice, delay);
}

template <typename Game>
Routine StickyRespinGame<Game>::changeSymbolToSticky(Shared<SlotSymbol> symbol, std::string stickySymbolName, int row)
{
    // Makes startNextReevaluationSpinEumerator() animate the feature symbol and wait before the
    // next respin. It is set even when the pool has no overlay to give.
    hadStickySymbol = true;
    if (const Ref<SymbolAnimator> overlay = this->getSymbolInstance(stickySymbolName)) {
        placeStickyOverlay(overlay, symbol, row);
        overlay->sceneObject()->setName("sticky_" + stickySymbolName);
        overlay->playOutcome(symbol);
        this->addStickySymbolAnimator(overlay);
        if (sheenTemplate)
            this->StartCoroutine(playSheen(overlay->sceneObject()));
    }
    co_yield nullptr;
}

// Unlike changeSymbolToSticky(), this changes the symbol on the strip as well as covering it,
// plays no outcome animation on the overlay and does not set hadStickySymbol, so it adds no wait
// before the next respin.
template <typename Game>
Routine StickyRespinGame<Game>::lockMutatedSymbol(Shared<SlotSymbol> symbol, std::string stickySymbolName, int row)
{
    // A symbol that already has the sticky name is left as it is.
    if (symbol->serverName() != stickySymbolName)
        symbol->mutateTo(stickySymbolName, {}, true, false, false);

    if (const Ref<SymbolAnimator> overlay = this->getSymbolInstance(stickySymbolName, -1, false)) {
        const int reelIndex = symbol->reel->reelID - 1;
        if (const Ref<SceneObject> reelObject = symbol->reel->getReelSceneObject())
            overlay->transform()->setParent(reelObject->transform());
        overlay->setScaling(Vec3::one());
        // Rows count from 0 here: with a spacing of 1.5, row 2 lies at a height of 3.
        overlay->setPositioning({0, row * this->getSymbolVerticalSpacingAt(reelIndex, 0), 0});
        layHeldCell(overlay);
        CommonSceneObject::setLayerRecursively(overlay->sceneObject(), Layers::ID_SLOT_REELS_OVERLAY, -1);
        overlay->addRenderQueue(renderQueueRaise);
        overlay->sceneObject()->setName("sticky_" + stickySymbolName);
        this->addStickySymbolAnimator(overlay);
        if (sheenTemplate)
            this->StartCoroutine(playSheen(overlay->sceneObject()));
    }
    co_yield nullptr;
}

template <typename Game>
void StickyRespinGame<Game>::placeStickyOverlay(
    const Ref<SymbolAnimator>& overlay, const Shared<SlotSymbol>& symbol, int row)
{
    // reelID counts from 1, while the reel roots and spacings are indexed from 0.
    const int reelIndex = symbol->reel->reelID - 1;
    overlay->transform()->setParent(this->getReelRootsAt(reelIndex)->transform());
    overlay->setScaling(Vec3::one());
    overlay->setPositioning({0, row * this->getSymbolVerticalSpacingAt(reelIndex), 0});
    // Laid before the layer is set, so that the recursive call takes the plate along with the
    // overlay.
    layHeldCell(overlay);
    CommonSceneObject::setLayerRecursively(overlay->sceneObject(), Layers::ID_SLOT_REELS_OVERLAY);
    overlay->addRenderQueue(renderQueueRaise);
    overlay->transform()->setLocalScale(Vec3::one());
}

template <typename Game>
void StickyRespinGame<Game>::layHeldCell(const Ref<SymbolAnimator>& overlay)
{
    // Does nothing for a machine without a plate, or for an overlay that already carries one.
    if (!heldCellTemplate || overlay->transform()->find(heldCellName))
        return;
    const Ref<SceneObject> plate = instantiate(heldCellTemplate);
    plate->setName(heldCellName);
    plate->transform()->setParent(overlay->transform(), Keep::Local);
    plate->transform()->setLocalPosition({0, 0, heldCellDepth});
    // Lets the template itself stay inactive in the scene.
    plate->setActive(true);
}

template <typename Game>
void StickyRespinGame<Game>::preReleaseStickySymbolAnimator(const Ref<SymbolAnimator>& animator)
{
    // The overlay goes back to the pool as an ordinary symbol, with no plate of its own.
    if (const Ref<Transform> plate = animator->transform()->find(heldCellName))
        destroy(plate->sceneObject());
    // Undoes the overlay layer set when the symbol was locked; otherwise the pooled symbol would
    // next appear above the reels.
    CommonSceneObject::setLayerRecursively(animator->sceneObject(), Layers::ID_SLOT_REELS);
}

// Reuses the sheen that became idle last, dropping entries whose object is gone, and makes a new
// one from the template when none is left.
template <typename Game>
Ref<SceneObject> StickyRespinGame<Game>::takeSheen()
{
    // An idle sheen stays under the symbol that it last shone on, and the pool may have destroyed that since.
    while (!availableSheens.empty()) {
        const Ref<SceneObject> sheen = availableSheens.back();
        availableSheens.pop_back();
        if (sheen)
            return sheen;
    }
    return instantiate(sheenTemplate);
}

// Shines on one locked symbol for TIME_PLAY_SHEEN seconds. A sheen in use is out of the idle list,
// so symbols locked at the same time each get their own.
template <typename Game>
Routine StickyRespinGame<Game>::playSheen(Ref<SceneObject> parent)
{
    if (sheenPlaysLockSound() && Audio::canSoundBeMapped(SMALL_RESPIN_SYMBOL_LOCK))
        Audio::play(Audio::soundMap(SMALL_RESPIN_SYMBOL_LOCK));

    const Ref<SceneObject> sheen = takeSheen();
    // Inactive children are included because an idle sheen was switched off before it went into
    // the list.
    for (const Ref<Animator>& animator : sheen->componentsInChildren<Animator>(Include::Inactive))
        animator->speed = 1;
    CommonSceneObject::setLayerRecursively(sheen, sheenTemplate->layer());
    sheen->setActive(true);
    sheen->transform()->setParent(parent->transform());
    sheen->transform()->setLocalPosition({});

    co_yield RuxoWaitForSeconds(TIME_PLAY_SHEEN);
    // The sheen hangs under the symbol and may be destroyed with it during the wait; only a
    // surviving one goes back to the list.
    if (sheen) {
        sheen->setActive(false);
        availableSheens.push_back(sheen);
    }
}

template <typename Game>
void StickyRespinGame<Game>::startNextReevaluationSpin()
{
    this->StartCoroutine(startNextReevaluationSpinEumerator());
}

template <typename Game>
Routine StickyRespinGame<Game>::startNextReevaluationSpinEumerator()
{
    // The respin about to start has not been taken off yet. With 3 remaining the message says 2;
    // with 1 remaining it gets 0 and announces the last spin.
    showRespinMessage(respinMessage(this->_reevaluationSpinsRemaining - 1));
    if (hadStickySymbol) {
        // Runs alongside the wait, which has the same length, so the respin starts as the
        // animation's time is up.
        this->StartCoroutine(playLargeBonusAnimator());
        co_yield RuxoWaitForSeconds(OUTCOME_ANIMATION_DELAY);
        // Cleared so that a respin that locks nothing new is followed by the next without this
        // pause.
        hadStickySymbol = false;
    }
    Game::startNextReevaluationSpin();
    co_yield nullptr;
}

template <typename Game>
void StickyRespinGame<Game>::showRespinMessage(const std::string& message)
{
    // The bonus panel is used only while a free spin game exists; otherwise the message goes to
    // the spin panel, and with neither it is dropped.
    if (BonusSpinPanel::instance() && FreeSpinGame::instance())
        BonusSpinPanel::instance()->messageLabel->setText(message);
    else if (const auto panel = SpinPanel::instance())
        panel->setMessageText(message);
}

template <typename Game>
Routine StickyRespinGame<Game>::playLargeBonusAnimator()
{
    featureSymbol()->animateOutcome();
    co_yield RuxoWaitForSeconds(OUTCOME_ANIMATION_DELAY);
}

template <typename Game>
Routine StickyRespinGame<Game>::handleReevaluationReelStop()
{
    // Handling the stop may start the next respin, which takes itself off the count.
    const bool wasLastRespin = !this->hasReevaluationSpinsRemaining();
    co_yield this->StartCoroutine(Game::handleReevaluationReelStop());
    // Called after the base has finished with the stop, so the music and titles do not change back
    // while the last respin is still being handled.
    if (wasLastRespin)
        onRespinsEnded();
}

// The member definitions are in this source file, so each game class the template is used with
// needs its instantiation here, or its users will not link.
template class StickyRespinGame<SlotBaseGame>;
template class StickyRespinGame<FreeSpinGame>;

} // namespace casino
