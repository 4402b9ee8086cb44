/*
 * Shows the feature symbol of the spin's reevaluation in a pay box beside the reels, either
 * through one animator per feature or through a single animator with one state per feature. Nearly
 * every method derives the feature anew from the reel game's current outcome and uses its enum
 * value as an index into the described lists. Displaying a qualifying line sets
 * `wasDisplayingCustomPaybox`, which the matching hide consumes; `isFeatureShown` lasts until the
 * next spin and lets a re-enabled module restore its picture. Missing list entries are mostly
 * skipped in silence.
 */
#include "slots/modules/multipliers/MultiplierPayBoxDisplayModule.h"

#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/outlines/SceneObjectPayBoxScript.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(MultiplierPayBoxDisplayModule, SlotModule);

namespace {

constexpr int MULTIPLIER_FEATURE_COUNT = 4;
constexpr int BOXED_LINE_LENGTH = 4;
/// A feature symbol's line (an "F" symbol) plays its own animation for a second less than the feature's.
constexpr float FEATURE_LINE_LEAD = 1;

// The enum value doubles as the list index, so the per-feature lists must be filled in the enum's
// order; reordering the enum would shift every configured list.
int indexOf(MultiplierPayBoxDisplayModule::Feature feature)
{
    return static_cast<int>(feature);
}

// Only indices 0 to 3 pass. The flourish and voice sounds are limited to these features.
bool isMultiplier(MultiplierPayBoxDisplayModule::Feature feature)
{
    return indexOf(feature) >= 0 && indexOf(feature) < MULTIPLIER_FEATURE_COUNT;
}

// Points into the list itself, so the result holds only while the list is unchanged. Index 4 in a
// list of four entries gives null, which lets a machine configure shorter lists.
template <typename T>
const T* entryAt(const List<T>& list, MultiplierPayBoxDisplayModule::Feature feature)
{
    return list.hasIndex(indexOf(feature)) ? &list[indexOf(feature)] : nullptr;
}

} // namespace

void MultiplierPayBoxDisplayModule::describe(Description<MultiplierPayBoxDisplayModule>& type)
{
    using Module = MultiplierPayBoxDisplayModule;
    type.field("featureSymbolPayBox", &Module::featureSymbolPayBox)
        .field("featureSymbolAnimators", &Module::featureSymbolAnimators)
        .field("singleSymbolAnimator", &Module::singleSymbolAnimator)
        .field("featureAnimationNames", &Module::featureAnimationNames)
        .field("featureWinAnimationNames", &Module::featureWinAnimationNames)
        .field("featureFadeOutNames", &Module::featureFadeOutNames)
        .field("featureFadeOutSound", &Module::featureFadeOutSound)
        .field("featureShowSound", &Module::featureShowSound)
        .field("featureIdleAnimName", &Module::featureIdleAnimName)
        .field("shouldGoToIdleOnPaylineHide", &Module::shouldGoToIdleOnPaylineHide)
        .field("multiplierFlourishSounds", &Module::multiplierFlourishSounds)
        .field("multiplierFlourishEchoSounds", &Module::multiplierFlourishEchoSounds)
        .field("multiplierVOSounds", &Module::multiplierVOSounds)
        .field("FEATURE_SYMBOL_ANIMATION_LENGTHS", &Module::FEATURE_SYMBOL_ANIMATION_LENGTHS)
        .field("FEATURE_SYMBOL_ANIMATION_DELAYS", &Module::FEATURE_SYMBOL_ANIMATION_DELAYS)
        .field("NORMAL_SYMBOL_ANIMATION_LENGTH", &Module::NORMAL_SYMBOL_ANIMATION_LENGTH)
        .field("MULTIPLIER_FLOURISH_ECHO_DELAY", &Module::MULTIPLIER_FLOURISH_ECHO_DELAY)
        .field("MULTIPLIER_OUTCOME_VO_DELAY", &Module::MULTIPLIER_OUTCOME_VO_DELAY)
        .field("FEATURE_SYMBOL_IDLE_ANIM_NAME", &Module::FEATURE_SYMBOL_IDLE_ANIM_NAME)
        .field("FEATURE_SYMBOL_OUTCOME_ANIM_NAME", &Module::FEATURE_SYMBOL_OUTCOME_ANIM_NAME)
        .field("alwaysPlayMultiplierFlourishSounds", &Module::alwaysPlayMultiplierFlourishSounds)
        .field("shouldPlaySymbolPaylineVOs", &Module::shouldPlaySymbolPaylineVOs);
}

