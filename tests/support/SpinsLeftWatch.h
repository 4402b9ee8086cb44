#pragma once

#include "core/Prelude.h"

namespace casino {

class FreeSpinGame;

/// Follows the free spins' counter of spins left as the player reads it, frame by frame: it shows no more spins than
/// the server has still to play, it rises only by spins that the server sent beyond those it first showed, and it reads
/// 0 when the run ends. No spin starts once it has read 0: a spin that the server plays past it, as one that a symbol
/// added that never reached the counter, is played under a count that says it will not come. A counter under another
/// caption (the wilds that a pick-and-add-wilds run has added) counts no spins, and neither does one that shows no
/// number; the wilds added never fall. A number shown with no caption at all is a fault: the player cannot tell it
/// counts spins.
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
    /// The server's spins still to play at the last look, and whether the counter has shown any since a spin last
    /// left them.
    int toPlayBefore = 0;
    bool hasShownSpins = false;
    bool isFaultNoted = false;
    bool isBareNoted = false;
    std::optional<int> lastWilds;
    std::string faults;
};

} // namespace casino
