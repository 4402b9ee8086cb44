/*
 * Asks the player to allow push notifications, and tells NotificationManager only when the answer
 * is yes. showDialog counts the view and requests the dialog with its background, which init then
 * puts in place. Closing and the back button share one path, which counts a decline. The edition
 * prompts derive from this class and call its init at the start of their own.
 */
#include "dialogs/prompts/SoftPromptDialog.h"

#include "app/native/AndroidUtil.h"
#include "dialogs/Dialog.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "services/notifications/NotificationManager.h"

namespace casino {

REGISTER_COMPONENT(SoftPromptDialog, DialogBase);

namespace {

constexpr const char* kingdom = "pn_soft_prompt";
// A single value, comma included, passed whole to each count so that views and taps fall under the
// same name.
constexpr const char* phylum = "ftue, coin";
constexpr const char* backgroundPath = "misc_dialogs/soft_prompt/notifications_plimsett_curved_bg.png";

} // namespace

void SoftPromptDialog::describe(Description<SoftPromptDialog>& type)
{
    type.method("clickOk", &SoftPromptDialog::clickOk)
        .method("clickClose", &SoftPromptDialog::clickClose)
        .field("imageRenderer", &SoftPromptDialog::imageRenderer);
}

void SoftPromptDialog::showDialog()
{
    // Counted on request, so a view is recorded even while the background is still to be
    // downloaded.
    countDialog(kingdom, phylum, "view", "", "view count");
    Dialog::instance()->showDialogAfterDownloadingTextures("ios_soft_prompt", backgroundPath, nullptr, true);
}

void SoftPromptDialog::init()
{
    downloadedTextureToRenderer(imageRenderer, 0);
}

void SoftPromptDialog::clickOk()
{
    NotificationManager::PushNotifSoftPromptAccepted();
    countDialog(kingdom, phylum, "tap", "confirm");
    Dialog::close(this);
}

void SoftPromptDialog::clickClose()
{
    countDialog(kingdom, phylum, "tap", "decline");
    Dialog::close(this);
}

void SoftPromptDialog::update()
{
    AndroidUtil::checkBackButton(
        GenericDelegate{this, &SoftPromptDialog::clickClose}, "dialog", kingdom, phylum, "", "", "back");
}

} // namespace casino
