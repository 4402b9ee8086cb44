/*
 * Runs a respin feature that collects one major symbol, counts it after every respin and pays by
 * that count. The after-paylines hook starts it: the surroundings fade, the major is announced,
 * the reels slide down and the paytable comes in. Each respin then rolls the counter from
 * lastCount to the new count, and the last one rolls up lastWin and sets needsToCleanUp. The next
 * after-paylines call sees that flag and runs cleanUp(), which undoes the start's changes.
 * Meanwhile firstSCReveal and firstHammer decide how a reveal is placed and whether it sounds.
 */
#include "slots/modules/sticky/AlignedReelsStickyRespinsModule.h"

#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/audio/PlaylistInfo.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/render/Particles.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "slots/data/PayTable.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/SlotUtils.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/ReelGame.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(AlignedReelsStickyRespinsModule, StickyAmassingRespinsModule);

namespace {

// Shared by the switch to the respin music and the switch back to the idle loop.
constexpr float MUSIC_FADE_OUT = 2.0f;
/// The count's rollup is stretched by a step for every three respins still to come.
constexpr int64_t RESPINS_PER_STRETCH = 3;

/// An empty key plays nothing.
void playKey(const std::string& key, float delay = 0)
{
    if (!key.empty())
        Audio::play(key, 1, 0, delay);
}

} // namespace

void AlignedReelsStickyRespinsModule::describe(Description<AlignedReelsStickyRespinsModule>& type)
{
    using Module = AlignedReelsStickyRespinsModule;
    type.field("featurePaytable", &Module::featurePaytable)
        .field("PAYTABLE_INTRO_ANIMATION", &Module::PAYTABLE_INTRO_ANIMATION)
        .field("PAYTABLE_EXIT_ANIMATION", &Module::PAYTABLE_EXIT_ANIMATION)
        .field("counter", &Module::counter)
        .field("amount", &Module::amount)
        .field("counter_SdfText", &Module::counter_SdfText)
        .field("amount_SdfText", &Module::amount_SdfText)
        .field("reelToSlide", &Module::reelToSlide)
        .field("TIME_SLIDE_REELS", &Module::TIME_SLIDE_REELS)
        .field("BOTTOM_REEL_POSITION", &Module::BOTTOM_REEL_POSITION)
        .field("scRevealTemplate", &Module::scRevealTemplate)
        .field("heldCellTemplate", &Module::heldCellTemplate)
        .field("majorFaceArray", &Module::majorFaceArray)
        .field("FIRST_REVEAL_POSITION_DELTA", &Module::FIRST_REVEAL_POSITION_DELTA)
        .field("SC_CYCLE_TIMES", &Module::SC_CYCLE_TIMES)
        .field("AFTER_SYMBOL_CHANGE_WAIT_TIME", &Module::AFTER_SYMBOL_CHANGE_WAIT_TIME)
        .field("AFTER_REELS_STOP_WAIT_TIME", &Module::AFTER_REELS_STOP_WAIT_TIME)
        .field("MAJOR_SC_REVEAL_NAMES", &Module::MAJOR_SC_REVEAL_NAMES)
        .field("TIME_BETWEEN_COUNT", &Module::TIME_BETWEEN_COUNT)
        .field("TIME_SC_CYCLE_OVER", &Module::TIME_SC_CYCLE_OVER)
        .field("FIRST_CHANGE_SYMBOL_TO_WAIT", &Module::FIRST_CHANGE_SYMBOL_TO_WAIT)
        .field("rollupAnimation", &Module::rollupAnimation)
        .field("rollUpParticle", &Module::rollUpParticle)
        .field("ROLLUP_PARTICLE_STATE_NAME", &Module::ROLLUP_PARTICLE_STATE_NAME)
        .field("sparkleParticle", &Module::sparkleParticle)
        .field("SPARKLE_PARTICLE_STATE_NAME", &Module::SPARKLE_PARTICLE_STATE_NAME)
        .field("GAME_END_WAIT", &Module::GAME_END_WAIT)
        .field("TIME_MOVE_SPARKLE", &Module::TIME_MOVE_SPARKLE)
        .field("TIME_ROLL_UP_FEATURE", &Module::TIME_ROLL_UP_FEATURE)
        .field("objectsToFade", &Module::objectsToFade)
        .field("TIME_FADE", &Module::TIME_FADE)
        .field("ANIMATE_SYMBOLS_ON_LOCK", &Module::ANIMATE_SYMBOLS_ON_LOCK)
        .field("RESPIN_MUSIC", &Module::RESPIN_MUSIC)
        .field("PAYTABLE_SLIDE_SOUND", &Module::PAYTABLE_SLIDE_SOUND)
        .field("PAYTABLE_EXIT_SOUND", &Module::PAYTABLE_EXIT_SOUND)
        .field("ADVANCE_COUNTER_SOUND", &Module::ADVANCE_COUNTER_SOUND)
        .field("MAJOR_SOUND_KEY_PREFIX", &Module::MAJOR_SOUND_KEY_PREFIX)
        .field("SC_SYMBOLS_LAND", &Module::SC_SYMBOLS_LAND)
        .field("GAME_END_VO_SOUND", &Module::GAME_END_VO_SOUND)
        .field("GAME_END_SOUND", &Module::GAME_END_SOUND)
        .field("SPARKLE_TRAVEL_SOUND", &Module::SPARKLE_TRAVEL_SOUND)
        .field("SPARKLE_LAND_SOUND", &Module::SPARKLE_LAND_SOUND)
        .field("MATCHED_SYMBOL_LOCKS_SOUND", &Module::MATCHED_SYMBOL_LOCKS_SOUND)
        .field("MATCHED_SYMBOL_LOCKS_SOUND_DELAY", &Module::MATCHED_SYMBOL_LOCKS_SOUND_DELAY)
        .field("M1_SOUND", &Module::M1_SOUND)
        .field("M2_SOUND", &Module::M2_SOUND)
        .field("M3_SOUND", &Module::M3_SOUND);
}

