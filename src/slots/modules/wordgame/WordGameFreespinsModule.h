/*
 * Runs a word bar through free spins: when the reels stop, special symbols on them multiply letter
 * values or pay the word. The callback after the stop looks up a symbol's mutation entry, and an
 * effect routine then sends a copy of the symbol to the bar, changes currentLetterValues and
 * starts the animations. The play symbol instead adds its credits to the bonus total and sets up
 * the next word. The effects share the running values and the animation flags, so they have to run
 * one after another.
 */
#pragma once

#include "platform/base/EnumNames.h"
#include "platform/math/Vector.h"
#include "slots/data/mutations/WordMutation.h"
#include "slots/games/SlotModule.h"

#include <optional>

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class LabelWrapperComponent;
class SceneObjectCacher;
class StandardMutation;

/// The word game beside free spins: a bar of letter tiles whose values add up to what the word pays, multiplied
/// by the special symbols that land, and paid by the play symbol.
class WordGameFreespinsModule : public SlotModule {
public:
    static constexpr const char* DOUBLE_WORD_SYMBOL_NAME = "W2";
    static constexpr const char* TRIPLE_WORD_SYMBOL_NAME = "W3";
    static constexpr const char* PLAY_WORD_SYMBOL_NAME = "SC";

    enum class WordJustificationEnum { LEFT_JUSTIFIED, RIGHT_JUSTIFIED, CENTERED };

    static void describe(Description<WordGameFreespinsModule>& type);

    // The step before the stop is asked for as long as letterScores is empty, so filling that map
    // is what ends the requests.
    bool needsToExecutePreReelsStopSpinning() override { return letterScores.empty(); }
    Routine executePreReelsStopSpinning() override;
    bool needsToExecuteOnReelsStoppedCallback() override { return true; }
    Routine executeOnReelsStoppedCallback() override;
    // getLetterMultiplierData compares this result with an entry's multiplier, so an override has
    // to return the very factor that the mutation carries for the symbol.
    virtual int64_t getMultiplierValueForSymbol(const std::string& symbolServerName) const;
    virtual int64_t calculateCurrentJackpotValue();

    /// The slot of the word's first letter; below 0 when the word does not fit the bar.
    int getLetterOffset();
    // The routines take strings by value because a coroutine keeps its parameters in its own
    // frame; a reference to a caller's temporary would dangle after the first suspension.
    Routine setupWordOnBar(std::string word);
    Routine hideOldLetters();
    void applyMultiplierToAllLetterValues(int64_t multiplier);
    // Takes the slot on the bar, with the word's offset already added, and not the letter's index
    // in the word.
    Routine updateLetterValueWithEffect(int letterIndex, std::string symbolServerName);
    Routine updateJackportBar(std::string symbolServerName);
    Routine updateAllLetterValuesWithEffects(std::string symbolServerName);
    Routine playWordMultiplierEffectOnLetter(int dataIndex, std::string symbolServerName);
    Routine playSparkleBurst(std::string symbolName);

    // May be null, in which case doSymbolFlyUp goes without a flying copy.
    Shared<SceneObjectCacher> getCacherForFlyingSymbol(const std::string& serverName) const;
    std::string getLetterEffectAnimNameForSymbol(const std::string& serverName) const;
    std::string getBarEffectAnimNameForSymbol(const std::string& serverName) const;
    std::string getSymbolInitSoundForSymbol(const std::string& serverName) const;
    std::string getSymbolVOSoundForSymbol(const std::string& serverName) const;
    // Despite its name it also gives the sound for a letter multiplier: doLetterMultiplierEffect
    // asks it and stays silent on an empty result.
    std::string getWordMultiplierSound(const std::string& serverName) const;
    Ref<SceneObject> getSparkleBurstObject(const std::string& serverName) const;

