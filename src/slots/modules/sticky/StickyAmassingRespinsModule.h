#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

class SlotSymbol;

/// Opens and closes a run of respins that an SC symbol starts: the SC cycles through the majors and settles on the
/// symbol that the respins collect, and once the last respin has stopped the reels get back what they showed around
/// the cells that stuck, which keep that symbol.
///
/// The reel game itself plays the respins and keeps their stickies in place; this module only stages them.
class StickyAmassingRespinsModule : public SlotModule {
public:
    static void describe(Description<StickyAmassingRespinsModule>& type);

    static constexpr float TIME_FADE_SYMBOLS = 1.0f;
    static constexpr float TIME_BETWEEN_SELECTIONS = 0.1f;
    static constexpr int MIN_NUMBER_SWITCHES = 10;
    /// Exclusive.
    static constexpr int MAX_NUMBER_SWITCHES = 20;

    bool needsToExecuteOnPreSpin() override { return true; }
    Routine executeOnPreSpin() override;
    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteAfterPaylines() override;
    Routine executeAfterPaylinesCallback(bool winsShown) override;
    bool needsToExecuteOnReevaluationReelsStoppedCallback() override;
    Routine executeOnReevaluationReelsStoppedCallback() override;
    bool needsToExecuteOnReleaseSymbolInstance() override { return shouldFadeSymbols; }
    void executeOnReleaseSymbolInstance(const Ref<SymbolAnimator>& animator) override;

    const std::string& currentTransformSymbol() const { return transformSymbol; }

protected:
    void onCreate() override;

    virtual Routine playSCSymbolEffect(Shared<SlotSymbol> symbol);
    virtual Routine changeSymbolTo(Shared<SlotSymbol> symbol, std::string name);

    void setMessageText();
    Routine restoreSymbols();

    bool shouldFadeSymbols = false;
    /// For each reel, every symbol's name as the spin stopped, buffers included.
    List<List<std::string>> symbolsOnReels;
    bool alreadyPlayedFeature = false;
    /// Kept from one feature to the next, for an outcome that does not say.
    std::string transformSymbol = "SC";
    std::string SYMBOL_CYCLE_SOUND;
    std::string SYMBOL_SELECTED_SOUND;
    List<std::string> SC_SYMBOL_POSIBILITIES{"M1", "M2", "M3"};

private:
    /// The SC in view, if any.
    Shared<SlotSymbol> findSCSymbol(bool isLoggingExtras) const;
    List<Shared<SlotSymbol>> visibleSymbols() const;
    List<Shared<SlotSymbol>> allReelSymbols() const;
    void chooseTransformSymbol();
    Routine fadeOutAllBut(Shared<SlotSymbol> keep);
};

} // namespace casino
