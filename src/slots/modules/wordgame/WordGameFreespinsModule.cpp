/*
 * Fills a bar of letter slots with the word a mutation brings, holds a credit value for each slot
 * and shows their sum as the jackpot. Values and display are kept apart:
 * applyMultiplierToAllLetterValues changes currentLetterValues alone, and the update routines play
 * the effects and write the labels from it. The word's place on the bar comes from fittingOffset,
 * so currentWord has to be set first. Symbol names are sorted into kinds by specialOf, and the
 * lookups at the end map a kind to its cacher, animation, sound, factor or burst.
 */
#include "slots/modules/wordgame/WordGameFreespinsModule.h"

#include "bonus/BonusBetMultiplier.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/games/ReelGame.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(WordGameFreespinsModule, SlotModule);

void WordGameFreespinsModule::describe(Description<WordGameFreespinsModule>& type)
{
    using Module = WordGameFreespinsModule;
    type.field("letterAnimators", &Module::letterAnimators)
        .field("letterTileCenters", &Module::letterTileCenters)
        .field("LETTER_OFF_ANIM_NAME", &Module::LETTER_OFF_ANIM_NAME)
        .field("LETTER_ON_ANIM_NAME", &Module::LETTER_ON_ANIM_NAME)
        .field("DELAY_BETWEEN_REMOVE_OLD_LETTERS", &Module::DELAY_BETWEEN_REMOVE_OLD_LETTERS)
        .field("DELAY_BETWEEN_NEW_LETTERS", &Module::DELAY_BETWEEN_NEW_LETTERS)
        .field("letterLabelTexts", &Module::letterLabelTexts)
        .field("letterValueTexts", &Module::letterValueTexts)
        .field("letterEffectsAnimators", &Module::letterEffectsAnimators)
        .field("LETTER_EFFECT_DL_ANIM_NAME", &Module::LETTER_EFFECT_DL_ANIM_NAME)
        .field("LETTER_EFFECT_TL_ANIM_NAME", &Module::LETTER_EFFECT_TL_ANIM_NAME)
        .field("LETTER_EFFECT_DW_ANIM_NAME", &Module::LETTER_EFFECT_DW_ANIM_NAME)
        .field("LETTER_EFFECT_TW_ANIM_NAME", &Module::LETTER_EFFECT_TW_ANIM_NAME)
        .field("UPDATE_LETTER_VALUE_DURING_EFFECT_DELAY_TIME", &Module::UPDATE_LETTER_VALUE_DURING_EFFECT_DELAY_TIME)
        .field("jackpotLabelText", &Module::jackpotLabelText)
        .field("playButtonAnimator", &Module::playButtonAnimator)
        .field("customSCFlyToTransform", &Module::customSCFlyToTransform)
        .field("PLAY_BUTTON_OFF_ANIM_NAME", &Module::PLAY_BUTTON_OFF_ANIM_NAME)
        .field("PLAY_BUTTON_PLAY_ANIM_NAME", &Module::PLAY_BUTTON_PLAY_ANIM_NAME)
        .field("barEffectAnimator", &Module::barEffectAnimator)
        .field("UPDATE_JACKPOT_BAR_DURING_EFFECT_DELAY_TIME", &Module::UPDATE_JACKPOT_BAR_DURING_EFFECT_DELAY_TIME)
        .field("BAR_EFFECT_DL_ANIM_NAME", &Module::BAR_EFFECT_DL_ANIM_NAME)
        .field("BAR_EFFECT_TL_ANIM_NAME", &Module::BAR_EFFECT_TL_ANIM_NAME)
        .field("BAR_EFFECT_DW_ANIM_NAME", &Module::BAR_EFFECT_DW_ANIM_NAME)
        .field("BAR_EFFECT_TW_ANIM_NAME", &Module::BAR_EFFECT_TW_ANIM_NAME)
        .field("playBarCelebrationEffectAnimator", &Module::playBarCelebrationEffectAnimator)
        .field("PLAY_BAR_CELEB_EFFECT_ON_ANIM_NAME", &Module::PLAY_BAR_CELEB_EFFECT_ON_ANIM_NAME)
        .field("PLAY_BAR_CELEB_EFFECT_OFF_ANIM_NAME", &Module::PLAY_BAR_CELEB_EFFECT_OFF_ANIM_NAME)
        .field("doubleWordSparkleBurstEffect", &Module::doubleWordSparkleBurstEffect)
        .field("tripleWordSparkleBurstEffect", &Module::tripleWordSparkleBurstEffect)
        .field("SPARKLE_BURST_WAIT_BEFORE_HIDING", &Module::SPARKLE_BURST_WAIT_BEFORE_HIDING)
        .field("PLAY_BAR_CELEB_WAIT_BEFORE_HIDING", &Module::PLAY_BAR_CELEB_WAIT_BEFORE_HIDING)
        .field("playBarTransitionAnimator", &Module::playBarTransitionAnimator)
        .field("activatedPlayButton", &Module::activatedPlayButton)
        .field("PLAY_BAR_INTRO_TRANSITION_ANIM_NAME", &Module::PLAY_BAR_INTRO_TRANSITION_ANIM_NAME)
        .field("isPlayBarIntroTransitionAnimBlocking", &Module::isPlayBarIntroTransitionAnimBlocking)
        .field("PLAY_BAR_OUTRO_TRANSITION_ANIM_NAME", &Module::PLAY_BAR_OUTRO_TRANSITION_ANIM_NAME)
        .field("playAnticipationAndOutcome", &Module::playAnticipationAndOutcome)
        .field("wd2FlyingSymbolTemplate", &Module::wd2FlyingSymbolTemplate)
        .field("wd3FlyingSymbolTemplate", &Module::wd3FlyingSymbolTemplate)
        .field("w2FlyingSymbolTemplate", &Module::w2FlyingSymbolTemplate)
        .field("w3FlyingSymbolTemplate", &Module::w3FlyingSymbolTemplate)
        .field("scFlyingSymbolTemplate", &Module::scFlyingSymbolTemplate)
        .field("wordJustification", &Module::wordJustification)
        .field("flyingSymbolPoolObject", &Module::flyingSymbolPoolObject)
        .field("FLYING_SYMBOL_FLY_TIME", &Module::FLYING_SYMBOL_FLY_TIME)
        .field("FLYING_LETTER_SYMBOL_END_SCALE", &Module::FLYING_LETTER_SYMBOL_END_SCALE)
        .field("FLYING_WORD_SYMBOL_END_SCALE", &Module::FLYING_WORD_SYMBOL_END_SCALE)
        .field("FLYING_SC_SYMBOL_END_SCALE", &Module::FLYING_SC_SYMBOL_END_SCALE)
        .field("DOUBLE_LETTER_SYMBOL_NAME", &Module::DOUBLE_LETTER_SYMBOL_NAME)
        .field("TRIPLE_LETTER_SYMBOL_NAME", &Module::TRIPLE_LETTER_SYMBOL_NAME)
        .field("REPLACE_SPECIAL_SYMBOL_WITH_SYMBOL_NAME", &Module::REPLACE_SPECIAL_SYMBOL_WITH_SYMBOL_NAME)
        .field("DOUBLE_LETTER_SYMBOL_INIT_SOUND", &Module::DOUBLE_LETTER_SYMBOL_INIT_SOUND)
        .field("DOUBLE_LETTER_SYMBOL_VO_SOUND", &Module::DOUBLE_LETTER_SYMBOL_VO_SOUND)
        .field("DOUBLE_LETTER_APPLIED_SOUND", &Module::DOUBLE_LETTER_APPLIED_SOUND)
        .field("TRIPLE_LETTER_SYMBOL_INIT_SOUND", &Module::TRIPLE_LETTER_SYMBOL_INIT_SOUND)
        .field("TRIPLE_LETTER_SYMBOL_VO_SOUND", &Module::TRIPLE_LETTER_SYMBOL_VO_SOUND)
        .field("TRIPLE_LETTER_APPLIED_SOUND", &Module::TRIPLE_LETTER_APPLIED_SOUND)
        .field("DOUBLE_WORD_SYMBOL_INIT_SOUND", &Module::DOUBLE_WORD_SYMBOL_INIT_SOUND)
        .field("DOUBLE_WORD_SYMBOL_VO_SOUND", &Module::DOUBLE_WORD_SYMBOL_VO_SOUND)
        .field("TRIPLE_WORD_SYMBOL_INIT_SOUND", &Module::TRIPLE_WORD_SYMBOL_INIT_SOUND)
        .field("TRIPLE_WORD_SYMBOL_VO_SOUND", &Module::TRIPLE_WORD_SYMBOL_VO_SOUND)
        .field("PLAY_SYMBOL_INIT_SOUND", &Module::PLAY_SYMBOL_INIT_SOUND)
        .field("PLAY_SYMBOL_VO_SOUND", &Module::PLAY_SYMBOL_VO_SOUND)
        .field("PLAY_WORD_APPLIED_SOUND", &Module::PLAY_WORD_APPLIED_SOUND)
        .field("SYMBOL_TRAVEL_TO_TOP_SOUND", &Module::SYMBOL_TRAVEL_TO_TOP_SOUND)
        .field("SHOW_JACKPOT_VALUE_SOUND", &Module::SHOW_JACKPOT_VALUE_SOUND)
        .field("JACKPOT_INCREMENT_SOUND", &Module::JACKPOT_INCREMENT_SOUND)
        .field("NEW_TILE_LOAD_SOUND", &Module::NEW_TILE_LOAD_SOUND)
        .field("ROLLUP_JACKPOT_SOUND", &Module::ROLLUP_JACKPOT_SOUND)
        .field("ROLLUP_TERM_JACKPOT_SOUND", &Module::ROLLUP_TERM_JACKPOT_SOUND)
        .field("TRANSITION_SOUND", &Module::TRANSITION_SOUND)
        .field("alternateMutationType", &Module::alternateMutationType);
}

