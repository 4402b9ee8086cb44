/*
 * Offers a game unlock for installing another app. checkPromo is the way in: it notes whether the
 * app was there at the first check, tests whether the player qualifies, and then shows either this
 * offer or the thanks of XPromoPQNSlotsUnlockedDialog. The stored note later decides which thanks
 * appear, and the session flag keeps the offer from coming up by itself twice.
 */
#include "dialogs/prompts/XPromoPQNSlotsUnlockDialog.h"

#include "app/Glb.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "dialogs/Dialog.h"
#include "dialogs/prompts/IntroDialog.h"
#include "dialogs/prompts/MobileXPromoDialog.h"
#include "dialogs/prompts/XPromoPQNSlotsUnlockedDialog.h"
#include "features/levelup/SelectGameUnlockDialog.h"
#include "media/audio/Audio.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "services/AppsManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/identity/SocialMember.h"

namespace casino {

REGISTER_COMPONENT(XPromoPQNSlotsUnlockDialog, DialogBase);

namespace {

constexpr int lowestLevel = 5;

} // namespace

REGISTER_RESET(XPromoPQNSlotsUnlockDialog);

void XPromoPQNSlotsUnlockDialog::describe(Description<XPromoPQNSlotsUnlockDialog>& type)
{
    type.method("okClicked", &XPromoPQNSlotsUnlockDialog::okClicked)
        .method("closeClicked", &XPromoPQNSlotsUnlockDialog::closeClicked)
        .field("ozBackground", &XPromoPQNSlotsUnlockDialog::ozBackground);
}

// The offer needs a game to unlock and a store address to open, besides a logged-in player in the
// experiment who has not redeemed it. Level 5 is enough; level 4 is not.
bool XPromoPQNSlotsUnlockDialog::shouldShowPromo()
{
    if (!SlotsPlayer::isLoggedIn || !ExperimentWrapper::XPromoPQNSlotsGameUnlock::isInExperiment())
        return false;
    if (SelectGameUnlockDialog::gamesToDisplay.empty() || Glb::pqnSlotsClientAppstoreURL.empty())
        return false;
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    return !player->didRedeemPQNSlotsGameUnlock && player->socialMember->experienceLevel >= lowestLevel;
}

void XPromoPQNSlotsUnlockDialog::checkPromo(bool forceShow)
{
    const bool isInstalled = AppsManager::isBundleIdInstalled(MobileXPromoDialog::xpromoAppIdMap().at("pqn"));
    // Written once, and before the test below, so that players who do not qualify yet are noted
    // too. Someone without the app at level 4 stores 0; after installing it and reaching level 5,
    // they are still thanked as a new download.
    if (Settings::getInt(INSTALLED_BEFORE_KEY, -1) == -1)
        Settings::setInt(INSTALLED_BEFORE_KEY, isInstalled ? 1 : 0);

    if (!shouldShowPromo())
        return;
    // The thanks ignore forceShow and the session flag. For the offer, forceShow skips only the
    // start-up gate and that flag, never shouldShowPromo.
    if (isInstalled)
        XPromoPQNSlotsUnlockedDialog::showDialog();
    else if (forceShow || (IntroDialog::shouldShowStartupDialogs() && !didShowThisSession))
        showDialog();
}

void XPromoPQNSlotsUnlockDialog::showDialog()
{
    Dialog::instance()->showDialogAfterDownloadingTextures(
        "xpromo_pqn_slots_unlock", BACKGROUND_TEXTURE_URL, nullptr, true);
}

void XPromoPQNSlotsUnlockDialog::init()
{
    // Set when the dialog really starts rather than on request, and also by a forced showing,
    // which so uses up the unforced one of the session.
    didShowThisSession = true;
    downloadedTextureToRenderer(ozBackground, 0);
    count("view");
    Audio::play("minimenuopen0");
}

void XPromoPQNSlotsUnlockDialog::okClicked()
{
    count("click");
    Dialog::close(this);
    MobileXPromoDialog::openStorePage(Glb::pqnSlotsClientAppstoreURL);
}

void XPromoPQNSlotsUnlockDialog::closeClicked()
{
    count("close");
    Dialog::close(this);
}

void XPromoPQNSlotsUnlockDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &XPromoPQNSlotsUnlockDialog::closeClicked});
}

void XPromoPQNSlotsUnlockDialog::count(const std::string& family)
{
    countDialog("xpromo", "game_unlock_topqn", "play_now", family);
}

} // namespace casino
