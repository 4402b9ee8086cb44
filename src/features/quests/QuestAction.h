/*
 * Gives quests a short way to ask the server for something by action name, with a ready-made call
 * for the quest update.
 */
#pragma once

#include "core/Prelude.h"
#include "server/ServerAction.h"

namespace casino {

/// A quest's request to the server.
class QuestAction : public ServerAction {
public:
    using ServerAction::ServerAction;

    static constexpr const char* QUEST_UPDATE_ACTION_NAME = "quest_update";

    static void requestServerAction(const std::string& actionName);

    static void getQuestUpdate() { requestServerAction(QUEST_UPDATE_ACTION_NAME); }
};

} // namespace casino