void AlignedReelsStickyRespinsModule::onCreate()
{
    StickyAmassingRespinsModule::onCreate();
    scRevealsToClean.clear();
    // Sized to the reels from the start, so an index valid for reelToSlide is valid here as well.
    reelToSlideStartingPoistion.assign(reelToSlide.size(), 0.0f);
}

void AlignedReelsStickyRespinsModule::executeOnSpinEnding(const Shared<SlotReel>& stoppedReel)
{
    // The sound is asked for once per matching symbol, so two of them on one reel play it twice.
    for (const Shared<SlotSymbol>& symbol : stoppedReel->visibleSymbols) {
        if (symbol && symbol->name == transformSymbol)
            playKey(SC_SYMBOLS_LAND);
    }
}

Routine AlignedReelsStickyRespinsModule::executeOnReelsStoppedCallback()
{
    co_yield StartCoroutine(StickyAmassingRespinsModule::executeOnReelsStoppedCallback());
    // Armed after the base's work, so the first sticky of the coming respin is the one that
    // sounds.
    firstHammer = true;
}

bool AlignedReelsStickyRespinsModule::needsToExecuteAfterPaylines()
{
    // The base's answer alone isn't enough: a finished feature still needs this hook for its
    // clean-up, and a call during the clean-up must come in to wait for its end.
    return StickyAmassingRespinsModule::needsToExecuteAfterPaylines() || needsToCleanUp || isInCleanUp;
}

Routine AlignedReelsStickyRespinsModule::executeAfterPaylinesCallback(bool winsShown)
{
    if (isInCleanUp) {
        // The clean-up's own reel stop can walk the after-paylines hooks again.
        while (isInCleanUp)
            co_yield nextFrame;
        co_return;
    }
    // This call belongs to the feature that has just ended, so it cleans up and returns without
    // starting a new one.
    if (needsToCleanUp) {
        co_yield StartCoroutine(cleanUp());
        co_return;
    }
    co_yield StartCoroutine(startFeature(winsShown));
    // An outcome that starts the feature without any respin would otherwise leave it on the screen.
    if (!reelGame->hasReevaluationSpinsRemaining()) {
        needsToCleanUp = true;
        co_yield StartCoroutine(cleanUp());
    }
}

