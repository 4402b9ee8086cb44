#include "app/startup/PreMainScript.h"

#include "devtools/DevGUI.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogBase.h"
#include "platform/templates/Description.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "slots/games/SlotBaseGame.h"
#include "ui/touch/TouchInput.h"
#include "ui/touch/TouchLinks.h"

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

// The game drives touch input, and tells it of the dialog in front and what the developer's gestures switch.

Ref<SceneObject> TouchLinks::openDialog()
{
    const Ref<DialogBase> dialog = Dialog::current();
    return dialog ? dialog->sceneObject() : nullptr;
}

void TouchLinks::togglePanel()
{
    DevGUI::setIsActive(!DevGUI::isActive());
}

void TouchLinks::toggleMachineTestPanel()
{
    if (SlotBaseGame::instance())
        SlotBaseGame::instance()->testGUI = !SlotBaseGame::instance()->testGUI;
}

} // namespace casino
