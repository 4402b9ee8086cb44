#pragma once

#include "server/ServerAction.h"

namespace casino {

/// Reports that the player has entered a game.
class EnterGameAction : public ServerAction {
public:
    using ServerAction::ServerAction;

    static void gameLaunched(const std::string& gameId);

private:
    void appendSpecificJSON(std::string& builder) const override;

    std::string game;
};

} // namespace casino