Routine AlignedReelsStickyRespinsModule::startFeature(bool winsShown)
{
    // The alphas must be recorded before the fade begins, as cleanUp() fades the objects back to
    // exactly these values.
    restoreAlphaMaps = CommonSceneObject::getAlphaRestoreDataMapsForSceneObjects(objectsToFade);
    // Not waited for, so the fade runs alongside the music change and the base's routine.
    StartCoroutine(CommonSceneObject::fadeSceneObjectsTo(objectsToFade, 1, 0, TIME_FADE));
    Audio::switchMusicKeyImmediate(RESPIN_MUSIC, MUSIC_FADE_OUT);

    co_yield StartCoroutine(StickyAmassingRespinsModule::executeAfterPaylinesCallback(winsShown));
    co_yield RuxoWaitForSeconds(AFTER_SYMBOL_CHANGE_WAIT_TIME);

    // A face may still be on from playSCSymbolEffect(). Putting them all away first leaves
    // announceMajor() to show just the right one.
    for (const Ref<SceneObject>& face : majorFaceArray) {
        if (face)
            face->setActive(false);
    }
    announceMajor();

    // The heights have to be read before the tween moves the reels, or startReelTweenUp() would
    // have no way back.
    saveSlideReelPositions();
    startReelTweenDown();
    co_yield RuxoWaitForSeconds(TIME_SLIDE_REELS);
    endOfReelTweenDown();

    // The paytable is optional, and without it the start is complete once the reels are down.
    if (!featurePaytable)
        co_return;
    playKey(PAYTABLE_SLIDE_SOUND);
    featurePaytable->play(PAYTABLE_INTRO_ANIMATION);
    co_yield StartCoroutine(waitWhileInState(featurePaytable, PAYTABLE_INTRO_ANIMATION));
}

void AlignedReelsStickyRespinsModule::announceMajor()
{
    // A symbol without a face index gets neither a sound nor a face, just the warning.
    const int* face = symbolNameToFaceIndex.find(transformSymbol);
    if (!face) {
        logWarning("Not sure which face should be shown for " + transformSymbol);
        return;
    }
    // Sound keys count from 1 and faces from 0: face 0 with the prefix "major" asks for "major1".
    const std::string generic = MAJOR_SOUND_KEY_PREFIX + std::to_string(*face + 1);
    if (Audio::canSoundBeMapped(generic)) {
        Audio::play(Audio::soundMap(generic));
    } else {
        // Used when the numbered key has no mapping. A symbol other than these three, or an empty
        // sound, stays silent.
        const OrderedMap<std::string, std::string> fallbacks{{"M1", M1_SOUND}, {"M2", M2_SOUND}, {"M3", M3_SOUND}};
        if (const std::string* fallback = fallbacks.find(transformSymbol))
            playKey(*fallback);
    }
    if (majorFaceArray.hasIndex(*face) && majorFaceArray[*face])
        majorFaceArray[*face]->setActive(true);
    else
        logError("majorFaceArray doesn't contain an entry for faceIndex = " + std::to_string(*face));
}

