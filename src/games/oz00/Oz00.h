#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

/// The emerald curtain's base game: after a spin that carries a mutation, each reel that stopped with a wild grows it
/// to the reel's height, with a fanfare when that wild is part of a line win.
class Oz00 : public SlotBaseGame {
public:
    static constexpr const char* EXPANDED_WILD = "WD-3A";
    static constexpr const char* WILD = "WD";
    static constexpr const char* FANFARE = "symbol_expwild_fanfare";
    static constexpr const char* SPEECH = "wz_expanding_wild_speech";
    static constexpr float SPEECH_DELAY = 0.1f;

    void reelsStoppedCallback() override;

private:
    /// Whether one of the spin's line wins runs far enough to take in the reel.
    bool isInALineWin(int reelIndex) const;
};

} // namespace casino
