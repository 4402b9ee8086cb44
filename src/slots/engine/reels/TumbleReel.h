#pragma once

#include "platform/scene/Routine.h"
#include "slots/engine/reels/SlotReel.h"

namespace casino {

/// A reel whose symbols drop in from above, and fall into the gaps that winners leave. Modules animate the falls.
class TumbleReel : public SlotReel {
public:
    static constexpr const char* TUMBLE_SYMBOL_HIT_BN_VO_SOUND_KEY = "bonus_symbol_vo_sweetener";

    using SlotReel::SlotReel;

    void setBufferSymbolAmount() override;
    void frameUpdate() override;

    void setReelTumbling() { spinState = ESpinState::Tumbling; }
    int getSymbolIndexAtListPosition(int pos) const;

private:
    Routine waitForModulesThenCleanUp();
    Routine updateSymbolPositions();
    Routine performTumble();
    void stackSymbolsAboveWindow();
    void refill(const List<bool>& isRemoved);
    void holdAbove(int slot, const std::string& name, int cells);
    void anticipateBonus(const Shared<SlotSymbol>& bonusSymbol);

    bool isCurrentlyTumbling = false;
    bool isPlayingTumbleAnimations = false;
    bool alreadyWaitingToCleanup = false;
    bool hasPlayedSymbolAnticipations = false;
    /// The strip index of the next symbol to enter from above.
    int nextTumblingSymbolIndex = 0;
    /// How many cells each slot's symbol has to fall.
    List<float> tumbleSymbolOffsets;
};

} // namespace casino
