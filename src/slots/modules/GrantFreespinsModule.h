#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Adds the free spins that a free spin wins again, with their sounds. A machine that shows the award its own way
/// derives from it, and calls incrementFreespinCount() when its presentation has reached the count.
class GrantFreespinsModule : public SlotModule {
public:
    static void describe(Description<GrantFreespinsModule>& type);

    static constexpr const char* SPINS_ADDED_INCREMENT_SOUND_KEY = "freespin_spins_added_increment";

    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;

    std::string RETRIGGER_BANNER_SOUND = "retrigger_banner";

protected:
    void incrementFreespinCount();

    int numberOfFreeSpins = 0;
};

} // namespace casino
