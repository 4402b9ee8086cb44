/*
 * Shows the credits granted for a VIP's phone number and pays them once. The server's answer
 * travels through the dialog arguments into init, which keeps the amount and the event id. The
 * collect handler and the back key both end in getReward, whose flag lets a single coinEffect run:
 * it flies a coin, closes the dialog, adds the credits and logs the collection. The event id
 * decides whether the payment also carries a call that accepts the reward on the server.
 */
#include "store/vip/VIPPhoneCollectRewardDialog.h"

#include "app/Glb.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/scene/SafeSet.h"
#include "dialogs/Dialog.h"
#include "media/audio/Audio.h"
#include "platform/net/ExternalLinks.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "server/actions/VIPPhoneCollectAction.h"
#include "store/CreditsEconomy.h"
#include "store/vip/VIPPhoneCollectDialog.h"
#include "ui/WidgetExt.h"
#include "ui/effects/coins/CoinScript.h"

namespace casino {

REGISTER_COMPONENT(VIPPhoneCollectRewardDialog, DialogBase);

void VIPPhoneCollectRewardDialog::describe(Description<VIPPhoneCollectRewardDialog>& type)
{
    type.field("rewardAmountMessage", &VIPPhoneCollectRewardDialog::rewardAmountMessage)
        .field("backgroundRenderer", &VIPPhoneCollectRewardDialog::backgroundRenderer)
        .field("collectButton", &VIPPhoneCollectRewardDialog::collectButton)
        .field("closeButton", &VIPPhoneCollectRewardDialog::closeButton)
        .field("flyingCoinStart", &VIPPhoneCollectRewardDialog::flyingCoinStart)
        .field("flyingCoinDestination", &VIPPhoneCollectRewardDialog::flyingCoinDestination)
        .method("getReward", &VIPPhoneCollectRewardDialog::getReward)
        .method("OnPrivacyPolicyClicked", &VIPPhoneCollectRewardDialog::OnPrivacyPolicyClicked);
}

void VIPPhoneCollectRewardDialog::showDialog(const Shared<JSON>& data)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(
        TYPE_KEY, BACKGROUND_PATH, Dict::create(D::CUSTOM_INPUT, data), false, true);
}

void VIPPhoneCollectRewardDialog::init()
{
    downloadedTextureToRenderer(backgroundRenderer, 0);
    // The value is tested for its type before it is cast, since the argument may be absent or
    // null. In that case the amount stays 0 and the event id empty.
    const Value given = dialogArgs->getWithDefault(D::CUSTOM_INPUT, nullptr);
    if (const Shared<JSON> data = given.is<Shared<JSON>>() ? given.as<Shared<JSON>>() : nullptr) {
        rewardCoin = data->getInt("coin_amt", 0);
        eventID = data->getString("event", "");
    }
    StatsManager::Instance()->LogCount(TRACK_COUNTER, VIPPhoneCollectDialog::KINGDOM, "collect", "", "", "view", 1);
    SafeSet::labelText(rewardAmountMessage, CreditsEconomy::convertCredits(rewardCoin, true));
}

void VIPPhoneCollectRewardDialog::update()
{
    // The back key collects instead of dismissing, so leaving this way does not lose the reward.
    AndroidUtil::checkBackButton(GenericDelegate{this, &VIPPhoneCollectRewardDialog::getReward});
}

void VIPPhoneCollectRewardDialog::getReward()
{
    if (isGetReward)
        return;
    // Set before the coroutine starts, because the flight takes time and a second press during it
    // would pay again.
    isGetReward = true;
    Audio::play(AUDIO_COIN_PICK);
    StartCoroutine(coinEffect());
}

Routine VIPPhoneCollectRewardDialog::coinEffect()
{
    // Both buttons vanish for the length of the flight.
    SafeSet::sceneObjectActive(collectButton, false);
    SafeSet::sceneObjectActive(closeButton, false);
    // The flight is decoration: a template without either end point skips it and goes straight to
    // the payment.
    if (flyingCoinStart && flyingCoinDestination) {
        const Ref<CoinScript> coin = CoinScript::create(sizer, flyingCoinStart->position(), {0, 0, -100});
        // Waits for the coin to land before going on. The target is converted to sizer's local
        // space because the coin was created under sizer, while the destination gives a world
        // position.
        co_yield StartCoroutine(coin->flyTo(
            WidgetExt::localPositionOfPosition(sizer, flyingCoinDestination->position()), COIN_FLIGHT_TIME));
        destroy(coin->sceneObject());
    }
    Dialog::close(this);
    // Without an event id there is nothing to accept on the server, so the credits are simply
    // added. With one, addClaimed also receives a callback that sends the id through
    // vipAcceptReward.
    if (eventID.empty()) {
        SlotsPlayer::instance()->credits->add(rewardCoin, "VIP Phone Number Reward", true, true);
    } else {
        SlotsPlayer::instance()->credits->addClaimed(
            rewardCoin, [this] { VIPPhoneCollectAction::vipAcceptReward(eventID); }, "VIP Phone Number Reward", true,
            true);
    }
    StatsManager::Instance()->LogCount(
        TRACK_COUNTER, VIPPhoneCollectDialog::KINGDOM, "collect", "", "collect", "click", 1);
    // A second count, under "coins", records the formatted amount; the one above records the
    // click.
    StatsManager::Instance()->LogCount(
        "coins", VIPPhoneCollectDialog::KINGDOM, "", "", "", CreditsEconomy::convertCredits(rewardCoin, true), 1);
}

void VIPPhoneCollectRewardDialog::OnPrivacyPolicyClicked()
{
    // Uses the form's own handler while a form exists; otherwise it opens the same link directly,
    // as the form has usually closed by now.
    if (const Held<VIPPhoneCollectDialog> form = VIPPhoneCollectDialog::instance())
        form->OnPrivacyPolicyClicked();
    else
        ExternalLinks::open(Glb::HELP_LINK_PRIVACY);
}

} // namespace casino