// The echo list is not sized here. That makes no difference to playback, since a missing entry and
// an empty sound name are both skipped.
MultiplierPayBoxDisplayModule::MultiplierPayBoxDisplayModule()
    : multiplierFlourishSounds(MULTIPLIER_FEATURE_COUNT)
    , multiplierVOSounds(MULTIPLIER_FEATURE_COUNT)
{
}

const OrderedMap<std::string, MultiplierPayBoxDisplayModule::Feature>& MultiplierPayBoxDisplayModule::featureNameDict()
{
    // Built on the first call and then shared by all instances, which is why a reference can be
    // returned.
    static const OrderedMap<std::string, Feature> names = {
        {"W2", Feature::W2},
        {"W3", Feature::W3},
        {"W4", Feature::W4},
        {"W10", Feature::W10},
        {"BN", Feature::BN},
        {"TR", Feature::TR},
    };
    return names;
}

MultiplierPayBoxDisplayModule::Feature MultiplierPayBoxDisplayModule::getFeatureForSymbol(const std::string& symbolName)
{
    const Feature* feature = featureNameDict().find(symbolName);
    // Names outside the table become None, the value by which callers leave early.
    return feature ? *feature : Feature::None;
}

List<std::string> MultiplierPayBoxDisplayModule::currentFeatureSymbols() const
{
    // No game or no outcome reads as no feature, so the methods built on this can be called before
    // the first spin.
    if (!reelGame || !reelGame->outcome)
        return {};
    return reelGame->outcome->getReevaluationFeatureSymbols();
}

MultiplierPayBoxDisplayModule::Feature MultiplierPayBoxDisplayModule::getCurrentFeatureEnum() const
{
    const List<std::string> symbols = currentFeatureSymbols();
    // Only the first feature symbol counts; further ones in the reevaluation are ignored.
    return symbols.empty() ? Feature::None : getFeatureForSymbol(symbols.front());
}

std::string MultiplierPayBoxDisplayModule::getFeatureEnumName() const
{
    return enumName(getCurrentFeatureEnum());
}

float MultiplierPayBoxDisplayModule::getCurrentFeatureAnimationLength() const
{
    const float* length = entryAt(FEATURE_SYMBOL_ANIMATION_LENGTHS, getCurrentFeatureEnum());
    // Zero stands both for no feature and for a feature without a configured length.
    return length ? *length : 0;
}

void MultiplierPayBoxDisplayModule::logNotConfigured() const
{
    logError("Something isn't right, animations aren't configured for MultiplierPayBoxDisplayModule!");
}

void MultiplierPayBoxDisplayModule::showFeature(Feature feature, std::optional<float> normalizedTime)
{
    // Set even if no animation is found below; it records that a feature was asked for since the
    // last pre-spin.
    isFeatureShown = true;
    // Separate animators take precedence when both kinds are set. They share one state name and
    // differ by animator, while the single animator picks its state by feature.
    if (!featureSymbolAnimators.empty()) {
        if (const Ref<Animator>* animator = entryAt(featureSymbolAnimators, feature); animator && *animator)
            (*animator)->play(FEATURE_SYMBOL_OUTCOME_ANIM_NAME, Animator::anyLayer, normalizedTime);
    } else if (singleSymbolAnimator) {
        // A missing time means the start here, whereas the separate animators receive it as
        // missing. A value of 1 shows the state's end. A feature without a state name is skipped
        // without the log below.
        if (const std::string* state = entryAt(featureAnimationNames, feature))
            singleSymbolAnimator->play(*state, Animator::anyLayer, normalizedTime.value_or(0));
    } else {
        logNotConfigured();
    }
}

