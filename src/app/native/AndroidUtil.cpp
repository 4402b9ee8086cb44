#include "app/native/AndroidUtil.h"

#include "core/collections/Dict.h"
#include "core/input/Input.h"
#include "dialogs/Dialog.h"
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

namespace casino {

namespace {

constexpr const char* backBreadcrumb = "Hitting the ESC key, this is the back button on Android";

float nextBackButtonTime = 0;

void restoreBackButton()
{
    nextBackButtonTime = 0;
    AndroidUtil::isBackEnabled = true;
}

bool isBackPressed()
{
    if (!AndroidUtil::isBackEnabled || Time::realTime() <= nextBackButtonTime || !Input::GetKeyDown(KeyCode::Escape))
        return false;
    const auto dialogs = Dialog::instance();
    return !dialogs || !(dialogs->isOpening || dialogs->isClosing);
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
