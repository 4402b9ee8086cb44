#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "slots/data/PayTable.h"

namespace casino {

class OutcomeDisplayController;
class PaylineSet;
class PlayingAudio;
class ReelGame;
class SlotOutcome;
class SlotSymbol;

/// Shows one kind of win for the controller, one win at a time, and reports once when each has been shown.
///
/// A win that cannot be shown is still reported, after the shortest display time, so that the loop of wins goes on.
class OutcomeDisplayBaseModule : public RuxoCoroutineBehaviour {
public:
    using Symbols = List<Shared<SlotSymbol>>;
    using OutcomeDisplayedDelegate = Delegate<void(Ref<OutcomeDisplayBaseModule>, Shared<SlotOutcome>)>;

    static constexpr float MIN_DISPLAY_TIME = 1;

    virtual void init(const Ref<OutcomeDisplayController>& controller) { _controller = controller; }
    virtual void playOutcome(const Shared<SlotOutcome>& outcome, bool isPlayingSound);
    virtual void clearOutcome();
    virtual void onAnimDone(Shared<SlotSymbol> sender) { --animPlayingCounter; }
    /// The closing step, which ends by calling handleOutcomeComplete().
    virtual Routine displayFinish() { return {}; }
    virtual void handleOutcomeComplete();
    virtual void hideLines() {}
    virtual void showLines() {}

    /// Each symbol once.
    virtual Symbols getSetOfWinningSymbols(const Shared<SlotOutcome>& outcome) { return {}; }
    void setOutcomeDisplayedDelegate(OutcomeDisplayedDelegate callback)
    {
        _outcomeDisplayedDelegate = std::move(callback);
    }
    Routine waitToFinish();

protected:
    /// The row counts from the bottom. None for a row that the column lacks.
    static Shared<SlotSymbol> symbolInRow(const Symbols& column, int row);
    static void addOnce(Symbols& symbols, const Shared<SlotSymbol>& symbol);
    /// A cascade game's own view of the column, which is empty in any other game.
    static Symbols tumbleCloneOf(const Ref<ReelGame>& game, int column);
    /// The display lasts until the symbol's animation has ended.
    void animateAndWait(const Shared<SlotSymbol>& symbol);
    Shared<PaylineSet> paylineSetOf(const Shared<SlotOutcome>& outcome) const;
    std::optional<PayTable::LineWin> lineWinOf(const Shared<SlotOutcome>& outcome) const;
    std::string amountText(const Shared<SlotOutcome>& outcome, const PayTable::LineWin& lineWin) const;
    static void showMessage(const std::string& message);
    /// Takes "Good luck!" off the panels' captions, once a spin's wins begin to show.
    static void retireGoodLuck();

    /// One symbol's sound plays for all the wins of a spin, and none over the last one or a big win.
    bool canPlaySymbolSound(const std::string& symbol) const;
    /// Notes how long the symbol's sound will last, and adds the symbol's ambience.
    void followSymbolSound(const Ref<PlayingAudio>& sound, const std::string& symbol);

    Ref<OutcomeDisplayController> _controller;
    Shared<SlotOutcome> _outcome;
    bool _outcomeDisplayDone = false;
    /// The symbols whose sound has played, each after a comma.
    std::string _playedAnimSounds;
    int animPlayingCounter = 0;

private:
    OutcomeDisplayedDelegate _outcomeDisplayedDelegate;
    /// In real time.
    float _currentAnimSoundEnd = 0;
};

} // namespace casino