void WordGameFreespinsModule::onCreate()
{
    // One value per letter animator, indexed by slot on the bar and not by position in the word.
    currentLetterValues.assign(letterAnimators.count(), 0);
    gameMultiplier = BonusBetMultiplier::current();
    // A template that is not set leaves its cacher null, and getCacherForFlyingSymbol then returns
    // that null without a warning.
    const auto cacherOf = [](const Ref<SceneObject>& flyingTemplate) {
        return flyingTemplate ? makeShared<SceneObjectCacher>(flyingTemplate) : nullptr;
    };
    wd2FlyingSymbolCacher = cacherOf(wd2FlyingSymbolTemplate);
    wd3FlyingSymbolCacher = cacherOf(wd3FlyingSymbolTemplate);
    w2FlyingSymbolCacher = cacherOf(w2FlyingSymbolTemplate);
    w3FlyingSymbolCacher = cacherOf(w3FlyingSymbolTemplate);
    scFlyingSymbolCacher = cacherOf(scFlyingSymbolTemplate);
    // A pool object set in the description is kept as it is. One made here sits under the module
    // at zero offset and unit scale, so it shares the module's local space.
    if (!flyingSymbolPoolObject) {
        flyingSymbolPoolObject = SceneObject::create("Flying Symbol Pool", transform());
        flyingSymbolPoolObject->transform()->setLocalPosition(Vec3::zero());
        flyingSymbolPoolObject->transform()->setLocalScale(Vec3::one());
    }
    SlotModule::onCreate();
}

