// The scene sounds and animations of the rounds, the sound keys by round, messages, glows and fades.
#include "bonus/picking/PickGameButtonData.h"
#include "bonus/picking/configurable/GenericPickemGameCore.h"
#include "core/Common.h"
#include "core/animation/CommonAnimation.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/widgets/Label.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

namespace {

// Runs the rounds' sound and animation rules and maps sound keys, messages, glows and fades.
// armSoundRules must prepare a round's sound rules before playSceneSounds counts them down, since
// both work on the same stored counters. Scene animations are filtered by event and parameter,
// started side by side, and waited for only where a rule asks to block. Sound keys are built from
// a prefix and a round, with fallbacks when the map gives an empty result.
constexpr float MUSIC_FADEOUT = 2.0f;

} // namespace

// Fills in fields left at 0 and draws the starting counters, writing into the stored rules.
// Without it a counter of 0 would drop to -1 at the first event and never pass through 1, so the
// rule would stay silent.
void GenericPickemGameCore::armSoundRules()
{
    SoundDefinitions* rules = roundEntry(soundDefinitionsByRound);
    if (!rules)
        return;
    for (SoundDefinition& rule : rules->sounds) {
        if (rule.counter == 0)
            rule.counter = 1;
        if (rule.frequency == 0)
            rule.frequency = 1;
        if (rule.percent == 0)
            rule.percent = 100;
        // The upper bound is exclusive, hence the added 1: a counter of 2 with a maxCounter of 4
        // starts at 2, 3 or 4.
        if (rule.counter < rule.maxCounter)
            rule.counter = Random::range(rule.counter, rule.maxCounter + 1);
        if (rule.isCollection) {
            if (rule.shouldResetCollection)
                Audio::resetCollection(rule.soundName);
            Audio::setCollectionCycling(rule.soundName, rule.shouldCycleCollection);
        }
    }
}

// Each event of the given type costs a matching rule one count and adds one try, even if nothing
// plays. With counter 1 and frequency 3, a rule without filters comes due on events 1, 4 and 7.
void GenericPickemGameCore::playSceneSounds(PlayType playType)
{
    SoundDefinitions* rules = roundEntry(soundDefinitionsByRound);
    if (!rules)
        return;
    for (SoundDefinition& rule : rules->sounds) {
        if (rule.playType != playType)
            continue;
        const int counter = rule.counter--;
        const int tries = ++rule.numTries;
        // A rule fires on the event that takes its counter from 1 to 0; a filter that turns it down leaves it spent.
        if (counter != 1 || (rule.onlyOnNthPick != 0 && rule.onlyOnNthPick != numPicksSoFar)
            || (rule.onlyOnNthTry != 0 && rule.onlyOnNthTry != tries)
            || (rule.startPlayingOnNthTry != 0 && rule.startPlayingOnNthTry > tries)
            || (rule.keepPlayingUntilNthTry != 0 && tries > rule.keepPlayingUntilNthTry))
            continue;
        // The draw runs from 0 to 99, so 100 always passes. A lost draw still sets the counter
        // again below, unlike a filter that turns the rule down.
        if (Random::range(0, 100) < rule.percent) {
            if (!rule.soundName.empty()) {
                if (!rule.isLooping) {
                    Audio::play(rule.soundName, 1, 0, rule.delayBeforePlay);
                } else if (playType == PlayType::DuringRollup && canPlayJackpotAdvancingRollupLoopSounds) {
                    jackpotAdvanceRollupLoopSound = Audio::play(rule.soundName, 1, 0, rule.delayBeforePlay);
                }
            }
            if (!rule.musicName.empty())
                Audio::switchMusicKeyImmediate(rule.musicName, MUSIC_FADEOUT);
            ++rule.numPlays;
        }
        rule.counter = rule.frequency;
        // With frequency 2 and maxFrequency 4, the next turn comes after 2, 3 or 4 further events.
        if (rule.frequency < rule.maxFrequency)
            rule.counter = Random::range(rule.frequency, rule.maxFrequency + 1);
    }
}

// Lends the matching rules a separate play type for one call of playSceneSounds, so that they go
// through the usual counters and filters while rules for other strings are not counted.
void GenericPickemGameCore::playMatchedSceneSounds(const std::string& matchString)
{
    SoundDefinitions* rules = roundEntry(soundDefinitionsByRound);
    if (!rules)
        return;
    bool anyMatched = false;
    for (SoundDefinition& rule : rules->sounds) {
        if (rule.playType == PlayType::StringMatched && rule.matchName == matchString) {
            rule.playType = PlayType::IsStringMatched;
            anyMatched = true;
        }
    }
    if (!anyMatched)
        return;
    playSceneSounds(PlayType::IsStringMatched);
    // The type has to be put back, or these rules would fire for the next matched string too and
    // could no longer be found by their own.
    for (SoundDefinition& rule : rules->sounds) {
        if (rule.playType == PlayType::IsStringMatched)
            rule.playType = PlayType::StringMatched;
    }
}

