#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Keeps the engine from showing its anticipation glow on the reels of a layered machine's upper layer.
class LayeredGameIgnoreLayerAnticipationsModule : public SlotModule {
public:
    bool needsToExecuteOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) override { return true; }
    void executeOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) override;

protected:
    virtual void ignoreAnticipationEffectsOnLayer(int layerIndex);
};

} // namespace casino