Routine WordGameFreespinsModule::executePreReelsStopSpinning()
{
    // The list is copied, so the loop keeps its own entries while it waits for each word to be
    // laid out.
    const auto mutations = reelGame->mutationManager->mutations;
    for (int index = 0; index < mutations.count(); ++index) {
        const auto word = mutations[index].as<WordMutation>();
        if (!word)
            continue;
        // Scores are taken before the word is set up, because setupWordOnBar looks them up. A
        // mutation without scores leaves the earlier table in force.
        if (!word->letterScores.empty())
            letterScores = word->letterScores;
        co_yield StartCoroutine(setupWordOnBar(word->currentWord));
    }
}

// Gives the slot of the word's first letter, or a negative number when a right-justified word has
// no place. With 7 slots, 5 letters start at slot 2, 7 letters at 0, and 9 letters give -2; an
// empty word gives -1. Left-justified words start at 0 whatever their length, so callers must stop
// at the last slot themselves.
int WordGameFreespinsModule::getLetterOffset()
{
    switch (wordJustification) {
    case WordJustificationEnum::LEFT_JUSTIFIED:
        return 0;
    case WordJustificationEnum::RIGHT_JUSTIFIED:
        return currentWord.empty() ? -1 : slotCount() - static_cast<int>(currentWord.size());
    case WordJustificationEnum::CENTERED:
        break;
    }
    logError("Not yet supported!  Defaulting to LEFT_JUSTIFIED!");
    // The setting itself is changed, so later calls take the left-justified case and the error is
    // not logged again.
    wordJustification = WordJustificationEnum::LEFT_JUSTIFIED;
    return 0;
}

