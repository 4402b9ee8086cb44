// The special symbols' effects once the reels of a free spin have stopped.
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusSpinPanel.h"
#include "core/animation/CommonAnimation.h"
#include "core/json/JSON.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/display/SlotUtils.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"
#include "slots/modules/wordgame/WordGameFreespinsModule.h"
#include "store/CreditsEconomy.h"

namespace casino {

namespace {

constexpr float PAYOUT_ROLLUP_SECONDS = 2;

} // namespace

// Goes through the reels in order and through each reel from row 0 on, waiting for one symbol's
// effect to finish before the next begins. The effects need that, because doSymbolFlyUp's flags
// serve one flight at a time. A play symbol sets up the next word on the way, so multipliers after
// it act on a bar that is already changed.
Routine WordGameFreespinsModule::executeOnReelsStoppedCallback()
{
    const auto reels = reelGame->engine->getAllSlotReels();
    for (int reelIndex = 0; reelIndex < reels.count(); ++reelIndex) {
        const Shared<SlotReel> reel = reels[reelIndex];
        // Like symbols on one reel take the reel's like entries in turn, so that each applies its own.
        OrderedMap<std::string, int> occurrences;
        const auto symbols = reel->visibleSymbols;
        for (int row = 0; row < symbols.count(); ++row) {
            const Shared<SlotSymbol> symbol = symbols[row];
            const std::string name = symbol->serverName();
            if (name == DOUBLE_LETTER_SYMBOL_NAME || name == TRIPLE_LETTER_SYMBOL_NAME) {
                // A missing key starts at 0, so the first such symbol on the reel asks for the
                // first entry.
                const auto data = getLetterMultiplierData(reel, symbol, occurrences[name]);
                if (!data) {
                    logError("Couldn't find matching LetterMultiplier mutation data for symbol: " + name);
                    continue;
                }
                // Counted after the entry is found: a symbol without one uses up no index.
                ++occurrences[name];
                co_yield StartCoroutine(doLetterMultiplierEffect(reel, symbol, *data));
            } else if (name == DOUBLE_WORD_SYMBOL_NAME || name == TRIPLE_WORD_SYMBOL_NAME) {
                // Both word multipliers count together, since their entries do not say which they are.
                const auto data = getWordMultiplierData(reel, symbol, occurrences["word"]);
                if (!data) {
                    logError("Couldn't find matching WordMultiplier mutation data for symbol: " + name);
                    continue;
                }
                ++occurrences["word"];
                co_yield StartCoroutine(doWordMultiplierEffect(reel, symbol, data, nullptr));
            } else if (name == PLAY_WORD_SYMBOL_NAME) {
                const Shared<WordMutation> payout = getPayoutWordMutation();
                if (!payout) {
                    logError("Couldn't find payout mutation for symbol: " + name);
                    continue;
                }
                co_yield StartCoroutine(doWordPayoutEffect(reel, symbol, payout, nullptr, customSCFlyToTransform));
            }
        }
    }
}

// Takes the first word mutation that awards credits. Word mutations with creditsAwarded 0 carry no
// payout and are passed over, and null tells the caller that there is none.
Shared<WordMutation> WordGameFreespinsModule::getPayoutWordMutation() const
{
    for (const Shared<MutationBase>& mutation : reelGame->mutationManager->mutations) {
        if (const auto word = mutation.as<WordMutation>(); word && word->creditsAwarded != 0)
            return word;
    }
    return nullptr;
}

std::optional<WordMutation::WordMultiplier> WordGameFreespinsModule::getWordMultiplierData(
    const Shared<SlotReel>& reel, const Shared<SlotSymbol>&, int wordMultiplierIndex) const
{
    for (const Shared<MutationBase>& mutation : reelGame->mutationManager->mutations) {
        const auto word = mutation.as<WordMutation>();
        if (!word)
            continue;
        // Counting starts afresh in each mutation, so the wanted entry must be the n-th within one
        // of them.
        int count = 0;
        for (const WordMutation::WordMultiplier& entry : word->wordMultipliers) {
            // ++count runs after the reel test has passed, so entries of other reels are not
            // counted. With index 1 on reel 2 and entries for reels 2, 3 and 2, the count goes 1,
            // 1, 2 and the third entry is returned.
            if (entry.reelID == reel->reelID && ++count == wordMultiplierIndex + 1)
                return entry;
        }
    }
    return std::nullopt;
}

// The symbol's name is turned into its multiplier, which an entry must share along with the reel.
// For multiplier 2 and index 1, entries of 2, 3 and 2 on this reel give the third, as the 3 is not
// counted.
std::optional<WordMutation::LetterMultiplier> WordGameFreespinsModule::getLetterMultiplierData(
    const Shared<SlotReel>& reel, const Shared<SlotSymbol>& symbol, int letterMultiplierIndex) const
{
    const int64_t multiplier = getMultiplierValueForSymbol(symbol->serverName());
    for (const Shared<MutationBase>& mutation : reelGame->mutationManager->mutations) {
        const auto word = mutation.as<WordMutation>();
        if (!word)
            continue;
        int count = 0;
        for (const WordMutation::LetterMultiplier& entry : word->letterMultipliers) {
            if (entry.reelID == reel->reelID && entry.multiplier == multiplier && ++count == letterMultiplierIndex + 1)
                return entry;
        }
    }
    return std::nullopt;
}

// Plays the landed symbol's sounds and animations, puts a pooled copy in its place, swaps the
// symbol itself for the replacement, and moves and scales the copy to the target. A flight has
// landed by the time the routine ends, so callers can change values and start the bar's effects at
// that moment.
Routine WordGameFreespinsModule::doSymbolFlyUp(
    Shared<SlotSymbol> symbol, Ref<Transform> targetTransform, Vec3 finalScale)
{
    const std::string name = symbol->serverName();
    // Raised before the animation starts: if the callback came at once, raising it later would
    // undo it and the wait below would not end.
    isSymbolAnimating = true;
    Audio::play(getSymbolInitSoundForSymbol(name));
    if (const std::string voiceOver = getSymbolVOSoundForSymbol(name); !voiceOver.empty())
        Audio::play(voiceOver);
    if (playAnticipationAndOutcome)
        co_yield StartCoroutine(symbol->playAndWaitForAnimateAnticipation());
    symbol->animateOutcome({this, &WordGameFreespinsModule::onSlotSymbolAnimDone});
    while (isSymbolAnimating)
        co_yield nextFrame;

    const Shared<SceneObjectCacher> pool = getCacherForFlyingSymbol(name);
    const Ref<SceneObject> copy = pool ? pool->getInstance() : nullptr;
    if (copy) {
        // Parent first, then scale, since the local scale counts from the parent; a reused copy
        // may still have the scale of an earlier flight. It is shown last, so it does not appear
        // in its old place.
        copy->transform()->setParent(flyingSymbolPoolObject->transform());
        copy->transform()->setLocalScale(Vec3::one());
        copy->transform()->setPosition(symbol->sceneObject()->transform()->position());
        copy->setActive(true);
    }
    // Follows the copy's appearance, so the copy is already in place when the symbol turns into
    // its replacement. The change happens without a copy too.
    symbol->mutateTo(REPLACE_SPECIAL_SYMBOL_WITH_SYMBOL_NAME, {}, true, true, false);
    if (!SYMBOL_TRAVEL_TO_TOP_SOUND.empty())
        Audio::play(SYMBOL_TRAVEL_TO_TOP_SOUND);
    if (!copy || !targetTransform)
        co_return;

    // Each flag goes up before its own tween starts, so that a completion cannot be overwritten.
    isFlyingSymbolMoving = true;
    Tween::moveTo(copy, targetTransform->position(),
        {.time = FLYING_SYMBOL_FLY_TIME,
            .ease = Ease::InOutQuad,
            .onComplete = {this, &WordGameFreespinsModule::onFlyingSymbolMoveComplete}});
    isFlyingSymbolScaling = true;
    Tween::scaleTo(copy, finalScale,
        {.time = FLYING_SYMBOL_FLY_TIME,
            .ease = Ease::Linear,
            .onComplete = {this, &WordGameFreespinsModule::onFlyingSymbolScaleComplete}});
    while (isFlyingSymbolMoving || isFlyingSymbolScaling)
        co_yield nextFrame;

    copy->setActive(false);
    pool->releaseInstance(copy);
    // Only the word multipliers have a burst; asking for another's would only warn that it has none.
    if (name == DOUBLE_WORD_SYMBOL_NAME || name == TRIPLE_WORD_SYMBOL_NAME)
        StartCoroutine(playSparkleBurst(name));
}

void WordGameFreespinsModule::onSlotSymbolAnimDone(Shared<SlotSymbol>)
{
    isSymbolAnimating = false;
}

void WordGameFreespinsModule::onFlyingSymbolMoveComplete()
{
    isFlyingSymbolMoving = false;
}

void WordGameFreespinsModule::onFlyingSymbolScaleComplete()
{
    isFlyingSymbolScaling = false;
}

Routine WordGameFreespinsModule::doLetterMultiplierEffect(
    Shared<SlotReel>, Shared<SlotSymbol> symbol, WordMutation::LetterMultiplier letterMultiplierData)
{
    const std::string name = symbol->serverName();
    const std::optional<int> offset = fittingOffset();
    // An entry's letterIndex counts within the word, while the lists are indexed by slot: with
    // offset 3, letter 2 sits in slot 5. The 0 put in for a missing offset has no effect, because
    // the next line tests the offset first.
    const int slot = letterMultiplierData.letterIndex + offset.value_or(0);
    if (!offset || !letterTileCenters.hasIndex(slot) || !currentLetterValues.hasIndex(slot)) {
        // The letter is not on the bar: the symbol still leaves its reel, but there is nothing to multiply.
        co_yield StartCoroutine(doSymbolFlyUp(symbol, nullptr, FLYING_LETTER_SYMBOL_END_SCALE));
        co_return;
    }
    co_yield StartCoroutine(doSymbolFlyUp(symbol, letterTileCenters[slot], FLYING_LETTER_SYMBOL_END_SCALE));
    if (const std::string applied = getWordMultiplierSound(name); !applied.empty())
        Audio::play(applied);
    // Changed after the flight and before the two effects start, so they begin with the new value
    // in place.
    currentLetterValues[slot] *= letterMultiplierData.multiplier;
    StartCoroutine(updateJackportBar(name));
    co_yield StartCoroutine(updateLetterValueWithEffect(slot, name));
}

Routine WordGameFreespinsModule::doWordMultiplierEffect(Shared<SlotReel>, Shared<SlotSymbol> symbol,
    std::optional<WordMutation::WordMultiplier> wordMultiplierData, Shared<StandardMutation> standardMutationData)
{
    const std::string name = symbol->serverName();
    co_yield StartCoroutine(doSymbolFlyUp(
        symbol, barEffectAnimator ? barEffectAnimator->transform() : nullptr, FLYING_WORD_SYMBOL_END_SCALE));
    // The word entry wins over the standard mutation, and with neither the factor 1 leaves the
    // letters as they are. No gameMultiplier comes in here; it scales credit amounts.
    const int64_t multiplier = wordMultiplierData ? wordMultiplierData->multiplier
        : standardMutationData                    ? static_cast<int64_t>(standardMutationData->creditsMultiplier)
                                                  : 1;
    // Multiplying each letter multiplies their sum: letters 1, 4 and 3 add up to 8, and doubled to
    // 2, 8 and 6 they add up to 16.
    applyMultiplierToAllLetterValues(multiplier);
    StartCoroutine(updateJackportBar(name));
    co_yield StartCoroutine(updateAllLetterValuesWithEffects(name));
    if (!JACKPOT_INCREMENT_SOUND.empty())
        Audio::play(JACKPOT_INCREMENT_SOUND);
}

// Pays the word in a fixed order: flight, button, old letters out, credits counted up, transition,
// then the next word or jackpot. Credits come from the word mutation if there is one, else from
// the standard mutation.
Routine WordGameFreespinsModule::doWordPayoutEffect(Shared<SlotReel>, Shared<SlotSymbol> symbol,
    Shared<WordMutation> payoutMutation, Shared<StandardMutation> standardMutation, Ref<Transform> customFlyToTransform)
{
    const Ref<Transform> target =
        customFlyToTransform ? customFlyToTransform : (playButtonAnimator ? playButtonAnimator->transform() : nullptr);
    co_yield StartCoroutine(doSymbolFlyUp(symbol, target, FLYING_SC_SYMBOL_END_SCALE));
    if (!PLAY_WORD_APPLIED_SOUND.empty())
        Audio::play(PLAY_WORD_APPLIED_SOUND);
    if (activatedPlayButton)
        activatedPlayButton->setActive(true);
    if (!PLAY_BUTTON_PLAY_ANIM_NAME.empty())
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(playButtonAnimator, PLAY_BUTTON_PLAY_ANIM_NAME));
    co_yield StartCoroutine(hideOldLetters());
    if (playBarCelebrationEffectAnimator) {
        playBarCelebrationEffectAnimator->sceneObject()->setActive(true);
        playBarCelebrationEffectAnimator->play(PLAY_BAR_CELEB_EFFECT_ON_ANIM_NAME);
    }

    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // Read before the total changes, as the rollup's starting point: with 500 won so far and an
    // award of 200, it counts from 500 to 700.
    const int64_t previous = presenter->currentPayout;
    // The word mutation's credits are added as they are, while the standard mutation's are scaled
    // first: 100 credits at a gameMultiplier of 3 give 300.
    const int64_t award = payoutMutation ? payoutMutation->creditsAwarded
        : standardMutation               ? standardMutation->creditsAwarded * gameMultiplier
                                         : 0;
    presenter->currentPayout = previous + award;
    reelGame->runningPayoutRollupValue = presenter->currentPayout;
    co_yield StartCoroutine(payoutRollup(previous, presenter->currentPayout));
    if (PLAY_BAR_CELEB_WAIT_BEFORE_HIDING != 0)
        co_yield RuxoWaitForSeconds(PLAY_BAR_CELEB_WAIT_BEFORE_HIDING);