    List<Ref<Animator>> letterAnimators;
    // Indexed by slot like currentLetterValues; a letter multiplier flies to the entry of its
    // slot, and a slot without one gets no flight.
    List<Ref<Transform>> letterTileCenters;
    std::string LETTER_OFF_ANIM_NAME = "off";
    std::string LETTER_ON_ANIM_NAME = "on";
    float DELAY_BETWEEN_REMOVE_OLD_LETTERS = 0;
    float DELAY_BETWEEN_NEW_LETTERS = 0;
    List<Ref<LabelWrapperComponent>> letterLabelTexts;
    List<Ref<LabelWrapperComponent>> letterValueTexts;
    List<Ref<Animator>> letterEffectsAnimators;
    std::string LETTER_EFFECT_DL_ANIM_NAME = "DL";
    std::string LETTER_EFFECT_TL_ANIM_NAME = "TL";
    std::string LETTER_EFFECT_DW_ANIM_NAME = "DW";
    std::string LETTER_EFFECT_TW_ANIM_NAME = "TW";
    float UPDATE_LETTER_VALUE_DURING_EFFECT_DELAY_TIME = 0;
    Ref<LabelWrapperComponent> jackpotLabelText;
    Ref<Animator> playButtonAnimator;
    Ref<Transform> customSCFlyToTransform;
    std::string PLAY_BUTTON_OFF_ANIM_NAME = "play button off";
    std::string PLAY_BUTTON_PLAY_ANIM_NAME = "play button play";
    Ref<Animator> barEffectAnimator;
    float UPDATE_JACKPOT_BAR_DURING_EFFECT_DELAY_TIME = 0;
    std::string BAR_EFFECT_DL_ANIM_NAME = "bar effect DL";
    std::string BAR_EFFECT_TL_ANIM_NAME = "bar effect TL";
    std::string BAR_EFFECT_DW_ANIM_NAME = "bar effect DW";
    std::string BAR_EFFECT_TW_ANIM_NAME = "bar effect TW";
    Ref<Animator> playBarCelebrationEffectAnimator;
    std::string PLAY_BAR_CELEB_EFFECT_ON_ANIM_NAME = "on";
    std::string PLAY_BAR_CELEB_EFFECT_OFF_ANIM_NAME = "off";
    Ref<SceneObject> doubleWordSparkleBurstEffect;
    Ref<SceneObject> tripleWordSparkleBurstEffect;
    float SPARKLE_BURST_WAIT_BEFORE_HIDING = 0;
    // Zero skips the pause between the end of the rollup and the transition.
    float PLAY_BAR_CELEB_WAIT_BEFORE_HIDING = 0;
    Ref<Animator> playBarTransitionAnimator;
    Ref<SceneObject> activatedPlayButton;
    std::string PLAY_BAR_INTRO_TRANSITION_ANIM_NAME;
    // When true, the intro ends before the celebration is turned off and the next word set up;
    // when false, these overlap and the intro is awaited just before the outro.
    bool isPlayBarIntroTransitionAnimBlocking = true;
    std::string PLAY_BAR_OUTRO_TRANSITION_ANIM_NAME;
    // Adds the anticipation animation, played to its end, before the outcome animation, which runs
    // in either case.
    bool playAnticipationAndOutcome = false;
    Ref<SceneObject> wd2FlyingSymbolTemplate;
    Ref<SceneObject> wd3FlyingSymbolTemplate;
    Ref<SceneObject> w2FlyingSymbolTemplate;
    Ref<SceneObject> w3FlyingSymbolTemplate;
    Ref<SceneObject> scFlyingSymbolTemplate;
    WordJustificationEnum wordJustification = WordJustificationEnum::LEFT_JUSTIFIED;
    Ref<SceneObject> flyingSymbolPoolObject;
    float FLYING_SYMBOL_FLY_TIME = 1;
    Vec3 FLYING_LETTER_SYMBOL_END_SCALE;
    Vec3 FLYING_WORD_SYMBOL_END_SCALE;
    Vec3 FLYING_SC_SYMBOL_END_SCALE;
    std::string DOUBLE_LETTER_SYMBOL_NAME = "WD2";
    std::string TRIPLE_LETTER_SYMBOL_NAME = "WD3";
    std::string REPLACE_SPECIAL_SYMBOL_WITH_SYMBOL_NAME = "WD";
    std::string DOUBLE_LETTER_SYMBOL_INIT_SOUND;
    std::string DOUBLE_LETTER_SYMBOL_VO_SOUND;
    std::string DOUBLE_LETTER_APPLIED_SOUND;
    std::string TRIPLE_LETTER_SYMBOL_INIT_SOUND;
    std::string TRIPLE_LETTER_SYMBOL_VO_SOUND;
    std::string TRIPLE_LETTER_APPLIED_SOUND;
    std::string DOUBLE_WORD_SYMBOL_INIT_SOUND;
    std::string DOUBLE_WORD_SYMBOL_VO_SOUND;
    std::string TRIPLE_WORD_SYMBOL_INIT_SOUND;
    std::string TRIPLE_WORD_SYMBOL_VO_SOUND;
    std::string PLAY_SYMBOL_INIT_SOUND;
    std::string PLAY_SYMBOL_VO_SOUND;
    std::string PLAY_WORD_APPLIED_SOUND;
    std::string SYMBOL_TRAVEL_TO_TOP_SOUND;
    std::string SHOW_JACKPOT_VALUE_SOUND;
    std::string JACKPOT_INCREMENT_SOUND;
    std::string NEW_TILE_LOAD_SOUND;
    std::string ROLLUP_JACKPOT_SOUND;
    std::string ROLLUP_TERM_JACKPOT_SOUND;
    std::string TRANSITION_SOUND;
    // The type that an entry of the next outcome must have for its jackpot_reinitialized value to
    // be shown.
    std::string alternateMutationType = "jackpot_multiplier";

protected:
    void onCreate() override;