Routine AlignedReelsStickyRespinsModule::playSCSymbolEffect(Shared<SlotSymbol> symbol)
{
    // Stays set until executeOnChangeSymbolToSticky() takes it. Until then changeSymbolTo() and
    // playSCRevealOn() treat their reveals as the SC's own.
    firstSCReveal = true;
    if (!symbol) {
        logError("Couldn't find SC symbol.");
        co_return;
    }
    // The major's own look comes first, such as "M1_SC", then the shared "SC_mutate". The loop
    // stops at the first that the game has, and with neither the symbol keeps its look.
    for (const std::string& look : {transformSymbol + "_SC", std::string("SC_mutate")}) {
        if (reelGame->findSymbolInfo(look)) {
            symbol->mutateTo(look, {}, false, true);
            // The animator is looked up a frame later, after the mutation.
            co_yield nextFrame;
            break;
        }
    }
    // If the symbol is still flattened after the search above, the plain "SC" look replaces it
    // before the animator is looked up.
    if (symbol->isFlattenedSymbol()) {
        symbol->mutateTo("SC", {}, false, true);
        co_yield nextFrame;
    }

    const Ref<SymbolAnimator> display = symbol->animator();
    const Ref<Animator> animator = display ? display->sceneObject()->componentInChildren<Animator>() : nullptr;
    if (!animator) {
        logError("No animator found on " + symbol->name);
        co_return;
    }

    // For an unknown major this stays -1 and the animation stays empty, so the method ends before
    // either is used.
    int cycle = -1;
    std::string animation;
    if (const int* face = symbolNameToFaceIndex.find(transformSymbol)) {
        cycle = *face;
        if (MAJOR_SC_REVEAL_NAMES.hasIndex(cycle)) {
            animation = MAJOR_SC_REVEAL_NAMES[cycle];
            if (majorFaceArray.hasIndex(cycle) && majorFaceArray[cycle])
                majorFaceArray[cycle]->setActive(true);
            else
                logError("majorFaceArray doesn't contain an entry for cycleIndex = " + std::to_string(cycle));
        } else {
            logError("MAJOR_SC_REVEAL_NAMES doesn't contain an entry for cycleIndex = " + std::to_string(cycle));
        }
    } else {
        logWarning("Not sure which SC animation should be played for " + transformSymbol);
    }
    // Reached by an unknown major, by a face with no entry in MAJOR_SC_REVEAL_NAMES and by an
    // entry that is empty.
    if (animation.empty())
        co_return;

    animator->play(animation);
    animator->speed = 1;
    if (!SYMBOL_CYCLE_SOUND.empty()) {
        // SC_CYCLE_TIMES holds one row of delays per face. All ticks are queued at once, each with
        // its own delay: a row of 0.1, 0.3 and 0.6 gives three sounds at those seconds.
        if (cycle >= 0 && cycle < SC_CYCLE_TIMES.Length()) {
            // The ticks follow the animation.
            for (const float delay : SC_CYCLE_TIMES[cycle])
                Audio::play(SYMBOL_CYCLE_SOUND, 1, 0, delay);
        } else {
            // Builds the table's text for the warning alone, so two rows read as [[0.1, 0.3],
            // [0.2]].
            std::vector<std::string> rows;
            for (int row = 0; row < SC_CYCLE_TIMES.Length(); ++row) {
                std::vector<std::string> delays;
                for (const float delay : SC_CYCLE_TIMES[row])
                    delays.push_back(formatText("{0}", delay));
                rows.push_back("[" + join(delays, ", ") + "]");
            }
            logWarning("Can't play " + SYMBOL_CYCLE_SOUND + " because " + std::to_string(cycle)
                + " isn't in bounds of [" + join(rows, ", ") + "]");
        }
    }
    // The selected sound is queued when the animation has been left, and TIME_SC_CYCLE_OVER delays
    // it further from that moment.
    co_yield StartCoroutine(waitWhileInState(animator, animation));
    playKey(SYMBOL_SELECTED_SOUND, TIME_SC_CYCLE_OVER);
}

Routine AlignedReelsStickyRespinsModule::changeSymbolTo(Shared<SlotSymbol> symbol, std::string name)
{
    // The reveal starts before the symbol changes. For the SC's own reveal, the wait below gives
    // it time to play before the swap.
    playSCRevealOn(symbol->sceneObject());
    if (firstSCReveal)
        co_yield RuxoWaitForSeconds(FIRST_CHANGE_SYMBOL_TO_WAIT);
    if (symbol->name != name) {
        symbol->mutateTo(transformSymbol);
        if (firstSCReveal && ANIMATE_SYMBOLS_ON_LOCK)
            symbol->animateOutcome();
    }
}

