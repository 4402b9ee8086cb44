#pragma once

#include "media/audio/AudioListController.h"
#include "platform/math/Vector.h"
#include "slots/data/SlotTypes.h"
#include "slots/games/SlotModule.h"

#include <set>

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// A meter of numbered bonus symbols that the player collects over many spins. A symbol not yet held celebrates as it
/// lands and, once the reels rest, flies into its slot, which lights. The server keeps the set and makes the spin that
/// completes it a bonus, paid at the bet it names; after the bonus the set starts again.
class CumulativeBonusModule : public SlotModule {
public:
    static void describe(Description<CumulativeBonusModule>& type);

    static constexpr const char* BONUS_SYMBOLS_DATA_KEY = "bonus_symbols";
    static constexpr const char* ANTICIPATION_INFO_DATA_KEY = "anticipation_info";
    static constexpr const char* BONUS_SYMBOL_ACCUMULATION_TYPE_KEY = "bonus_symbol_accumulation";
    static constexpr const char* SYMBOLS_DATA_KEY = "symbols";
    static constexpr const char* BONUS_SYMBOL_FLY_TO_COLLECT_SOUND_KEY = "bonus_symbol_fly_to_collect";
    static constexpr const char* BONUS_SYMBOL_COLLECT_SOUND_PREFIX_KEY = "bonus_symbol_collect";
    static constexpr const char* BONUS_SYMBOL_INIT_SOUND_PREFIX_KEY = "bonus_symbol_fanfare";

    bool needsToExecuteOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) override;
    void executeOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) override;
    bool needsToExecuteOnBigWinEnd() override { return true; }
    void executeOnExecuteOnBigWinEnd() override { updateCurrentlyAcquiredBonusSymbols(); }
    bool needsToExecuteOnReelsStoppedCallback() override { return true; }
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteAfterSymbolSetup(const Shared<SlotSymbol>& symbol) override;
    void executeAfterSymbolSetup(const Shared<SlotSymbol>& symbol) override;
    bool needsToExecuteOnBonusGameEnded() override { return true; }
    Routine executeOnBonusGameEnded() override;
    bool needsToExecuteOnReelEndRollback(const Shared<SlotReel>& reel) override;
    Routine executeOnReelEndRollback(Shared<SlotReel> reel) override;

    virtual Routine playBonusAcquiredAnimations();
    virtual Routine playCumulativeSymbolAcquiredAnim(Ref<Animator> slot, Shared<SlotSymbol> symbol);

    void updateCurrentlyAcquiredBonusSymbols();
    Shared<SlotOutcome> getBonusSymbolAccumulationOutcome();
    AnticipationSymbols getCumulativeBonusSymbolInformationThisSpin();
    Routine moveSymbolToAccumulationArea(Shared<SlotSymbol> symbol, std::string bonusSymbolName);
    void onAnticipationAnimationDone(Shared<SlotSymbol> symbol);

    List<Ref<Animator>> cumulativeSymbolAnimators;
    float TIME_MOVE_BN_SYMBOL = 1;
    std::string CUMULATIVE_SYMBOL_ON_ANIM_NAME = "on";
    float CUMULATIVE_SYMBOL_ON_ANIM_LENGTH = 0;
    std::string CUMULATIVE_SYMBOL_OFF_ANIM_NAME = "off";
    std::string CUMULATIVE_SYMBOL_ON_STILL_ANIM_NAME = "on still";
    Vec3 symbolScaleDownSize{1, 1, 1};
    float TIME_SCALE_BN_SYMBOL = 1;
    Ref<Animator> bonusAcquiredCelebrationAnimator;
    std::string BONUS_ACQUIRED_CELEBRATION_ON_ANIM_NAME = "on";
    std::string BONUS_ACQUIRED_CELEBRATION_OFF_ANIM_NAME = "off";
    float BONUS_ACQUIRED_CELEBRATION_SHOW_TIME = 1.5f;
    float DELAY_BETWEEN_MOVING_BONUS_SYMBOLS_TO_ACUM_AREA = 0.3f;
    bool shouldMutateToFlyingSymbol = false;
    std::string flyingSymbolPostFix = "_Fly";
    std::set<std::string> collectedBonusSymbols;
    int anticipationAnimationsPlaying = 0;
    int numBonusSymbolsAcquired = 0;
    Shared<SlotOutcome> bonusSymbolAccumulationOutcome;
    bool isCumulativeDataLoaded = false;
    AudioListController::AudioInformationList allBonusRevealedAudioList;

protected:
    void onEnable() override;

    /// The meter slot of a symbol: the digit that ends its name, from 1; none for any other name.
    std::optional<int> slotIndexOf(const std::string& name) const;
    /// The symbol shown on the reel, or its subsymbol at any depth, whose server name is the one sought.
    static Shared<SlotSymbol> findWithName(const Shared<SlotSymbol>& shown, const std::string& serverName);
    /// The name that the landing map gives the reel, as the reel shows it.
    std::string targetNameOn(const SlotReel& reel, const AnticipationSymbols& landing) const;
};

} // namespace casino
