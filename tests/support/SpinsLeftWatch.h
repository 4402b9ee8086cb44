#pragma once

#include "core/Prelude.h"

namespace casino {

class FreeSpinGame;

/// Follows the free spins' counter of spins left as the player reads it, frame by frame: it shows no more spins than
/// the server has still to play, it rises only by spins that the server sent beyond those it first showed, and it reads
/// 0 when the run ends. A counter under another caption (the wilds that a pick-and-add-wilds run has added) counts no
/// spins, and neither does one that shows no number; the wilds added never fall.
class SpinsLeftWatch {
public:
    /// Call after each frame.
    void frame();
    /// What was wrong since the last call, one fault a line.
    std::string take();

private:
    void follow(FreeSpinGame& game, int shown);
    void ended();

    bool isFollowing = false;
    bool isIgnored = false;
    /// What the server sent in all when the count first showed, and the count then.
    int served = 0;
    int first = 0;
    int last = 0;
    int risen = 0;
    bool isFaultNoted = false;
    std::optional<int> lastWilds;
    std::string faults;
};

} // namespace casino
