/*
 * Asks the player to update the device's software, and opens the instructions on okay. showDialog
 * raises the stored view count and passes the message key along in the arguments; init fills in
 * the picture and text, counts the view and marks the message as seen. The address in
 * instructionUrl is static, and must be set before okay is tapped.
 */
#include "dialogs/prompts/SoftwareUpdateDialog.h"

#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "media/text/Localize.h"
#include "platform/net/ExternalLinks.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "services/identity/SocialMember.h"

namespace casino {

REGISTER_COMPONENT(SoftwareUpdateDialog, DialogBase);

void SoftwareUpdateDialog::describe(Description<SoftwareUpdateDialog>& type)
{
    type.method("clickOkay", &SoftwareUpdateDialog::clickOkay)
        .method("clickClose", &SoftwareUpdateDialog::clickClose)
        .field("background", &SoftwareUpdateDialog::background)
        .field("bodyMessage", &SoftwareUpdateDialog::bodyMessage);
}

void SoftwareUpdateDialog::showDialog(const std::string& motdKey)
{
    // Raised on request, so a showing that still waits for its background already counts.
    Settings::setInt(VIEW_COUNT_KEY, Settings::getInt(VIEW_COUNT_KEY) + 1);
    Dialog::instance()->showDialogAfterDownloadingTextures(
        "software_update", BACKGROUND_TEXTURE_URL, Dict::create(D::MOTD_KEY, motdKey), true);
}

void SoftwareUpdateDialog::init()
{
    downloadedTextureToRenderer(background, 0);
    bodyMessage->setText(Localize::text(
        "software_update_instruction_{0}", std::string(), SlotsPlayer::instance()->socialMember->firstName));
    countDialog("software", "update", "", "view", "view");
    // Reads the key that showDialog put in the arguments. Marking waits for init, so a request
    // that never becomes a dialog leaves its message unseen.
    MOTDFramework::markMotdSeen(dialogArgs);
}

void SoftwareUpdateDialog::clickOkay()
{
    ExternalLinks::open(instructionUrl);
    Dialog::close(this);
}

void SoftwareUpdateDialog::clickClose()
{
    Dialog::close(this);
    countDialog("software", "update", "", "click", "close");
}

} // namespace casino