void AlignedReelsStickyRespinsModule::playSCRevealOn(Ref<SceneObject> target)
{
    if (!target) {
        logError("There is no object to attach the SC reveal to.");
        return;
    }
    if (!scRevealTemplate) {
        logWarning("No SC reveal found.");
        return;
    }
    const Ref<SceneObject> reveal = instantiate(scRevealTemplate);
    reveal->setActive(true);
    // Reveals are created fresh, not pooled, so they are kept here for cleanUp() to destroy.
    scRevealsToClean.push_back(reveal);
    // The SC's reveal stands free in the world at an offset from its target. Later ones are
    // parented to their sticky symbol and go wherever it goes.
    if (firstSCReveal) {
        reveal->transform()->setPosition(target->transform()->position() + FIRST_REVEAL_POSITION_DELTA);
    } else {
        reveal->transform()->setParent(target->transform(), Keep::Local);
        reveal->transform()->setLocalPosition({0, 0, stickyRevealDepth()});
    }
    // The SC's reveal always sounds, and of each respin's new stickies only the first.
    if (firstHammer || firstSCReveal)
        playKey(MATCHED_SYMBOL_LOCKS_SOUND, MATCHED_SYMBOL_LOCKS_SOUND_DELAY);
    // The SC's reveal doesn't use up the flag. If a respin then locks three symbols, the first
    // sounds and clears it, and the other two stay silent until the next respin arms it again.
    if (!firstSCReveal)
        firstHammer = false;
}

Routine AlignedReelsStickyRespinsModule::executeOnChangeSymbolToSticky(Shared<SlotSymbol> symbol, std::string name)
{
    // The sticky symbol is an instance of its own laid over the cell, apart from the symbol on the
    // reel.
    const Ref<SymbolAnimator> overlay = reelGame->getSymbolInstance(name, -1, false);
    if (!overlay) {
        logWarning("No symbol found for " + name);
        co_return;
    }
    const Vec3 cell = symbol->transform()->localPosition();
    overlay->transform()->setParent(symbol->reel->getReelSceneObject()->transform(), Keep::Local);
    // It takes the cell's place across and up, but a depth of its own.
    overlay->transform()->setLocalPosition({cell.x, cell.y, STICKY_SYMBOL_Z_POS});
    if (heldCellTemplate) {
        const Ref<SceneObject> plate = instantiate(heldCellTemplate);
        plate->transform()->setParent(overlay->transform(), Keep::Local);
        plate->transform()->setLocalPosition({0, 0, HELD_CELL_Z_POS});
        plate->setActive(true);
    }
    // Comes after the plate is attached, so that the plate moves to the overlay layer together
    // with the symbol.
    CommonSceneObject::setLayerRecursively(overlay->sceneObject(), Layers::ID_SLOT_OVERLAY);
    overlay->sceneObject()->setName("sticky_" + name);
    overlay->skipSymbolCaching = true;
    reelGame->addStickySymbolAnimator(overlay);

    // The first sticky after the SC's own effect is the SC, which has had its reveal.
    if (std::exchange(firstSCReveal, false))
        co_return;
    playSCRevealOn(overlay->sceneObject());
    // The reel's own symbol is hidden while the overlay animates, or both would show in the same
    // cell.
    if (ANIMATE_SYMBOLS_ON_LOCK) {
        symbol->sceneObject()->setActive(false);
        overlay->playAnimation(symbol->info()->outcomeAnimation, true);
    }
}

void AlignedReelsStickyRespinsModule::saveSlideReelPositions()
{
    reelToSlideStartingPoistion.assign(reelToSlide.size(), 0.0f);
    // These are world heights, and startReelTweenUp() moves the reels back in world space to
    // match.
    for (size_t i = 0; i < reelToSlide.size(); ++i)
        reelToSlideStartingPoistion[i] = reelToSlide[i]->transform()->position().y;
}

