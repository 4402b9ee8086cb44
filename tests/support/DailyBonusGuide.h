#pragma once

#include <string>

namespace casino {

class GameTest;

/// Plays a losing spin in the machine and comes back to the lobby, which offers its first-time guide to collecting the
/// daily bonus once a player who has not collected one has spun; fails the test on any warning logged on the way.
void expectNoDailyBonusGuideAfterASpin(GameTest& test, const std::string& machine = "orchard01");

} // namespace casino
