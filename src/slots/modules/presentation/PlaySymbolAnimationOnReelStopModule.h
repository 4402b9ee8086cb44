#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Animates a named symbol when one reel stops on it, with its sound and, when set, a change of music.
class PlaySymbolAnimationOnReelStopModule : public SlotModule {
public:
    static void describe(Description<PlaySymbolAnimationOnReelStopModule>& type);

    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) override;
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) override;

    int reelID = 0;
    std::string symbolName;
    std::string SYMBOL_SOUND;
    float SYMBOL_SOUND_DELAY = 0;
    std::string BG_MUSIC_CHANGE;
    bool playAnticipation = false;

private:
    static constexpr float MUSIC_FADEOUT = 1;
};

} // namespace casino