void AlignedReelsStickyRespinsModule::startReelTweenDown()
{
    for (size_t i = 0; i < reelToSlide.size(); ++i) {
        // BOTTOM_REEL_POSITION needs one local height per sliding reel. A reel without one is
        // logged and stays where it is.
        if (!BOTTOM_REEL_POSITION.hasIndex(i)) {
            logError("No reel position set for " + std::to_string(i));
            continue;
        }
        Tween::moveTo(reelToSlide[i], Axes::y(BOTTOM_REEL_POSITION[i]), {.time = TIME_SLIDE_REELS, .local = true});
    }
}

void AlignedReelsStickyRespinsModule::startReelTweenUp()
{
    for (size_t i = 0; i < reelToSlide.size(); ++i) {
        // A reel with no bottom position never went down, so it is left out on the way up as well.
        if (!BOTTOM_REEL_POSITION.hasIndex(i) || !reelToSlideStartingPoistion.hasIndex(i)) {
            logError("No reel position set for " + std::to_string(i));
            continue;
        }
        Tween::moveTo(reelToSlide[i], Axes::y(reelToSlideStartingPoistion[i]), {.time = TIME_SLIDE_REELS});
    }
}

Routine AlignedReelsStickyRespinsModule::executeOnReevaluationReelsStoppedCallback()
{
    // Armed again for every respin, so each one gets a single lock sound for its new stickies.
    firstHammer = true;
    co_yield RuxoWaitForSeconds(AFTER_REELS_STOP_WAIT_TIME);

    int64_t count = 0;
    // Each comparison adds 1 or 0. The server's name is used, so the count doesn't depend on the
    // look that a symbol currently wears.
    for (const Shared<SlotSymbol>& symbol : reelGame->engine->getAllVisibleSymbols())
        count += symbol->serverName() == transformSymbol;
    // A count that the pay table doesn't list changes nothing: the counter, lastCount and lastWin
    // keep their values from the respin before.
    if (const std::optional<int64_t> win = winForCount(count)) {
        if (rollupAnimation)
            rollupAnimation->setActive(true);
        const int64_t toCome = reelGame->reevaluationSpinsRemaining() / RESPINS_PER_STRETCH;
        // With 7 respins left, 7 / 3 gives 2, so going from 4 to 6 takes 2 * 2 = 4 times
        // TIME_BETWEEN_COUNT. With fewer than 3 left the division gives 0, and so does the time.
        const float time = TIME_BETWEEN_COUNT * static_cast<float>((count - lastCount) * toCome);
        co_yield StartCoroutine(SlotUtils::rollup(lastCount, count,
            {this, &AlignedReelsStickyRespinsModule::rollUpCounter}, false, time, true, true, {}, {}));
        // The amount changes only after the counter has reached its new count.
        showText(amount, amount_SdfText, CreditsEconomy::convertCredits(*win));
        if (rollupAnimation)
            rollupAnimation->setActive(false);
        // The next rollup starts from here, while lastWin ends up as the sum that finishFeature()
        // rolls up and cleanUp() passes on as the final payout.
        lastCount = count;
        lastWin = *win;
    }
    // More respins are coming, so the closing sequence waits for the last one.
    if (reelGame->hasReevaluationSpinsRemaining())
        co_return;
    co_yield StartCoroutine(finishFeature());
}

std::optional<int64_t> AlignedReelsStickyRespinsModule::winForCount(int64_t count) const
{
    const Shared<SlotOutcome> respin = reelGame->currentReevaluationSpin();
    const Shared<PayTable> payTable = respin ? PayTable::find(respin->getPayTable()) : nullptr;
    if (!payTable)
        return std::nullopt;
    // The match must be exact: with entries for 5 and 6, a count of 7 finds no win.
    for (const auto& [id, lineWin] : payTable->lineWins) {
        if (lineWin.symbolMatchCount == count) {
            // The credits are widened first, so the product is worked out in 64 bits. For example,
            // 50 credits with multipliers of 2, 10 and 1 give 1000.
            return static_cast<int64_t>(lineWin.credits) * reelGame->outcome->getMultiplier()
                * GameState::baseWagerMultiplier() * reelGame->outcomeDisplayController->multiplier;
        }
    }
    return std::nullopt;
}

