/*
 * Chooses what to show for the player's link, and runs the curtain intro for a player who has
 * none. showDialog asks the server for the state: a connected player may be congratulated, a
 * pending one gets the pending dialog, and anyone else gets the intro. The base dialog hides its
 * content in init, waits for the fade-in, the loading screen and the curtain, and then calls
 * showContentBehindCurtain. The two subclasses override that step to reveal either an intro screen
 * or the content itself. The replies also set the LinkedVipProgram flags that signUpClicked reads.
 */
#include "store/vip/LinkedVipProgramDialog.h"

#include "app/loading/Loading.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "core/scene/SafeSet.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/promotions/MOTDFramework.h"
#include "lobby/MainLobby.h"
#include "lobby/MainLobbyBottomOverlayMVL.h"
#include "lobby/MainLobbyMVL.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "server/actions/NetworkAction.h"
#include "store/CreditsEconomy.h"
#include "store/vip/LinkedVIPCongrats.h"
#include "store/vip/LinkedVIPPendingDialog.h"
#include "store/vip/LinkedVipConnectDialog.h"
#include "store/vip/LinkedVipProgram.h"
#include "store/vip/LinkedVipStatusDialog.h"

namespace casino {

REGISTER_COMPONENT(LinkedVipProgramDialog, DialogBase);
REGISTER_COMPONENT(LinkedVipProgramDialogMVL, LinkedVipProgramDialog);
REGISTER_COMPONENT(LinkedVipProgramDialogJXT, LinkedVipProgramDialog);

namespace {

void count(const char* family, const char* genus)
{
    StatsManager::Instance()->LogCount(DialogBase::TRACK_COUNTER, LinkedVipProgramDialog::KINGDOM,
        LinkedVipProgramDialog::PHYLUM, "", family, genus, 1);
}

std::string statusOf(const Shared<JSON>& response)
{
    // A null reply and a reply without a status both read as "none", so callers can compare the
    // result without a null check.
    return response ? response->getString("network_state.status", "none") : "none";
}

} // namespace

void LinkedVipProgramDialog::describe(Description<LinkedVipProgramDialog>& type)
{
    type.field("freeWelcomeCoins", &LinkedVipProgramDialog::freeWelcomeCoins)
        .field("midScreenRenderer", &LinkedVipProgramDialog::midScreenRenderer)
        .field("animationParent", &LinkedVipProgramDialog::animationParent)
        .field("contentParent", &LinkedVipProgramDialog::contentParent)
        .field("helpButton", &LinkedVipProgramDialog::helpButton)
        .field("curtainRenderers", &LinkedVipProgramDialog::curtainRenderers)
        .method("signUpClicked", &LinkedVipProgramDialog::signUpClicked)
        .method("closeClicked", &LinkedVipProgramDialog::closeClicked)
        .method("openHelpShift", &LinkedVipProgramDialog::openHelpShift);
}

void LinkedVipProgramDialog::showDialog(const std::string& motdKey)
{
    if (LinkedVipProgram::isEligible())
        NetworkAction::getNetworkState({[motdKey](Shared<JSON> response) {
            // Runs when the reply arrives, which may be after showDialog has returned; motdKey is
            // therefore captured by value.
            const std::string status = statusOf(response);
            if (status == NetworkAction::CONNECTED) {
                // With credits above 0 no congratulations open here; linkedVipIncentiveEvent,
                // which stores such an amount, opens them itself. The message is then marked as
                // seen directly, as this branch opens no dialog that could do it.
                if (LinkedVipProgram::incentiveCredits <= 0)
                    LinkedVIPCongrats::showDialog(response, motdKey, "");
                else
                    MOTDFramework::markMotdSeen(Dict::create(D::MOTD_KEY, motdKey));
                LinkedVipProgram::isConnected = true;
            } else if (status == NetworkAction::PENDING) {
                ToDoList::addDialog(LinkedVIPPendingDialog::DIALOG_TYPE, Dict::create(D::DATA, response), true);
                LinkedVipProgram::isPending = true;
            } else {
                // The order of this list fixes the indices used later: 0 for the middle image, 1
                // for the curtains and 2 for the background that the subclasses load. Reordering
                // it would put the wrong art on the renderers.
                Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE,
                    List<std::string>{NETWORK_GAMES_IMAGE_PATH, CURTAIN_PATH, BACKGROUND_PATH},
                    Dict::create(D::MOTD_KEY, motdKey), false, true);
                LinkedVipProgram::isConnected = false;
                LinkedVipProgram::isPending = false;
            }
        }});
    count("sign_up_now", "view");
}

void LinkedVipProgramDialog::onUnpauseCheck(Shared<JSON> response)
{
    if (statusOf(response) == NetworkAction::CONNECTED) {
        LinkedVIPCongrats::showDialog(response, "", "");
        LinkedVipProgram::isConnected = true;
    }
    // Refreshed whatever the status is; an unconfirmed link leaves the flags as they were.
    refreshBottomBar();
}

