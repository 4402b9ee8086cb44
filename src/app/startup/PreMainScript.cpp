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

namespace {

// The game drives touch input, and tells it of the dialog in front and what the developer's gestures switch.
[[maybe_unused]] const bool answersTouchLinks = [] {
    TouchLinks::openDialogOf = []() -> Ref<SceneObject> {
        const Ref<DialogBase> dialog = Dialog::current();
        return dialog ? dialog->sceneObject() : nullptr;
    };
    TouchLinks::togglePanelOf = [] { DevGUI::setIsActive(!DevGUI::isActive()); };
    TouchLinks::toggleMachineTestPanelOf = [] {
        if (SlotBaseGame::instance())
            SlotBaseGame::instance()->testGUI = !SlotBaseGame::instance()->testGUI;
    };
    return true;
}();

} // namespace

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
