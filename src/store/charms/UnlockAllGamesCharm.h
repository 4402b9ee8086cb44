#pragma once

#include "store/charms/Charm.h"

namespace casino {

class Dict;
class GameTimer;

/// Opens every machine while it runs. An unlock-all period that was running already is never cut short by it.
class UnlockAllGamesCharm : public Charm {
public:
    static void resetStaticClassData() {}

    bool canActivate() const override;
    void activate() override;
    void reactivate(const std::string& endTimestamp) override;
    void overrideDuration(int overriddenDuration) override;
    void deactivate() override;

    /// Opens the machines; a refresh lets the lobby show them open at once.
    void activateWithRefresh(bool shouldRefresh);

    /// Reloads the game once the charm has ended and nothing is in play, unless every machine is open again by then.
    static void refreshOnceAtRest(Shared<Dict> args);

    /// What was left of the unlock-all period that ran when the charm began.
    Shared<GameTimer> qrtnUnlockAllGamesTimer;
};

} // namespace casino
