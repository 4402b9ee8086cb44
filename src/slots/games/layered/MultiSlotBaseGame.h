#pragma once

#include "slots/games/layered/LayeredSlotBaseGame.h"

namespace casino {

/// The base game of a machine that plays one game on each of its layers, all decided by one outcome, and then plays the
/// bonuses that the layers won one after another.
class MultiSlotBaseGame : public LayeredSlotBaseGame {
public:
    using LayeredSlotBaseGame::setReelSet;

    static void describe(Description<MultiSlotBaseGame>& type);

    bool isMultiGame() const override { return true; }
    void setEngine() override;
    bool isGameWithSyncedReels() override { return false; }
    void setReelSet(const std::string& defaultKey, const Shared<JSON>& data) override;
    /// With a key, the start's reel info; without one, the games of the spin's outcome.
    void handleSetReelSet(const std::string& reelSetKey) override;
    void setOutcome(const Shared<SlotOutcome>& nextOutcome) override;
    void setSpinPanelWaysToWin(const std::string& reelSetName) override;
    void showNonBonusOutcomes() override;
    Shared<SlotOutcome> getBonusOutcome(bool shouldRemoveLayeredOutcome) override;
    /// The portal outcome being shown, whose credit prize is that of the game that won it, not the spin's.
    const Shared<SlotOutcome>& portalInPlay() const { return shownPortal; }
    void setupBonusOutcome(const Shared<SlotOutcome>& bonusOutcome) override;
    virtual Routine playBonusAcquiredEffectsByLayer(int layer);

    /// Of the engine's layer at that place in its list.
    Ref<SceneObject> getReelRootAtLayer(int rootIndex, int layerIndex);
    /// Counting the reels of all layers, in the order of the engine's list.
    Ref<SceneObject> getReelRootsAtAllLayers(int index);

    float BONUS_GAME_WIN_LABEL_UPDATE_DELAY = 0.5f;
    bool duplicateRPMapAllowed = false;

protected:
    void onCreate() override;

    Routine animateBonusSymbolsThenStartBonus();
    Routine showPreviousBonusGameWinnings();

private:
    void applyStartReelInfo(const std::string& reelSetKey);
    void applyOutcomeGames();
    void applyReplacements(const Shared<JSON>& replaceSymbols);

    /// Comes back to be paid when the player's pick is its credit prize.
    Shared<SlotOutcome> shownPortal;
};

/// A multi-game whose layers begin on the reel sets that the start's reel info gives them, by their place in the list.
class LayeredMultiSlotBaseGame : public MultiSlotBaseGame {
public:
    using MultiSlotBaseGame::setReelSet;

    void setReelSet(const std::string& defaultKey, const Shared<JSON>& data) override;
};

} // namespace casino
