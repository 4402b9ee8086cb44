/*
 * Turns an action name into a high-priority server request. Creating the object is the whole
 * request; no reference is kept here.
 */
#include "features/quests/QuestAction.h"

#include "server/ActionPriority.h"

namespace casino {

void QuestAction::requestServerAction(const std::string& actionName)
{
    makeShared<QuestAction>(ActionPriority::HIGH, actionName);
}

} // namespace casino
