#pragma once

#include "features/campaigns/Mission.h"

namespace casino {

/// A mission of the themed lobby's campaign. A first-tier mission is one game's; a later one has five goals a game.
class VOZMission : public Mission {
public:
    static constexpr int OBJECTIVES_PER_GAME = 5;

    bool isFirstTier() const { return !objectives.empty() && objectives.count() < 6; }
    /// Whether this mission's part for one game is done.
    bool isCompleteByGame(const std::string& gameKey) const;
    /// Writes every goal's description again, as after the game's symbol names have arrived.
    void refreshLocs();

protected:
    Shared<Objective> createObjective(const JSON& data) override;
};

} // namespace casino
