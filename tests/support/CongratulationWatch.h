#pragma once

#include "tests/support/ScreenWatch.h"

namespace casino {

/// Reads the texts on the screen every few frames while a bonus is on, and keeps each place once where a text
/// congratulates the player on a win ("Congratulations!", "You won!", "Big win!" and the other words that the game's
/// own text tables cheer with) while the bonus has won nothing: no credits of its own, none carried in by a portal, and
/// none in the win that its summary shows.
class CongratulationWatch : public ScreenWatch {
protected:
    void lookAtScreen() override;

private:
    List<std::string> cheers;
};

} // namespace casino