void MultiplierPayBoxDisplayModule::onEnable()
{
    SlotModule::onEnable();
    // Separate animators per feature hold nothing to lose: only the single animator's state is set back.
    if (isFeatureShown && featureSymbolAnimators.empty() && singleSymbolAnimator)
        resetBoxDisplayAnimationToEnd();
}

Routine MultiplierPayBoxDisplayModule::executeOnPreSpin()
{
    // Cleared first, so enabling the module during the new spin does not bring the old feature
    // back.
    isFeatureShown = false;
    if (featureSymbolPayBox && featureSymbolPayBox->isShowing)
        StartCoroutine(featureSymbolPayBox->hide());

    // The outcome is still the one of the spin that is ending.
    const Feature feature = getCurrentFeatureEnum();
    if (feature == Feature::None)
        co_return;
    const std::string* fadeOut = entryAt(featureFadeOutNames, feature);
    // Only the single animator can fade a feature out. The sound is tied to the animation and is
    // not played when that is absent.
    if (!fadeOut || fadeOut->empty() || !singleSymbolAnimator)
        co_return;
    singleSymbolAnimator->play(*fadeOut, Animator::anyLayer, 0.0f);
    if (!featureFadeOutSound.empty())
        Audio::play(featureFadeOutSound);
}

void MultiplierPayBoxDisplayModule::playWinState(Feature feature)
{
    // Uses the single animator without a test, so it must be set; `executeOnPaylineDisplay` sees
    // to that.
    const std::string* winState = entryAt(featureWinAnimationNames, feature);
    if (!winState) {
        // Features without a win state fall back to their normal animation, played from the start.
        showFeature(feature, 0.0f);
        return;
    }
    // A win state that is still playing for an earlier line is left to play out.
    const bool isRunning =
        singleSymbolAnimator->isInState(*winState, 0) && singleSymbolAnimator->currentState(0).normalizedTime() <= 1;
    // At a normalized time of 0.4 the state is left alone; at 1.2 it has gone through once and is
    // started again.
    if (!isRunning)
        singleSymbolAnimator->play(*winState, Animator::anyLayer, 0.0f);
}

Routine MultiplierPayBoxDisplayModule::executeOnPaylineDisplay(
    Shared<SlotOutcome> outcome, PayTable::LineWin lineWin, Color paylineColor)
{
    // The feature is the reel game's, whichever sub-outcome the line comes from.
    const List<std::string> symbols = currentFeatureSymbols();
    // Stored ahead of the early exits, as the hide routine reads the line's symbol to work out its
    // wait.
    storedLineWin = lineWin;
    // Lines with exactly four matches are boxed; three or five leave the display as it is.
    if (symbols.empty() || lineWin.symbolMatchCount != BOXED_LINE_LENGTH)
        co_return;
    const std::string& symbol = symbols.front();
    // Knowing the feature is not enough: "W3" and "TR" pass the letter test below, while "BN" is
    // known but has neither letter, so its lines are not boxed.
    const Feature feature = getFeatureForSymbol(symbol);
    // A feature that the module does not know has no entries in the lists to show it by.
    if (feature == Feature::None || (!containsText(symbol, "W") && !containsText(symbol, "T")))
        co_return;

    if (featureSymbolPayBox) {
        featureSymbolPayBox->changeColor(paylineColor);
        // Not awaited, so the box and the feature's animation begin together.
        StartCoroutine(featureSymbolPayBox->show(0, 0));
    }
    // With no animator at all this also goes to `showFeature`, which logs the missing setup.
    // `playWinState` is left for the case it needs, a single animator on its own.
    if (!featureSymbolAnimators.empty() || !singleSymbolAnimator)
        showFeature(feature, {});
    else
        playWinState(feature);
    // Set last, so that the hide routine has nothing to do for lines that left early above.
    wasDisplayingCustomPaybox = true;
}

