/*
 * Thanks the player for having the promoted app, and reports the installation to the server on
 * okay. XPromoPQNSlotsUnlockDialog::checkPromo brings it up when the app is found installed, after
 * storing whether it was there at the first check. init reads that note to choose between two sets
 * of content.
 */
#include "dialogs/prompts/XPromoPQNSlotsUnlockedDialog.h"

#include "app/native/AndroidUtil.h"
#include "dialogs/Dialog.h"
#include "dialogs/prompts/XPromoPQNSlotsUnlockDialog.h"
#include "media/audio/Audio.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "server/actions/AppAction.h"

namespace casino {

REGISTER_COMPONENT(XPromoPQNSlotsUnlockedDialog, DialogBase);

void XPromoPQNSlotsUnlockedDialog::describe(Description<XPromoPQNSlotsUnlockedDialog>& type)
{
    type.method("okClicked", &XPromoPQNSlotsUnlockedDialog::okClicked)
        .method("closeClicked", &XPromoPQNSlotsUnlockedDialog::closeClicked)
        .field("ozBackground", &XPromoPQNSlotsUnlockedDialog::ozBackground)
        .field("priorDownloadParent", &XPromoPQNSlotsUnlockedDialog::priorDownloadParent)
        .field("newDownloadParent", &XPromoPQNSlotsUnlockedDialog::newDownloadParent);
}

void XPromoPQNSlotsUnlockedDialog::showDialog()
{
    Dialog::instance()->showDialogAfterDownloadingTextures("xpromo_pqn_slots_unlocked", BACKGROUND_TEXTURE_URL);
}

void XPromoPQNSlotsUnlockedDialog::init()
{
    downloadedTextureToRenderer(ozBackground, 0);
    // Only a stored 1 means that the app came before the promotion; 0 selects the content for a
    // new download. Exactly one of the two parents is active.
    const bool hadItBefore = Settings::getInt(XPromoPQNSlotsUnlockDialog::INSTALLED_BEFORE_KEY) == 1;
    priorDownloadParent->setActive(hadItBefore);
    newDownloadParent->setActive(!hadItBefore);
    count("view");
    Audio::play("minimenuopen0");
}

void XPromoPQNSlotsUnlockedDialog::okClicked()
{
    count("click");
    // The only place here that reports the installation. Closing or going back sends nothing, so
    // checkPromo can bring the thanks up again while the unlock is not redeemed.
    AppAction::appInstalled(PQN_APP_ID);
    Dialog::close(this);
}

void XPromoPQNSlotsUnlockedDialog::closeClicked()
{
    count("close");
    Dialog::close(this);
}

void XPromoPQNSlotsUnlockedDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &XPromoPQNSlotsUnlockedDialog::closeClicked});
}

void XPromoPQNSlotsUnlockedDialog::count(const std::string& family)
{
    countDialog("xpromo", "game_unlock_topqn", "thanks_for_installing", family);
}

} // namespace casino