    Shared<RuxoCoroutine> intro;
    if (playBarTransitionAnimator && !PLAY_BAR_INTRO_TRANSITION_ANIM_NAME.empty()) {
        if (!TRANSITION_SOUND.empty())
            Audio::playSoundMapOrSoundKey(TRANSITION_SOUND);
        intro = StartCoroutine(
            CommonAnimation::playAnimAndWait(playBarTransitionAnimator, PLAY_BAR_INTRO_TRANSITION_ANIM_NAME));
        if (isPlayBarIntroTransitionAnimBlocking) {
            co_yield intro;
            // Cleared once awaited, so the wait near the end is left to an intro that still runs
            // alongside.
            intro = nullptr;
        }
    }
    if (playBarCelebrationEffectAnimator) {
        co_yield StartCoroutine(
            CommonAnimation::playAnimAndWait(playBarCelebrationEffectAnimator, PLAY_BAR_CELEB_EFFECT_OFF_ANIM_NAME));
        playBarCelebrationEffectAnimator->sceneObject()->setActive(false);
    }

    // An empty nextWord puts the current word up again, as the letters were hidden above.
    if (payoutMutation)
        co_yield StartCoroutine(
            setupWordOnBar(payoutMutation->nextWord.empty() ? payoutMutation->currentWord : payoutMutation->nextWord));
    if (standardMutation) {
        // Zero means that this mutation brings no new jackpot, so the next outcome is searched.
        // With no next outcome, showJackpot is not called.
        if (standardMutation->reinitializedJackpotValue != 0) {
            showJackpot(standardMutation->reinitializedJackpotValue * gameMultiplier);
        } else if (const Shared<SlotOutcome> next = reelGame->peekNextOutcome()) {
            for (const Shared<JSON>& entry : next->getMutations()) {
                if (entry->getString("type", "") != alternateMutationType)
                    continue;
                // A missing field reads as 0, so it and a real 0 both end in the warning. A value
                // of 1000 at a gameMultiplier of 5 shows 5000.
                if (const int64_t value = entry->getLong("jackpot_reinitialized", 0); value != 0)
                    showJackpot(value * gameMultiplier);
                else
                    logWarning("WordGameFreespinsModule.doWordPayoutEffect() - No initial jackpot value found in "
                               "current spin's outcome or next spin's outcome");
            }
        }
    }

    // Intro and outro run on the same animator, so an intro still running has to end first or the
    // outro would cut it off.
    if (intro)
        co_yield intro;
    if (playBarTransitionAnimator && !PLAY_BAR_OUTRO_TRANSITION_ANIM_NAME.empty())
        co_yield StartCoroutine(
            CommonAnimation::playAnimAndWait(playBarTransitionAnimator, PLAY_BAR_OUTRO_TRANSITION_ANIM_NAME));
    if (activatedPlayButton)
        activatedPlayButton->setActive(false);
}

Routine WordGameFreespinsModule::payoutRollup(int64_t previous, int64_t payout)
{
    const auto panel = BonusSpinPanel::instance();
    // Without a label there is nothing to count up, and the caller has already stored the payout.
    if (!panel || !panel->winningsAmountLabel)
        co_return;
    ReelGame::retireGoodLuck(panel->messageLabel, payout);
    co_yield StartCoroutine(SlotUtils::rollup(previous, payout, panel->winningsAmountLabel, true, PAYOUT_ROLLUP_SECONDS,
        true, true, ROLLUP_JACKPOT_SOUND, ROLLUP_TERM_JACKPOT_SOUND, true));
}

} // namespace casino