// Turns the negative results of getLetterOffset into an empty optional, so callers can leave
// before indexing a slot. Each call that finds no place logs the error again.
std::optional<int> WordGameFreespinsModule::fittingOffset()
{
    const int offset = getLetterOffset();
    if (offset >= 0)
        return offset;
    // The module stays: what the bar cannot show is still paid, as the server counts it.
    logError(formatText(
        "Mutation word letter count: {0} was smaller than letter slots: {1}", currentWord.size(), slotCount()));
    return std::nullopt;
}

void WordGameFreespinsModule::showJackpot(int64_t value)
{
    if (jackpotLabelText)
        jackpotLabelText->setText(CreditsEconomy::convertCredits(value, true));
}

// Lays the word out slot by slot, with a pause after each letter, and shows the jackpot once the
// last is in place. When the word has no place on the bar, the letters are passed over but the
// sounds and the jackpot label are still handled.
Routine WordGameFreespinsModule::setupWordOnBar(std::string word)
{
    // Has to be stored before fittingOffset is called, since the offset is worked out from
    // currentWord.
    currentWord = word;
    if (!PLAY_BUTTON_OFF_ANIM_NAME.empty() && playButtonAnimator)
        playButtonAnimator->play(PLAY_BUTTON_OFF_ANIM_NAME);
    // The old figure is blanked while the letters come in; showJackpot writes the new one at the
    // end.
    if (jackpotLabelText)
        jackpotLabelText->setText("");
    const std::optional<int> offset = fittingOffset();
    if (!NEW_TILE_LOAD_SOUND.empty())
        Audio::play(NEW_TILE_LOAD_SOUND);

    // Without an offset the loop starts at slotCount() and never enters its body, so *offset is
    // read only when it holds a value.
    for (int slot = offset.value_or(slotCount()); slot < slotCount(); ++slot) {
        const int letterIndex = slot - *offset;
        // Slots past the end of a left-justified word are skipped with no pause. For a word that
        // starts at slot 2, slot 4 takes letter 2.
        if (letterIndex >= static_cast<int>(currentWord.size()))
            continue;
        const std::string letter(1, currentWord[letterIndex]);
        if (letterLabelTexts[slot])
            letterLabelTexts[slot]->setText(letter);
        if (const int64_t* score = letterScores.find(letter)) {
            // The stored value already includes the game's multiplier: a score of 10 with a
            // multiplier of 3 is kept as 30. Sums and labels must not apply it again.
            currentLetterValues[slot] = *score * gameMultiplier;
            if (letterValueTexts[slot])
                letterValueTexts[slot]->setText(CreditsEconomy::convertCredits(currentLetterValues[slot], true));
        }
        if (letterAnimators[slot])
            letterAnimators[slot]->play(LETTER_ON_ANIM_NAME);
        co_yield RuxoWaitForSeconds(DELAY_BETWEEN_NEW_LETTERS);
    }

    if (!SHOW_JACKPOT_VALUE_SOUND.empty())
        Audio::play(SHOW_JACKPOT_VALUE_SOUND);
    // Computed after the loop, as the sum needs the values of all the word's slots. A derived
    // class may answer with a figure of its own.
    showJackpot(calculateCurrentJackpotValue());
}

// Turns the slots off from first to last and sets their values to zero, so they add nothing to a
// later sum. The label texts are not touched here; setupWordOnBar overwrites them as the next word
// comes in.
Routine WordGameFreespinsModule::hideOldLetters()
{
    for (int slot = 0; slot < slotCount(); ++slot) {
        if (letterAnimators[slot])
            letterAnimators[slot]->play(LETTER_OFF_ANIM_NAME);
        currentLetterValues[slot] = 0;
        co_yield RuxoWaitForSeconds(DELAY_BETWEEN_REMOVE_OLD_LETTERS);
    }
}

int64_t WordGameFreespinsModule::calculateCurrentJackpotValue()
{
    const std::optional<int> offset = fittingOffset();
    if (!offset)
        return 0;
    int64_t sum = 0;
    // Runs to the end of the bar and not just of the word, so slots behind a short left-justified
    // word count too and must be zero to add nothing. With an offset of 2 and values 0, 0, 10, 20,
    // 30 the sum is 60.
    for (int slot = *offset; slot < slotCount(); ++slot)
        sum += currentLetterValues[slot];
    return sum;
}

