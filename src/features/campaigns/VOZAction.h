#pragma once

#include "core/Prelude.h"
#include "server/ServerAction.h"

namespace casino {

/// The themed lobby's own requests to the server: its goals' progress, and, for testing, their completion.
class VOZAction : public ServerAction {
public:
    static constexpr const char* UPDATE = "get_achievement_progress";
    static constexpr const char* DEBUG_COMPLETE = "complete_achievement";
    static constexpr const char* FEATURE = "feature";
    static constexpr const char* GAME = "game";

    using ServerAction::ServerAction;

    /// For one game, or for the whole feature.
    static void getUpdate(const std::string& gameKey);
    static void getUpdate();
    /// For one game, or for every game.
    static void forceComplete(const std::string& gameKey);
    static void forceComplete();

    std::string gameKey;

private:
    static void queue(const char* type, const std::string& gameKey);
    void appendSpecificJSON(std::string& builder) const override;
};

} // namespace casino
