#include "app/native/AndroidUtil.h"

#include "core/collections/Dict.h"
#include "core/input/Input.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogBase.h"
#include "dialogs/DialogType.h"
#include "dialogs/GenericDialog.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Reset.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/StatsManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/support/HelpShift.h"
#include "ui/WidgetExt.h"

#include <optional>
#include <utility>

namespace casino {

namespace {

constexpr const char* backBreadcrumb = "Hitting the ESC key, this is the back button on Android";

float nextBackButtonTime = 0;
/// When the back key was last pressed while a dialog slid in, if it has not been served since: a player who presses it
/// as soon as a prompt shows is served once the prompt stands, and a press that long finds nothing to take it lapses.
std::optional<float> backPressedWhileOpening;
constexpr float heldBackSeconds = 1;

void restoreBackButton()
{
    nextBackButtonTime = 0;
    backPressedWhileOpening.reset();
    AndroidUtil::isBackEnabled = true;
}

bool isCurrentAPrompt(const Held<Dialog>& dialogs)
{
    const Ref<DialogBase> current = dialogs ? dialogs->currentDialog : Ref<DialogBase>();
    return current && current->type && current->type->isArrivalPrompt();
}

bool isBackPressed()
{
    const bool isDown = Input::GetKeyDown(KeyCode::Escape);
    const auto dialogs = Dialog::instance();
    if (dialogs && dialogs->isOpening) {
        // The press that opened this dialog, such as the lobby's question whether to quit, is served already: kept,
        // it would close the dialog as soon as it stood.
        if (isDown && Time::realTime() > nextBackButtonTime)
            backPressedWhileOpening = Time::realTime();
        return false;
    }
    // Only a prompt that carries nothing the player is owed takes a press made before it stood: one that pays, or
    // tells of a prize, stands until a press made once it shows, so that the player has seen what it gave.
    const std::optional<float> held = std::exchange(backPressedWhileOpening, std::nullopt);
    const bool isHeldPress = held && Time::realTime() - *held < heldBackSeconds && isCurrentAPrompt(dialogs);
    const bool isPressed = isDown || isHeldPress;
    if (!AndroidUtil::isBackEnabled || Time::realTime() <= nextBackButtonTime)
        return false;
    return isPressed && !(dialogs && dialogs->isClosing);
}

} // namespace

REGISTER_SHUTDOWN(restoreBackButton);

void AndroidUtil::checkBackButton(
    const GenericDelegate& callback, Text counterName, Text kingdom, Text phylum, Text klass, Text family, Text genus)
{
    if (!isBackPressed())
        return;

    nextBackButtonTime = Time::realTime() + BACK_SPAM_DELAY;
    callback();
    if (counterName.empty())
        return Crittercism::LeaveBreadcrumb(backBreadcrumb);
    StatsManager::Instance()->LogCount(counterName, kingdom, phylum, klass, family, genus);
    Crittercism::LeaveBreadcrumb(formatText("{0} -- called from: {1} {2}", backBreadcrumb, kingdom, phylum));
}

void AndroidUtil::checkBackButton(const Delegate<void(Shared<Dict>)>& callback, Text counterName, Text kingdom,
    Text phylum, Text klass, Text family, Text genus)
{
    if (isBackPressed())
        checkBackButton(
            GenericDelegate([&] { callback(nullptr); }), counterName, kingdom, phylum, klass, family, genus);
}

void AndroidUtil::androidQuit()
{
    const Shared<Dict> args = Dict::create(D::TITLE, Localize::text("quit_confirmation_title"));
    args->merge(D::MESSAGE, Localize::text("quit_confirmation_message"));
    args->merge(D::OPTION1, Localize::textUpper("yes"), D::OPTION2, Localize::textUpper("no"));
    args->merge(D::CALLBACK, Delegate<void(Shared<Dict>)>(&quitDialogCallback));
    GenericDialog::showDialog(args, true);
}

void AndroidUtil::quitDialogCallback(Shared<Dict> args)
{
    if (args->getWithDefault(D::ANSWER, "") != "1")
        return;

    HelpShift::logout();
    logInfo("HelpShift> logout() complete");
    NotificationManager::Instance()->pauseHandler(true);
    HelpShift::onApplicationQuit();
    Engine::current().requestQuit();
}

void WidgetExt::switchBackKey(bool on)
{
    AndroidUtil::isBackEnabled = on;
}

} // namespace casino
