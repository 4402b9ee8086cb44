#pragma once

#include "slots/modules/presentation/PlaySymbolAnticipatonOnSpinEndingModule.h"

#include <set>

namespace casino {

/// As its base, but each reel plays its anticipation once for the life of the reel game: the banner over it then
/// stays revealed.
class PlaySymbolAnticipationOnSpinEndingForBannersModule : public PlaySymbolAnticipatonOnSpinEndingModule {
public:
    bool needsToExecuteOnSpinEnding(const Shared<SlotReel>& stoppedReel) override;
    void executeOnSpinEnding(const Shared<SlotReel>& stoppedReel) override;

    /// Reel indices, from 0.
    std::set<int> bannersRevealedOnReels;
};

} // namespace casino