Routine MultiplierPayBoxDisplayModule::executeOnPaylineHide()
{
    if (!wasDisplayingCustomPaybox)
        co_return;

    const Feature feature = getCurrentFeatureEnum();
    // With a feature length of 3, a line of an "F" symbol waits 3 - 1 = 2 seconds. Another line
    // with NORMAL_SYMBOL_ANIMATION_LENGTH at 2 waits 1, and a length no longer than the lead means
    // no wait.
    const float lead = containsText(storedLineWin.symbol, "F") ? FEATURE_LINE_LEAD : NORMAL_SYMBOL_ANIMATION_LENGTH;
    if (const float* length = entryAt(FEATURE_SYMBOL_ANIMATION_LENGTHS, feature); length && *length - lead > 0)
        co_yield RuxoWaitForSeconds(*length - lead);

    // Hidden after the wait, so the box stays up for the remainder of the feature's animation.
    if (featureSymbolPayBox && featureSymbolPayBox->isShowing)
        StartCoroutine(featureSymbolPayBox->hide());

    const List<std::string> symbols = currentFeatureSymbols();
    // Narrower than the display test: a "TR" feature is boxed but does not return to idle here.
    if (shouldGoToIdleOnPaylineHide && !symbols.empty() && containsText(symbols.front(), "W")) {
        if (!featureSymbolAnimators.empty()) {
            if (const Ref<Animator>* animator = entryAt(featureSymbolAnimators, feature); animator && *animator)
                (*animator)->play(FEATURE_SYMBOL_IDLE_ANIM_NAME);
        } else if (singleSymbolAnimator) {
            singleSymbolAnimator->play(FEATURE_SYMBOL_IDLE_ANIM_NAME);
        } else {
            logNotConfigured();
        }
    }
    wasDisplayingCustomPaybox = false;
}

Routine MultiplierPayBoxDisplayModule::playBoxDisplayAnimation(bool isPlayingShowSound)
{
    const Feature feature = getCurrentFeatureEnum();
    if (feature == Feature::None)
        co_return;
    // The delay holds back the sounds as well as the animation, so they stay together. A missing
    // or zero entry starts them at once.
    if (const float* delay = entryAt(FEATURE_SYMBOL_ANIMATION_DELAYS, feature); delay && *delay > 0)
        co_yield RuxoWaitForSeconds(*delay);

    if (isPlayingShowSound && !featureShowSound.empty())
        Audio::play(featureShowSound);
    if (alwaysPlayMultiplierFlourishSounds)
        playMultiplierFlourishSound();
    // No start time is given, so the single animator begins at 0.
    showFeature(feature, {});
}

void MultiplierPayBoxDisplayModule::resetBoxDisplayAnimationToEnd()
{
    const Feature feature = getCurrentFeatureEnum();
    // Jumps to the last frame instead of replaying, so the box looks as it did once the animation
    // had finished.
    if (feature != Feature::None)
        showFeature(feature, 1.0f);
}

void MultiplierPayBoxDisplayModule::playMultiplierFlourishSound()
{
    const Feature feature = getCurrentFeatureEnum();
    if (!isMultiplier(feature))
        return;
    if (const std::string* sound = entryAt(multiplierFlourishSounds, feature); sound && !sound->empty())
        Audio::play(*sound);
    // Independent of the main sound: an echo plays after its delay even where no flourish is
    // configured.
    if (const std::string* echo = entryAt(multiplierFlourishEchoSounds, feature); echo && !echo->empty())
        Audio::play(*echo, 1, 0, MULTIPLIER_FLOURISH_ECHO_DELAY);
}

void MultiplierPayBoxDisplayModule::playMultiplierVOSound()
{
    const Feature feature = getCurrentFeatureEnum();
    if (!isMultiplier(feature))
        return;
    // The same lookup as for the flourish, but from the voice list and always passed the outcome
    // delay.
    if (const std::string* sound = entryAt(multiplierVOSounds, feature); sound && !sound->empty())
        Audio::play(*sound, 1, 0, MULTIPLIER_OUTCOME_VO_DELAY);
}

void MultiplierPayBoxDisplayModule::playFeatureIdleAnim()
{
    // Uses `featureIdleAnimName`, a separate setting from the FEATURE_SYMBOL_IDLE_ANIM_NAME played
    // when a line hides. Separate feature animators are not touched.
    if (singleSymbolAnimator && !featureIdleAnimName.empty())
        singleSymbolAnimator->play(featureIdleAnimName);
}

} // namespace casino
