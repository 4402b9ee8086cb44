#pragma once

#include "tests/support/ScreenWatch.h"

namespace casino {

class PaylineScript;

/// Looks every few frames at the paylines drawn over the reels of the game on the screen, and keeps each one that
/// the spin on the reels did not win: a line of an earlier spin left drawn, or lines drawn while the game tells no
/// win at all, which the player reads as wins that are never paid.
class LinesWonWatch : public ScreenWatch {
public:
    /// Whether the payline's stroke or its frames can be seen.
    static bool isShown(const PaylineScript& payline);

protected:
    void lookAtScreen() override;
};

} // namespace casino
