#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Makes a reel an anticipation reel, with its sound, when one of the listed symbols lies within a window of strip
/// positions around the reel's stop.
class ForcedReelAnticipationModule : public SlotModule {
public:
    /// A symbol and the offsets from the stop at which it counts.
    struct Entry {
        static void describe(Description<Entry>& type);

        /// Puts the offsets in order, whichever way round the template gave them.
        void CalculateRange();

        std::string symbolName;
        int minOffset = 0;
        int maxOffset = 0;
        int range = 0;
    };

    static void describe(Description<ForcedReelAnticipationModule>& type);

    bool needsToExecuteOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel) override;
    void executeOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel) override;
    void tryForceAnticipation(const Shared<SlotReel>& reel);

    std::string BN_ANTICIPATE_KEY = "bonus_anticipate_03";
    List<Entry> entries;
    /// Counted from 1.
    List<int> reelIDs;

protected:
    void onEnable() override;
};

} // namespace casino
