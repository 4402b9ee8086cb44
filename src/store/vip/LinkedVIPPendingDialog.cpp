/*
 * Shows the address that the player has to confirm and, if there is one, the reward waiting for
 * it. The caller passes the server's reply under D::DATA, and init reads the address from it,
 * while the reward comes from LinkedVipProgram. The close button and the Android back button share
 * closeClicked, which counts the click, closes the dialog and restores the music that init
 * replaced. Nothing here changes the link state.
 */
#include "store/vip/LinkedVIPPendingDialog.h"

#include "app/Glb.h"
#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "core/scene/SafeSet.h"
#include "dialogs/Dialog.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "store/CreditsEconomy.h"
#include "store/vip/LinkedVipProgram.h"

namespace casino {

REGISTER_COMPONENT(LinkedVIPPendingDialog, DialogBase);

void LinkedVIPPendingDialog::describe(Description<LinkedVIPPendingDialog>& type)
{
    type.field("emailToCheck", &LinkedVIPPendingDialog::emailToCheck)
        .field("clickTheLinkText", &LinkedVIPPendingDialog::clickTheLinkText)
        .field("helpButton", &LinkedVIPPendingDialog::helpButton)
        .field("backgroundRenderer", &LinkedVIPPendingDialog::backgroundRenderer)
        .method("closeClicked", &LinkedVIPPendingDialog::closeClicked)
        .method("networkHelpClicked", &LinkedVIPPendingDialog::networkHelpClicked);
}

// The arguments are passed on as they are, so the caller must put the reply under D::DATA for the
// address to be shown.
void LinkedVIPPendingDialog::showDialog(Shared<Dict> dialogArgs)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE, BACKGROUND_PATH, dialogArgs, false, true);
}

bool LinkedVIPPendingDialog::shouldShowDialog()
{
    return LinkedVipProgram::isEligible();
}

void LinkedVIPPendingDialog::init()
{
    downloadedTextureToRenderer(backgroundRenderer, 0);
    // Without a reply the label is left alone; "No email" appears only when there is a reply with
    // no address in it.
    if (const Shared<JSON> reply = dialogArgs->getWithDefault<Shared<JSON>>(D::DATA, nullptr))
        SafeSet::labelText(emailToCheck, reply->getString("network_state.email", "No email"));
    // The help button is shown only while the help service is active.
    SafeSet::sceneObjectActive(helpButton, LinkedVipProgram::isHelpShiftActive());
    const int64_t incentive = LinkedVipProgram::incentiveCredits;
    // A positive incentive is converted and put in place of {0}; zero or less selects the text
    // that names no amount.
    SafeSet::labelText(clickTheLinkText,
        incentive > 0 ? Localize::text("click_link_linked_VIP_{0}", CreditsEconomy::convertCredits(incentive, true))
                      : Localize::text("click_link_linked_VIP_rewards"));
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, PHYLUM, "", "", "view", 1);
    LinkedVipProgram::playFeatureMusic();
    Audio::play("AlmostDoneFlourishUD");
}

// The back button is polled on each update and leads to the same handler as the close button, so
// both are counted and restore the music alike.
void LinkedVIPPendingDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &LinkedVIPPendingDialog::closeClicked});
}

void LinkedVIPPendingDialog::closeClicked()
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, PHYLUM, "", "close", "click", 1);
    Dialog::close(this);
    Audio::play("QuitFeatureUD");
    RoutineRunner::instance()->StartCoroutine(Glb::restoreMusic(0));
}

// Opens the help page and leaves the dialog up, so the player can come back to it.
void LinkedVIPPendingDialog::networkHelpClicked()
{
    LinkedVipProgram::openHelpUrl();
}

} // namespace casino
