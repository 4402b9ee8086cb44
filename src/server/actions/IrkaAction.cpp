/*
 * Queues a normal-priority "view" event for one fixed experiment, provided that the login data
 * contains it, and writes its properties directly instead of through a property table.
 */
#include "server/actions/IrkaAction.h"

#include "core/data/Data.h"
#include "core/json/JSON.h"

namespace casino {

// The initializers move from the parameters, not from the member of the same name.
IrkaAction::IrkaAction(ActionPriority priority, std::string type, std::string experimentName)
    : ServerAction(priority, std::move(type))
    , experimentName(std::move(experimentName))
{
}

void IrkaAction::notifyBuypageView()
{
    const std::string experiment = "mvl_buypage_progressive";
    // The null test comes first, so nothing is looked up before login data exists; the path
    // becomes "irka.mvl_buypage_progressive".
    if (!Data::login || !Data::login->getJSON("irka." + experiment)) {
        logWarning("IRKA experiment does not exist: " + experiment);
        return;
    }
    makeShared<IrkaAction>(ActionPriority::NORMAL, "irka_log_event", experiment)->eventType = "view";
}

void IrkaAction::appendSpecificJSON(std::string& builder) const
{
    // The server has always been sent the type twice.
    appendPropertyJSON(builder, "type", type);
    appendPropertyJSON(builder, "experimentName", experimentName);
    appendPropertyJSON(builder, "eventType", eventType);
}

} // namespace casino