// Changes the stored values only; the labels show them after updateAllLetterValuesWithEffects.
// Values of 10 and 20 with a multiplier of 3 become 30 and 60. The 0 that
// getMultiplierValueForSymbol gives for other symbols would wipe the word's values.
void WordGameFreespinsModule::applyMultiplierToAllLetterValues(int64_t multiplier)
{
    const std::optional<int> offset = fittingOffset();
    if (!offset)
        return;
    // Bounded by both the bar and the word, since a left-justified word may be longer than the
    // bar.
    for (int letter = 0; *offset + letter < slotCount() && letter < static_cast<int>(currentWord.size()); ++letter)
        currentLetterValues[*offset + letter] *= multiplier;
}

// Plays the symbol's effect on one slot and then writes that slot's value. The value must already
// have been multiplied by then, because this routine only displays it. The index is a slot on the
// bar, and one outside the bar ends the routine with nothing played.
Routine WordGameFreespinsModule::updateLetterValueWithEffect(int letterIndex, std::string symbolServerName)
{
    if (letterIndex < 0 || letterIndex >= slotCount())
        co_return;
    if (const Ref<Animator> effect = letterEffectsAnimators[letterIndex])
        effect->play(getLetterEffectAnimNameForSymbol(symbolServerName));
    // Gives the effect time to cover the label before the number changes. A delay of 0 skips the
    // wait, so the text follows in the same step.
    if (UPDATE_LETTER_VALUE_DURING_EFFECT_DELAY_TIME != 0)
        co_yield RuxoWaitForSeconds(UPDATE_LETTER_VALUE_DURING_EFFECT_DELAY_TIME);
    if (letterValueTexts[letterIndex])
        letterValueTexts[letterIndex]->setText(CreditsEconomy::convertCredits(currentLetterValues[letterIndex], true));
}

Routine WordGameFreespinsModule::updateJackportBar(std::string symbolServerName)
{
    if (barEffectAnimator)
        barEffectAnimator->play(getBarEffectAnimNameForSymbol(symbolServerName));
    if (UPDATE_JACKPOT_BAR_DURING_EFFECT_DELAY_TIME != 0)
        co_yield RuxoWaitForSeconds(UPDATE_JACKPOT_BAR_DURING_EFFECT_DELAY_TIME);
    // Worked out after the wait, so a change made to the values during the effect is included.
    showJackpot(calculateCurrentJackpotValue());
}

// Runs the effect on all the word's slots at once and ends when the last has finished. It changes
// no values, so applyMultiplierToAllLetterValues has to come first if the labels are to show the
// new ones.
Routine WordGameFreespinsModule::updateAllLetterValuesWithEffects(std::string symbolServerName)
{
    const std::optional<int> offset = fittingOffset();
    if (!offset)
        co_return;
    if (const std::string applied = getWordMultiplierSound(symbolServerName); !applied.empty())
        Audio::play(applied);
    for (int slot = *offset;
        slot < currentLetterValues.count() && slot - *offset < static_cast<int>(currentWord.size()); ++slot) {
        // Counted before the start, so a routine that finishes at once still finds its own count
        // to take off.
        ++numLetterAnimsGoing;
        StartCoroutine(playWordMultiplierEffectOnLetter(slot, symbolServerName));
    }
    // Checked once a frame. The counter is a member, so two overlapping runs would wait for each
    // other's letters as well.
    while (numLetterAnimsGoing > 0)
        co_yield nextFrame;
}

Routine WordGameFreespinsModule::playWordMultiplierEffectOnLetter(int dataIndex, std::string symbolServerName)
{
    co_yield StartCoroutine(updateLetterValueWithEffect(dataIndex, symbolServerName));
    // Comes after the inner routine has ended by whichever path, including its early exit for a
    // slot outside the bar; a missed decrement would leave updateAllLetterValuesWithEffects
    // waiting forever.
    --numLetterAnimsGoing;
}

Routine WordGameFreespinsModule::playSparkleBurst(std::string symbolName)
{
    // Only the two word multipliers have a burst. Other names are logged by the lookup, and the
    // routine ends without a wait.
    const Ref<SceneObject> burst = getSparkleBurstObject(symbolName);
    if (!burst)
        co_return;
    burst->setActive(true);
    co_yield RuxoWaitForSeconds(SPARKLE_BURST_WAIT_BEFORE_HIDING);
    burst->setActive(false);
}