void LinkedVipProgramDialog::refreshBottomBar()
{
    // Does nothing when there is no MVL lobby or it has no bottom overlay.
    if (const Held<MainLobbyMVL> lobby = MainLobby::mvl(); lobby && lobby->bottomOverlay)
        lobby->bottomOverlay->refreshUI();
}

void LinkedVipProgramDialog::init()
{
    downloadedTextureToRenderer(midScreenRenderer, 0);
    // The curtains share one texture. At most two renderers are filled: a list of one fills one,
    // and a list of three still fills two.
    for (int i = 0; i < std::min(2, curtainRenderers.count()); ++i)
        downloadedTextureToRenderer(curtainRenderers[i], 1);
    // Both parts start hidden. startAfterLoadingScreen shows the animation first, and the content
    // follows through showContentBehindCurtain.
    SafeSet::sceneObjectActive(contentParent, false);
    SafeSet::sceneObjectActive(animationParent, false);
    const int64_t incentive = LinkedVipProgram::incentiveCredits;
    // A positive incentive puts the converted amount in the label; 0 or less shows a text without
    // an amount.
    SafeSet::labelText(freeWelcomeCoins,
        incentive > 0 ? Localize::text("{0}_free_welcome_coins", CreditsEconomy::convertCredits(incentive, true))
                      : Localize::textUpper("the_rewards_you_deserve"));
    SafeSet::sceneObjectActive(helpButton, LinkedVipProgram::isHelpShiftActive());
    MOTDFramework::markMotdSeen(dialogArgs);
    count("", "view");
    Audio::play("SpecialAlertFanfare");
}

void LinkedVipProgramDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    startRoutine(startAfterLoadingScreen());
}

Routine LinkedVipProgramDialog::startAfterLoadingScreen()
{
    // Checks once per frame, so that the curtain does not play while the loading screen is still
    // up.
    while (Loading::isLoading())
        co_yield nextFrame;
    SafeSet::sceneObjectActive(animationParent, true);
    // A fixed time, not tied to the end of the animation; if the curtain's length changes,
    // CURTAIN_SECONDS has to be adjusted with it.
    co_yield WaitSeconds{CURTAIN_SECONDS};
    showContentBehindCurtain();
}

void LinkedVipProgramDialog::signUpClicked()
{
    Dialog::close(this);
    // The flags are read at the click because they can change while the intro is open, for example
    // through onUnpauseCheck. The status dialog then asks the server again before it opens.
    if (LinkedVipProgram::isConnected || LinkedVipProgram::isPending)
        LinkedVipStatusDialog::checkNetworkStateAndShowDialog();
    else
        LinkedVipConnectDialog::showDialog(true);
    count("sign_up_now", "click");
}

void LinkedVipProgramDialog::closeClicked()
{
    count("close", "click");
    Dialog::close(this);
    Audio::play("QuitFeatureUD");
    MainLobby::playLobbyMusic();
}

void LinkedVipProgramDialog::openHelpShift()
{
    LinkedVipProgram::openHelpUrl();
}

void LinkedVipProgramDialogMVL::describe(Description<LinkedVipProgramDialogMVL>& type)
{
    type.field("ulmaryDenRenderer", &LinkedVipProgramDialogMVL::ulmaryDenRenderer)
        .field("introScreen", &LinkedVipProgramDialogMVL::introScreen)
        .method("showNext", &LinkedVipProgramDialogMVL::showNext);
}

void LinkedVipProgramDialogMVL::init()
{
    LinkedVipProgramDialog::init();
    SafeSet::sceneObjectActive(introScreen, false);
    SafeSet::sceneObjectActive(contentParent, false);
    downloadedTextureToRenderer(ulmaryDenRenderer, 2);
}

void LinkedVipProgramDialogMVL::showContentBehindCurtain()
{
    // Only the intro screen appears here. The content and the music wait for showNext.
    SafeSet::sceneObjectActive(introScreen, true);
}

void LinkedVipProgramDialogMVL::showNext()
{
    SafeSet::sceneObjectActive(introScreen, false);
    SafeSet::sceneObjectActive(contentParent, true);
    LinkedVipProgram::playFeatureMusic();
}

void LinkedVipProgramDialogJXT::describe(Description<LinkedVipProgramDialogJXT>& type)
{
    type.field("backgroundRenderer", &LinkedVipProgramDialogJXT::backgroundRenderer);
}

void LinkedVipProgramDialogJXT::init()
{
    LinkedVipProgramDialog::init();
    SafeSet::sceneObjectActive(contentParent, false);
    downloadedTextureToRenderer(backgroundRenderer, 2);
    // Starts as the dialog opens, before the curtain, whereas the MVL dialog waits for showNext.
    LinkedVipProgram::playFeatureMusic();
}

void LinkedVipProgramDialogJXT::showContentBehindCurtain()
{
    SafeSet::sceneObjectActive(contentParent, true);
}

} // namespace casino
