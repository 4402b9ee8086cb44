#include "app/startup/PreMainScript.h"

#include "core/input/TouchInput.h"
#include "platform/templates/Description.h"
#include "server/Server.h"
#include "server/ServerAction.h"

namespace casino {

REGISTER_COMPONENT(PreMainScript, RuxoCoroutineBehaviour);

void PreMainScript::onCreate()
{
    TouchInput::init();
}

void PreMainScript::update()
{
    ServerAction::processPendingActions(false);
    TouchInput::update();
    Server::handlePendingSplunkEvents(false);
}

} // namespace casino
