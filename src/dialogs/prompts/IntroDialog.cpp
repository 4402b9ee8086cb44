/*
 * Welcomes a new player with the starting credits, and holds the gate for start-up dialogs. Once
 * the lobby has appeared, onFirstStarted may bring up the app-entry messages, at most once a run.
 * showDialog has the picture downloaded first, so that init can put it straight into the texture.
 * Play and close both close the dialog and differ only in the tap they count.
 */
#include "dialogs/prompts/IntroDialog.h"

#include "app/Glb.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "dialogs/Dialog.h"
#include "features/campaigns/LikelyToLapse.h"
#include "features/promotions/MOTDFramework.h"
#include "lobby/MainLobby.h"
#include "lobby/data/GameExperience.h"
#include "media/text/Localize.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/TextureWidget.h"
#include "ui/MobileUIUtil.h"

#include <utility>

namespace casino {

REGISTER_COMPONENT(IntroDialog, DialogBase);

namespace {

// Statics live as long as the process, so a new run in the same process would otherwise find the
// flag still set and skip its app-entry messages.
void forgetShownMessages()
{
    IntroDialog::hasShownMOTD = false;
}

} // namespace

REGISTER_RESET(IntroDialog);
REGISTER_SHUTDOWN(forgetShownMessages);

void IntroDialog::describe(Description<IntroDialog>& type)
{
    type.method("clickPlay", &IntroDialog::clickPlay)
        .method("clickClose", &IntroDialog::clickClose)
        .field("subheadingLabel", &IntroDialog::subheadingLabel)
        .field("imageTexture", &IntroDialog::imageTexture);
}

// One spin is enough: a count of 0 blocks, 1 passes. XPromoPQNSlotsUnlockDialog asks this too, so
// a change here also moves that offer.
bool IntroDialog::shouldShowStartupDialogs()
{
    return GameExperience::totalSpinCount >= 1 && !LikelyToLapse::isInGameSelectionMode();
}

// Tests the same conditions as shouldShowStartupDialogs, so the two must change together. With no
// spins in game selection mode both lines come back; an empty string means that neither applies.
std::string IntroDialog::noShowStartupDialogsReason()
{
    std::string reason;
    if (GameExperience::totalSpinCount == 0)
        reason += "No spins yet - startup dialogs suppressed.\n";
    if (LikelyToLapse::isInGameSelectionMode())
        reason += "Likely to Lapse game selection mode - startup dialogs suppressed.\n";
    return reason;
}

void IntroDialog::onFirstStarted()
{
    // The messages of app entry come once a run: the lobby that a reset brings up again, as connecting with friends
    // does, is no new entry, and what it brings by itself is shown without them.
    const bool isEntryOfTheRun = !std::exchange(hasShownMOTD, true);
    // The flag is already set by now, so a first visit uses up the entry of its run: a lobby
    // brought up again later shows no messages either.
    if (SlotsPlayer::instance()->isFirstVisit || Settings::getInt("force_intro_welcome") == 1)
        return;
    if (isEntryOfTheRun && shouldShowStartupDialogs() && MainLobby::isFirstTime)
        MOTDFramework::showGlobalMOTD(MOTDFramework::SURFACE_POINT::APP_ENTRY);
}

void IntroDialog::showDialog()
{
    Dialog::instance()->showDialogAfterDownloadingTextures("intro_welcome", IMAGE_PATH);
}

void IntroDialog::init()
{
    downloadedTextureToUITexture(imageTexture, 0);
    const char* key =
        MobileUIUtil::isSmallMobile() ? "intro_given_you_{0}_credits_small" : "intro_given_you_{0}_credits";
    subheadingLabel->setText(Localize::text(key, Glb::INITIAL_CREDITS));
    countDialog("welcome_msg", "view");
}

void IntroDialog::clickPlay()
{
    Dialog::close(this);
    countDialog("welcome_msg", "tap", "play_now");
}

void IntroDialog::clickClose()
{
    Dialog::close(this);
    countDialog("welcome_msg", "tap", "close");
}

void IntroDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &IntroDialog::clickClose});
}

} // namespace casino