Routine AlignedReelsStickyRespinsModule::finishFeature()
{
    playKey(GAME_END_SOUND);
    co_yield RuxoWaitForSeconds(GAME_END_WAIT);
    playKey(GAME_END_VO_SOUND);

    const Held<SpinPanel> panel = SpinPanel::instance();
    // Without a panel or its label this is null. The sparkle and the burst are then left out, but
    // the win is still rolled up.
    const Ref<SceneObject> winnings =
        panel && panel->winningsAmountLabel ? panel->winningsAmountLabel->sceneObject() : nullptr;
    if (sparkleParticle && winnings)
        co_yield StartCoroutine(sendSparkleToWinnings());
    if (rollUpParticle && winnings) {
        rollUpParticle->transform()->setPosition(winnings->transform()->position());
        rollUpParticle->setActive(true);
        if (const Ref<Animator> animator = rollUpParticle->component<Animator>())
            animator->play(ROLLUP_PARTICLE_STATE_NAME);
    }
    // Starts from 0 and reports to the game's own payout rollup, so the win counts up as the
    // feature's whole payout.
    co_yield StartCoroutine(SlotUtils::rollup(
        0, lastWin, {reelGame.get(), &ReelGame::onPayoutRollup}, true, TIME_ROLL_UP_FEATURE, true, false, {}, {}));
    // The clean-up isn't run here: the flag makes needsToExecuteAfterPaylines() answer true, and
    // the after-paylines hook does it.
    needsToCleanUp = true;
}

Routine AlignedReelsStickyRespinsModule::sendSparkleToWinnings()
{
    playKey(SPARKLE_TRAVEL_SOUND);
    // Remembered so the sparkle can be put back for the next feature, since the same object is
    // flown each time.
    const Vec3 home = sparkleParticle->transform()->position();
    sparkleParticle->setActive(true);
    if (const Ref<Animator> animator = sparkleParticle->component<Animator>())
        animator->play(SPARKLE_PARTICLE_STATE_NAME);
    // The panel and its label must exist here, which finishFeature() has checked just before the
    // call.
    const Vec3 target = SpinPanel::instance()->winningsAmountLabel->sceneObject()->transform()->position();
    const Ref<Tween> flight = Tween::moveTo(sparkleParticle, target, {.time = TIME_MOVE_SPARKLE, .ease = Ease::InQuad});
    // If no tween was made there is nothing to wait for, and the landing follows at once.
    while (flight && !flight->hasEnded())
        co_yield nextFrame;
    // Particles left in the air are cleared before the object is switched off and moved home, or
    // they could show up at its next use.
    for (const Ref<Particles>& particles : sparkleParticle->componentsInChildren<Particles>(Include::Inactive))
        particles->clear();
    playKey(SPARKLE_LAND_SOUND);
    sparkleParticle->setActive(false);
    sparkleParticle->transform()->setPosition(home);
}

