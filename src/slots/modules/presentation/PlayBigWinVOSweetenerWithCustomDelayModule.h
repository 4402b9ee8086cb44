#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Greets a big win with the voice sweetener alone, after a delay of the machine's own, in place of the usual sounds.
class PlayBigWinVOSweetenerWithCustomDelayModule : public SlotModule {
public:
    static void describe(Description<PlayBigWinVOSweetenerWithCustomDelayModule>& type);

    static constexpr const char* bigWinVOSound = "bigwin_vo_sweetener";

    bool needsToOverrideBigWinSounds() override { return true; }
    void overrideBigWinSounds() override;

    float BIG_WIN_VO_DELAY = 0;
};

} // namespace casino
