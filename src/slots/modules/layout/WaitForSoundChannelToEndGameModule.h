#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Holds the end of the game until the sounds of one channel, such as a closing fanfare, have played out.
class WaitForSoundChannelToEndGameModule : public SlotModule {
public:
    static void describe(Description<WaitForSoundChannelToEndGameModule>& type);

    bool needsToExecuteOnGameEnd() override { return true; }
    Routine executeOnGameEnd() override;

    std::string channelName;
};

} // namespace casino
