#pragma once

#include "slots/games/layered/LayeredSlotBaseGame.h"

namespace casino {

/// The older form of a machine that plays two games at once: a game behind and one in front, each with its own stops,
/// built once from the start's reel info. The game in front pays by a pay table of its own.
class DeprecatedMultiSlotBaseGame : public LayeredSlotBaseGame {
public:
    bool isMultiGame() const override { return true; }
    void setEngine() override;
    bool isGameWithSyncedReels() override { return false; }
    void handleSetReelSet(const std::string& reelSetKey) override;
    void showNonBonusOutcomes() override;
    Shared<SlotOutcome> getBonusOutcome(bool shouldRemoveLayeredOutcome) override;
    void setupBonusOutcome(const Shared<SlotOutcome>& bonusOutcome) override;
    void goIntoBonus() override;
    virtual Routine playBonusAcquiredEffectsByLayer(int layer);

    Ref<SceneObject> getReelRootAtLayer(int rootIndex, int layerIndex);
    Ref<SceneObject> getReelRootsAtAllLayers(int index);

    /// Set once, by the first reel info entry that offers one.
    std::string foregroundReelPaytableName;

protected:
    void onCreate() override;

    Routine animateBonusSymbolsThenStartBonus();

private:
    void offerPaytable(const Shared<JSON>& entry);

    /// While the bonus is only being created, its outcome stays in the list until it is shown.
    bool isCreatingBonus = false;
    /// The bonus of the spin's own outcome has been created and waits to be taken as it shows.
    bool isOwnBonusCreated = false;
};

} // namespace casino