Routine AlignedReelsStickyRespinsModule::cleanUp()
{
    // Both flags change before the first wait, so a call that arrives during the clean-up waits
    // for it and doesn't start a second one.
    isInCleanUp = true;
    needsToCleanUp = false;
    firstHammer = true;
    // The counter's playlist goes back to its start, so the next feature's counting doesn't carry
    // on from this one's place.
    if (const Shared<PlaylistInfo> playlist = PlaylistInfo::find(ADVANCE_COUNTER_SOUND))
        playlist->reset();
    if (rollUpParticle)
        rollUpParticle->setActive(false);
    // The list is emptied as it is walked, so no destroyed reveal stays in it for the next
    // feature.
    for (const Ref<SceneObject>& reveal : std::exchange(scRevealsToClean, {})) {
        if (reveal)
            destroy(reveal);
    }

    if (featurePaytable) {
        featurePaytable->play(PAYTABLE_EXIT_ANIMATION);
        playKey(PAYTABLE_EXIT_SOUND);
        co_yield StartCoroutine(waitWhileInState(featurePaytable, PAYTABLE_EXIT_ANIMATION));
    }
    startReelTweenUp();
    // The tweens aren't waited on themselves; this pause matches their duration, so
    // endOfReelTweenUp() comes after the movement.
    co_yield RuxoWaitForSeconds(TIME_SLIDE_REELS);
    endOfReelTweenUp();

    // The game goes back to the outcome of the spin that started the feature, and the respins are
    // dropped, before the symbols are restored and the remaining wins handled.
    reelGame->setOutcome(reelGame->outcome);
    reelGame->clearReevaluationSpins();
    // Has to come before lastWin is set to zero further down.
    if (const Held<BonusGameManager> manager = BonusGameManager::instance())
        manager->finalPayout = lastWin;
    co_yield StartCoroutine(restoreSymbols());

    // An outcome with sub-outcomes goes through the normal reel stop, with paylines let in just
    // for its duration. One without them needs only the rollup.
    if (!reelGame->outcome->getJsonSubOutcomes().empty()) {
        reelGame->skipPaylines = false;
        co_yield StartCoroutine(reelGame->handleNormalReelStop());
        reelGame->skipPaylines = true;
    } else {
        reelGame->outcomeDisplayController->justPlayRollup(reelGame->outcome);
    }

    Audio::switchMusicKeyImmediate(Audio::soundMap("prespin_idle_loop", GameState::gameKey()), MUSIC_FADE_OUT);
    // The texts and the two running values return to zero together, so the next feature's first
    // rollup starts from 0 in both.
    showText(counter, counter_SdfText, CommonText::formatNumber(int64_t{0}));
    showText(amount, amount_SdfText, CreditsEconomy::convertCredits(0));
    lastCount = 0;
    lastWin = 0;
    // Uses the alphas that startFeature() recorded before its fade.
    co_yield StartCoroutine(CommonSceneObject::fadeSceneObjectsToOriginalAlpha(restoreAlphaMaps, TIME_FADE));
    // Cleared last, because after-paylines calls held in their waiting loop are let go by it and
    // must find everything restored.
    isInCleanUp = false;
}

void AlignedReelsStickyRespinsModule::rollUpCounter(int64_t rollupValue)
{
    showText(counter, counter_SdfText, CommonText::formatNumber(rollupValue));
    // A rollup may report the same number several times, and only a change sounds: after 3, the
    // values 4, 4, 5 play it twice.
    if (rollupValue != lastCounterRollup)
        Audio::play(ADVANCE_COUNTER_SOUND);
    lastCounterRollup = rollupValue;
}

void AlignedReelsStickyRespinsModule::executeOnReleaseSymbolInstance(const Ref<SymbolAnimator>& animator)
{
    StickyAmassingRespinsModule::executeOnReleaseSymbolInstance(animator);
    // Taken off and put back on, its animations start again.
    if (animator->info && SlotSymbol::getShortServerNameFromName(animator->info->name) == "SC") {
        animator->sceneObject()->setActive(false);
        animator->sceneObject()->setActive(true);
    }
}

Routine AlignedReelsStickyRespinsModule::waitWhileInState(Ref<Animator> animator, std::string state)
{
    // The state may not be entered in the frame of the play call, so this waits first for it to
    // begin and then for it to end. The name must be a state that the animator really reaches, or
    // the first loop never finishes. An animator that is null or goes away ends both loops.
    while (animator && !animator->isInState(state))
        co_yield nextFrame;
    while (animator && animator->isInState(state))
        co_yield nextFrame;
}

void AlignedReelsStickyRespinsModule::showText(
    const Ref<Label>& label, const Ref<RichText>& text, const std::string& shown)
{
    // Either kind of text may be missing, and when both are set they show the same string.
    if (label)
        label->setText(shown);
    if (text)
        text->setText(shown);
}

} // namespace casino