Routine GenericPickemGameCore::playSceneAnimations(PlayType playType, int64_t optionalParameter)
{
    if (const AnimationDefinitions* animations = roundEntry(animationDefinitionsByRound))
        co_yield StartCoroutine(playSceneAnimations(animations->animations, playType, optionalParameter));
}

// The list is taken by value, so the references into it stay valid while this routine is
// suspended. Matching rules start in list order without waiting for one another.
Routine GenericPickemGameCore::playSceneAnimations(
    List<AnimationDefinition> animationList, PlayType playType, int64_t optionalParameter)
{
    List<Shared<RuxoCoroutine>> blocking;
    for (int i = 0; i < animationList.count(); ++i) {
        const AnimationDefinition& rule = animationList[i];
        // A rule parameter of -1 accepts any value; a rule set to 2 runs only when the caller
        // passes 2.
        if (rule.playType != playType || (rule.optionalParameter != -1 && rule.optionalParameter != optionalParameter)
            || !checkAnimDefRules(rule))
            continue;
        // The sound's delay counts from here, not from the end of the animation's delay, and the
        // sound plays even if the rule has no animator.
        if (!rule.soundName.empty())
            Audio::playWithDelay(rule.soundName, rule.soundDelay);
        const Shared<RuxoCoroutine> running = StartCoroutine(playSceneAnimation(rule));
        if (rule.shouldBlockUntilAnimationFinished)
            blocking.push_back(running);
    }
    co_yield StartCoroutine(Common::waitForCoroutinesToEnd(blocking));
}

// Works on its own copy of the rule, since it may still be running after the list it came from is
// gone.
Routine GenericPickemGameCore::playSceneAnimation(AnimationDefinition animationDef)
{
    if (!animationDef.animator)
        co_return;
    co_yield RuxoWaitForSeconds(animationDef.ANIM_DELAY);
    // The object is switched on only after the delay, so it does not appear early. If useSetActive
    // is set it is also switched off at the end, even when the other flag is set too.
    if (animationDef.useSetActive || animationDef.shouldActivateAndStayActive)
        animationDef.animator->sceneObject()->setActive(true);
    std::string state = animationDef.ANIM_NAME;
    // The name is taken by the previous pick's index. With no previous pick, or an index outside
    // the array, ANIM_NAME stays in use.
    if (animationDef.playSource == AnimationDefinition::PlaySource::PreviousPick && previousPickIndex >= 0
        && animationDef.ANIM_NAME_ARRAY.hasIndex(previousPickIndex))
        state = animationDef.ANIM_NAME_ARRAY[previousPickIndex];
    // A negative override waits for the animation itself. Zero or more replaces that wait with a
    // fixed number of seconds, whatever the clip's length.
    if (animationDef.ANIM_LENGTH_OVERRRIDE < 0) {
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(animationDef.animator, state));
    } else {
        animationDef.animator->play(state);
        co_yield RuxoWaitForSeconds(animationDef.ANIM_LENGTH_OVERRRIDE);
    }
    if (animationDef.useSetActive)
        animationDef.animator->sceneObject()->setActive(false);
}

// Only PreviousPickEquals restricts anything: with an argument of 2 it passes when the previous
// pick index is 2. Other play rules pass unchecked.
bool GenericPickemGameCore::checkAnimDefRules(const AnimationDefinition& animDef) const
{
    return animDef.playRule != AnimationDefinition::PlayRule::PreviousPickEquals
        || animDef.ruleArgument == previousPickIndex;
}

// Round 0 uses the bare prefix and later rounds count from 2, so "key" stays "key" for 0 and
// becomes "key2" for 1.
std::string GenericPickemGameCore::addNumberAsSoundKeyPostfix(const std::string& prefix, int number)
{
    return number == 0 ? prefix : prefix + std::to_string(number + 1);
}

std::string GenericPickemGameCore::addNumberAsSecondarySoundKeyPostfix(const std::string& srcString, int number)
{
    return srcString + "_" + std::to_string(number);
}

// CURRENT_ROUND stands in for currentStage; any other value is used as the zero-based round.
std::string GenericPickemGameCore::getSoundMappingByRound(const std::string& prefix, int roundOverride) const
{
    const int round = roundOverride == CURRENT_ROUND ? currentStage : roundOverride;
    return Audio::soundMap(addNumberAsSoundKeyPostfix(prefix, round));
}

// Falls back to the bare prefix, which is also the key of round 0, so later rounds need their own
// mapping only where they differ.
std::string GenericPickemGameCore::getSoundMappingByRoundDefaultTo0(const std::string& prefix, int roundOverride) const
{
    const std::string mapped = getSoundMappingByRound(prefix, roundOverride);
    return mapped.empty() ? Audio::soundMap(prefix) : mapped;
}