    Shared<WordMutation> getPayoutWordMutation() const;
    /// The entry that the symbol takes: the one with which the count of the reel's like entries reaches n + 1.
    std::optional<WordMutation::WordMultiplier> getWordMultiplierData(
        const Shared<SlotReel>& reel, const Shared<SlotSymbol>& symbol, int wordMultiplierIndex) const;
    // The index starts at 0 and counts entries with the symbol's reel and multiplier; nothing is
    // returned when there are too few.
    std::optional<WordMutation::LetterMultiplier> getLetterMultiplierData(
        const Shared<SlotReel>& reel, const Shared<SlotSymbol>& symbol, int letterMultiplierIndex) const;

    // A null target means no flight; the symbol is still animated and replaced.
    Routine doSymbolFlyUp(Shared<SlotSymbol> symbol, Ref<Transform> targetTransform, Vec3 finalScale);
    void onSlotSymbolAnimDone(Shared<SlotSymbol> symbol);
    void onFlyingSymbolMoveComplete();
    void onFlyingSymbolScaleComplete();

    Routine doLetterMultiplierEffect(
        Shared<SlotReel> reel, Shared<SlotSymbol> symbol, WordMutation::LetterMultiplier letterMultiplierData);
    /// A word multiplier's copy flies to the bar and multiplies every letter, by the word mutation's entry when one
    /// is given, else by the jackpot mutation's multiplier.
    Routine doWordMultiplierEffect(Shared<SlotReel> reel, Shared<SlotSymbol> symbol,
        std::optional<WordMutation::WordMultiplier> wordMultiplierData, Shared<StandardMutation> standardMutationData);
    /// The play symbol's copy flies to the bar, whose value is paid into the free spins' winnings.
    Routine doWordPayoutEffect(Shared<SlotReel> reel, Shared<SlotSymbol> symbol, Shared<WordMutation> payoutMutation,
        Shared<StandardMutation> standardMutation, Ref<Transform> customFlyToTransform);

    OrderedMap<std::string, int64_t> letterScores;
    // Running values by slot. Multipliers compound: a letter worth 4 that is doubled and later
    // tripled stands at 8, then 24.
    List<int64_t> currentLetterValues;
    std::string currentWord;
    /// The bonus's bet multiplier, fixed when the module is created.
    int64_t gameMultiplier = 1;
    int64_t numLetterAnimsGoing = 0;
    Shared<SceneObjectCacher> wd2FlyingSymbolCacher;
    Shared<SceneObjectCacher> wd3FlyingSymbolCacher;
    Shared<SceneObjectCacher> w2FlyingSymbolCacher;
    Shared<SceneObjectCacher> w3FlyingSymbolCacher;
    Shared<SceneObjectCacher> scFlyingSymbolCacher;
    // One set of flags serves all flights: doSymbolFlyUp raises them and the three callbacks lower
    // them. Two flights at once would end each other's waits.
    bool isSymbolAnimating = false;
    bool isFlyingSymbolMoving = false;
    bool isFlyingSymbolScaling = false;

private:
    int slotCount() const { return letterAnimators.count(); }
    /// The offset, or the logged error of a word that does not fit and nothing.
    std::optional<int> fittingOffset();
    void showJackpot(int64_t value);
    // Both arguments are totals of the bonus, before and after the award, not the award itself.
    Routine payoutRollup(int64_t previous, int64_t payout);
};

ENUM_NAMES(WordGameFreespinsModule::WordJustificationEnum, LEFT_JUSTIFIED, RIGHT_JUSTIFIED, CENTERED);

} // namespace casino
