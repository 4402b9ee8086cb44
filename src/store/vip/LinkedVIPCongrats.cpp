/*
 * Shows the congratulations with the player's e-mail and the incentive, and pays the incentive
 * when the dialog is dismissed. showDialog packs the server's reply, the message key and the event
 * id into the arguments, and init reads them back once both textures are there. The kept eventId
 * decides both which button is shown and whether closeClicked pays, and it is emptied at payment.
 * The close method then updates the link state in LinkedVipProgram.
 */
#include "store/vip/LinkedVIPCongrats.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/scene/SafeSet.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "media/audio/Audio.h"
#include "platform/base/Strings.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "server/actions/NetworkAction.h"
#include "store/CreditsEconomy.h"
#include "store/vip/LinkedVipProgram.h"

namespace casino {

REGISTER_COMPONENT(LinkedVIPCongrats, DialogBase);

void LinkedVIPCongrats::describe(Description<LinkedVIPCongrats>& type)
{
    type.field("centerRenderer", &LinkedVIPCongrats::centerRenderer)
        .field("backgroundRenderer", &LinkedVIPCongrats::backgroundRenderer)
        .field("goldEmail", &LinkedVIPCongrats::goldEmail)
        .field("coinVal", &LinkedVIPCongrats::coinVal)
        .field("collectCoinsButton", &LinkedVIPCongrats::collectCoinsButton)
        .field("okButton", &LinkedVIPCongrats::okButton)
        .method("closeClicked", &LinkedVIPCongrats::closeClicked);
}

void LinkedVIPCongrats::showDialog(Shared<JSON> response, const std::string& motdKey, const std::string& eventId)
{
    const Shared<Dict> args = Dict::create(D::MOTD_KEY, motdKey, D::EVENT_ID, eventId, D::DATA, response);
    // The order of this list matters: init takes index 0 for the centre picture and index 1 for
    // the background.
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_TYPE, List<std::string>{NETWORK_GAMES_IMAGE_PATH, BACKGROUND_PATH}, args, false, true);
}

bool LinkedVIPCongrats::shouldShowDialog()
{
    return LinkedVipProgram::isEligible();
}

void LinkedVIPCongrats::init()
{
    const int64_t incentive = LinkedVipProgram::incentiveCredits;
    SafeSet::labelText(coinVal, CreditsEconomy::convertCredits(incentive, true));
    // Trimming makes an id of nothing but spaces count as empty, and so as no offer.
    eventId = trim(dialogArgs->getWithDefault<std::string>(D::EVENT_ID, ""));
    // Exactly one of the two buttons is shown. An incentive of 500 with event "42" shows the
    // collect button; 500 with an empty event, or 0 with any event, shows the OK button.
    const bool canCollect = incentive > 0 && !eventId.empty();
    SafeSet::sceneObjectActive(collectCoinsButton, canCollect);
    SafeSet::sceneObjectActive(okButton, !canCollect);
    // With no reply in the arguments the label keeps the text it has; a reply that lacks the
    // address shows "No email".
    if (const Shared<JSON> reply = dialogArgs->getWithDefault<Shared<JSON>>(D::DATA, nullptr))
        SafeSet::labelText(goldEmail, reply->getString("network_state.email", "No email"));
    downloadedTextureToRenderer(centerRenderer, 0);
    downloadedTextureToRenderer(backgroundRenderer, 1);
    MOTDFramework::markMotdSeen(dialogArgs);
    LinkedVipProgram::playFeatureMusic();
    Audio::play("AlmostDoneFlourishUD");
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, PHYLUM, "", "", "view", 1);
}

void LinkedVIPCongrats::closeClicked()
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, PHYLUM, "", "close", "click", 1);
    Dialog::close(this);
    Audio::play("SummaryFanfareUD");
    RoutineRunner::instance()->StartCoroutine(Glb::restoreMusic(0));
    const int64_t incentive = LinkedVipProgram::incentiveCredits;
    // The same two conditions as in init, so the OK button closes without paying.
    if (eventId.empty() || incentive <= 0)
        return;
    // Once: a second tap on the way out must not pay again.
    const std::string event = std::exchange(eventId, {});
    // The credits are added together with a callback that accepts the offer on the server under
    // the saved event id; eventId itself is already empty here.
    SlotsPlayer::instance()->credits->addClaimed(
        incentive, [&event] { NetworkAction::acceptIncentiveCredits(event); }, "Linked VIP Signup", true, true);
}

// Whoever reaches this dialog has finished linking, so a pending state left by the connect step is
// cleared here.
void LinkedVIPCongrats::close()
{
    LinkedVipProgram::isPending = false;
    LinkedVipProgram::isConnected = true;
}

} // namespace casino