namespace {

/// What a lookup of the symbol table answers, row by row: double letter, triple letter, double word, triple word and
/// the play symbol; a name of none of them gives the row of its own and the lookup's warning.
enum class SpecialSymbol { DOUBLE_LETTER, TRIPLE_LETTER, DOUBLE_WORD, TRIPLE_WORD, PLAY, NONE };

// Sorts a server name into its kind. The module is needed because the letter multipliers' names
// are set per module, while the word and play names belong to the class. Letter names are compared
// first, so they win if one is set to the same text as a word or play name.
SpecialSymbol specialOf(const WordGameFreespinsModule& module, const std::string& name)
{
    if (name == module.DOUBLE_LETTER_SYMBOL_NAME)
        return SpecialSymbol::DOUBLE_LETTER;
    if (name == module.TRIPLE_LETTER_SYMBOL_NAME)
        return SpecialSymbol::TRIPLE_LETTER;
    if (name == WordGameFreespinsModule::DOUBLE_WORD_SYMBOL_NAME)
        return SpecialSymbol::DOUBLE_WORD;
    if (name == WordGameFreespinsModule::TRIPLE_WORD_SYMBOL_NAME)
        return SpecialSymbol::TRIPLE_WORD;
    if (name == WordGameFreespinsModule::PLAY_WORD_SYMBOL_NAME)
        return SpecialSymbol::PLAY;
    return SpecialSymbol::NONE;
}

} // namespace

Shared<SceneObjectCacher> WordGameFreespinsModule::getCacherForFlyingSymbol(const std::string& serverName) const
{
    switch (specialOf(*this, serverName)) {
    case SpecialSymbol::DOUBLE_LETTER:
        return wd2FlyingSymbolCacher;
    case SpecialSymbol::TRIPLE_LETTER:
        return wd3FlyingSymbolCacher;
    case SpecialSymbol::DOUBLE_WORD:
        return w2FlyingSymbolCacher;
    case SpecialSymbol::TRIPLE_WORD:
        return w3FlyingSymbolCacher;
    // The play symbol flies as well, so only a name outside the table reaches the warning.
    case SpecialSymbol::PLAY:
        return scFlyingSymbolCacher;
    case SpecialSymbol::NONE:
        break;
    }
    logWarning("getCacherForFlyingSymbol() - serverName = " + serverName + " doesn't have an effect defined!");
    return nullptr;
}

std::string WordGameFreespinsModule::getLetterEffectAnimNameForSymbol(const std::string& serverName) const
{
    switch (specialOf(*this, serverName)) {
    case SpecialSymbol::DOUBLE_LETTER:
        return LETTER_EFFECT_DL_ANIM_NAME;
    case SpecialSymbol::TRIPLE_LETTER:
        return LETTER_EFFECT_TL_ANIM_NAME;
    case SpecialSymbol::DOUBLE_WORD:
        return LETTER_EFFECT_DW_ANIM_NAME;
    case SpecialSymbol::TRIPLE_WORD:
        return LETTER_EFFECT_TW_ANIM_NAME;
    // The play symbol has no effect on a letter, so it gets the warning and the empty name just as
    // an unknown symbol does.
    case SpecialSymbol::PLAY:
    case SpecialSymbol::NONE:
        break;
    }
    logWarning("getLetterEffectAnimNameForSymbol() - serverName = " + serverName + " doesn't have an effect defined!");
    return {};
}

std::string WordGameFreespinsModule::getBarEffectAnimNameForSymbol(const std::string& serverName) const
{
    switch (specialOf(*this, serverName)) {
    case SpecialSymbol::DOUBLE_LETTER:
        return BAR_EFFECT_DL_ANIM_NAME;
    case SpecialSymbol::TRIPLE_LETTER:
        return BAR_EFFECT_TL_ANIM_NAME;
    case SpecialSymbol::DOUBLE_WORD:
        return BAR_EFFECT_DW_ANIM_NAME;
    case SpecialSymbol::TRIPLE_WORD:
        return BAR_EFFECT_TW_ANIM_NAME;
    // As with the letters, the play symbol has no bar effect and ends in the warning with an empty
    // name.
    case SpecialSymbol::PLAY:
    case SpecialSymbol::NONE:
        break;
    }
    logWarning("getBarEffectAnimNameForSymbol() - serverName = " + serverName + " doesn't have an effect defined!");
    return {};
}