// For prefix "key", round 1 and index 0, it tries "key2_1" and then "key2". An index of -1 tries
// the bare "key" first, and "key2" only if that gives nothing.
std::string GenericPickemGameCore::getSoundMappingByRoundAndIndex(
    const std::string& prefix, int roundOverride, int mappingIndexNumber) const
{
    const int round = roundOverride == CURRENT_ROUND ? currentStage : roundOverride;
    const std::string byRound = addNumberAsSoundKeyPostfix(prefix, round);
    const std::string first = mappingIndexNumber == -1
        ? Audio::soundMap(prefix)
        : Audio::soundMap(addNumberAsSecondarySoundKeyPostfix(byRound, mappingIndexNumber + 1));
    return first.empty() ? Audio::soundMap(byRound) : first;
}

void GenericPickemGameCore::playPickemPickedSound()
{
    Audio::play(getSoundMappingByRoundDefaultTo0(PICKEM_PICKED_PREFIX));
}

// With doSkipCheck set, nothing plays while the reveal wait is being skipped, which keeps quick
// reveals from piling up sounds.
void GenericPickemGameCore::playNotChosenAudio(bool doSkipCheck, int round)
{
    if (doSkipCheck && revealWait->isSkipping)
        return;
    std::string key = getSoundMappingByRound(REVEAL_SOUND_NAME_PREFIX, round);
    if (key.empty())
        key = Audio::soundMap(REVEAL_SOUND_NAME_PREFIX);
    Audio::play(key);
}

std::string GenericPickemGameCore::getRollupSound()
{
    return !rollupSoundOverride.empty() ? rollupSoundOverride : getSoundMappingByRoundDefaultTo0(ROLLUP_SOUND_PREFIX);
}

std::string GenericPickemGameCore::getRollupTermSound()
{
    return !rollupTermOverride.empty() ? rollupTermOverride
                                       : getSoundMappingByRoundDefaultTo0(ROLLUP_TERM_SOUND_PREFIX);
}

// The text is looked up once and shared by the labels; empty slots in the list are passed over.
void GenericPickemGameCore::writeMessage(const std::string& key)
{
    const std::string text =
        SHOULD_CAPITALIZE_LOCALIZATIONS ? Localize::toUpper(Localize::text(key)) : Localize::text(key);
    for (const Ref<Label>& label : messagingLabels) {
        if (label)
            label->setText(text);
    }
}

void GenericPickemGameCore::setMessagingToPickItem()
{
    writeMessage(PICK_ITEM_LOCALIZATION_KEY);
}

void GenericPickemGameCore::setMessagingToValueIncreased()
{
    writeMessage(VALUE_INCREASED_LOCALIZATION_KEY);
}

void GenericPickemGameCore::setMessagingToGameOver()
{
    writeMessage(GAME_OVER_LOCALIZATION_KEY);
}

// Glows and shadows are set to opposite states, so a pick shows one or the other. A stage without
// a button list, or a button without pick data, is skipped.
void GenericPickemGameCore::showPickemGlows(bool shouldGlow)
{
    if (!pickmeButtonList.hasIndex(currentStage))
        return;
    const List<Ref<SceneObject>> selectable = pickmeButtonList[currentStage];
    for (const Ref<SceneObject>& button : selectable) {
        const Shared<PickGameButtonData> pick = getPickGameButton(getButtonIndex(button));
        if (!pick)
            continue;
        for (const Ref<MeshRenderer>& glow : pick->glowList) {
            if (glow)
                glow->sceneObject()->setActive(shouldGlow);
        }
        showPickemGlowShadow(pick, !shouldGlow);
    }
}

void GenericPickemGameCore::showPickemGlowShadow(const Shared<PickGameButtonData>& pgbd, bool shouldShowShadow)
{
    for (const Ref<MeshRenderer>& shadow : pgbd->glowShadowList) {
        if (shadow)
            shadow->sceneObject()->setActive(shouldShowShadow);
    }
}

// The loop ends when removeNextPickGameButton returns null. Picks are taken out even if the round
// has no animation names or a pick has no animator, so this also empties the set.
void GenericPickemGameCore::fadeOutRemainingPicks()
{
    const RoundAnimationNames* names = roundEntry(animationNamesByRound);
    while (const Shared<PickGameButtonData> pick = removeNextPickGameButton()) {
        if (names && pick->animator)
            pick->animator->play(names->FADE_OUT_ANIM_NAME);
    }
}

// The pick must not be null, but its animator may be: that is checked when the fades are played.
void GenericPickemGameCore::addNewFadeObject(const Shared<PickGameButtonData>& pick, const std::string& animationName)
{
    picksToFade.push_back({pick->animator, animationName});
}

void GenericPickemGameCore::fadeOutRemainingPicksWithMultipleAnimationNames()
{
    for (const FadeAnimationDefinition& fade : picksToFade) {
        if (fade.objectAnimator)
            fade.objectAnimator->play(fade.fadeAnimationName);
    }
    // Without clearing, the next call would play these fades again along with the new ones.
    picksToFade.clear();
}

} // namespace casino