std::string WordGameFreespinsModule::getSymbolInitSoundForSymbol(const std::string& serverName) const
{
    switch (specialOf(*this, serverName)) {
    case SpecialSymbol::DOUBLE_LETTER:
        return DOUBLE_LETTER_SYMBOL_INIT_SOUND;
    case SpecialSymbol::TRIPLE_LETTER:
        return TRIPLE_LETTER_SYMBOL_INIT_SOUND;
    case SpecialSymbol::DOUBLE_WORD:
        return DOUBLE_WORD_SYMBOL_INIT_SOUND;
    case SpecialSymbol::TRIPLE_WORD:
        return TRIPLE_WORD_SYMBOL_INIT_SOUND;
    // Unlike the effect lookups, this one has an entry for the play symbol, so the warning is left
    // to unknown names.
    case SpecialSymbol::PLAY:
        return PLAY_SYMBOL_INIT_SOUND;
    case SpecialSymbol::NONE:
        break;
    }
    logWarning("getSymbolInitSoundForSymbol() - serverName = " + serverName + " doesn't have anything defined!");
    return {};
}

std::string WordGameFreespinsModule::getSymbolVOSoundForSymbol(const std::string& serverName) const
{
    switch (specialOf(*this, serverName)) {
    case SpecialSymbol::DOUBLE_LETTER:
        return DOUBLE_LETTER_SYMBOL_VO_SOUND;
    case SpecialSymbol::TRIPLE_LETTER:
        return TRIPLE_LETTER_SYMBOL_VO_SOUND;
    case SpecialSymbol::DOUBLE_WORD:
        return DOUBLE_WORD_SYMBOL_VO_SOUND;
    case SpecialSymbol::TRIPLE_WORD:
        return TRIPLE_WORD_SYMBOL_VO_SOUND;
    case SpecialSymbol::PLAY:
        return PLAY_SYMBOL_VO_SOUND;
    case SpecialSymbol::NONE:
        break;
    }
    logWarning("getSymbolVOSoundForSymbol() - serverName = " + serverName + " doesn't have a voice-over defined!");
    return {};
}

// Letter and word multipliers of the same size share a factor; how far it reaches, one letter or
// the whole word, is up to the caller. The 0 means that the symbol multiplies nothing, and it
// comes without a warning.
int64_t WordGameFreespinsModule::getMultiplierValueForSymbol(const std::string& symbolServerName) const
{
    switch (specialOf(*this, symbolServerName)) {
    case SpecialSymbol::DOUBLE_LETTER:
    case SpecialSymbol::DOUBLE_WORD:
        return 2;
    case SpecialSymbol::TRIPLE_LETTER:
    case SpecialSymbol::TRIPLE_WORD:
        return 3;
    case SpecialSymbol::PLAY:
    case SpecialSymbol::NONE:
        break;
    }
    return 0;
}

std::string WordGameFreespinsModule::getWordMultiplierSound(const std::string& serverName) const
{
    // The word multipliers sound as the letter multipliers of their size do.
    switch (specialOf(*this, serverName)) {
    case SpecialSymbol::DOUBLE_LETTER:
    case SpecialSymbol::DOUBLE_WORD:
        return DOUBLE_LETTER_APPLIED_SOUND;
    case SpecialSymbol::TRIPLE_LETTER:
    case SpecialSymbol::TRIPLE_WORD:
        return TRIPLE_LETTER_APPLIED_SOUND;
    case SpecialSymbol::PLAY:
    case SpecialSymbol::NONE:
        break;
    }
    // No warning here: updateAllLetterValuesWithEffects tests for the empty key and simply plays
    // no sound.
    return {};
}

Ref<SceneObject> WordGameFreespinsModule::getSparkleBurstObject(const std::string& serverName) const
{
    switch (specialOf(*this, serverName)) {
    case SpecialSymbol::DOUBLE_WORD:
        return doubleWordSparkleBurstEffect;
    case SpecialSymbol::TRIPLE_WORD:
        return tripleWordSparkleBurstEffect;
    // Letter multipliers fall in here along with the play symbol and unknown names, so they are
    // logged and get null, which playSparkleBurst checks for.
    default:
        break;
    }
    logWarning("getSparkleBurstObject() - serverName = " + serverName + " doesn't have anything defined!");
    return nullptr;
}

} // namespace casino
