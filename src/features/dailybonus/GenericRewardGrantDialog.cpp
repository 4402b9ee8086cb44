/*
 * Shows a reward pushed by the server and grants it when the player collects. The reply travels
 * from processData() through showDialog() into the dialog arguments, and init() turns it into a
 * list of type and amount pairs. A click then either flies a coin before paying, if the grant
 * holds credits, or pays at once. Both paths, and a close that cuts the flight short, meet in
 * collect(), which lets only the first caller through. Two flags keep this in order: isCollecting
 * marks the click and isCollected marks the payment.
 */
#include "features/dailybonus/GenericRewardGrantDialog.h"

#include "app/loading/Loading.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/CreditLedger.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/scene/SafeSet.h"
#include "dialogs/Dialog.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "sdk/analytics/StatsManager.h"
#include "server/Server.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "store/rewards/RewardAction.h"
#include "ui/WidgetExt.h"
#include "ui/effects/coins/CoinScript.h"

namespace casino {

REGISTER_COMPONENT(GenericRewardGrantDialog, DialogBase);

namespace {

// NONE marks a type that is known but needs nothing from the client; a type missing from the table
// is logged as unrecognized instead.
enum class RewardKind { NONE, EXPERIENCE, VIP_POINTS };

/// The rewards other than credits that the client grants itself; the others are the server's alone.
const OrderedMap<std::string, RewardKind>& rewardKinds()
{
    // Built on the first call and kept, so it does not depend on the order in which static objects
    // are initialized.
    static const OrderedMap<std::string, RewardKind> kinds = {
        {"game_unlock", RewardKind::NONE},
        {"xp", RewardKind::EXPERIENCE},
        {"vip_point", RewardKind::VIP_POINTS},
        {"level", RewardKind::NONE},
    };
    return kinds;
}

} // namespace

void GenericRewardGrantDialog::describe(Description<GenericRewardGrantDialog>& type)
{
    type.field("backgroundRenderer", &GenericRewardGrantDialog::backgroundRenderer)
        .field("bodyMessageLabel", &GenericRewardGrantDialog::bodyMessageLabel)
        .field("buttonLabel", &GenericRewardGrantDialog::buttonLabel)
        .field("amountLabel", &GenericRewardGrantDialog::amountLabel)
        .field("collectButton", &GenericRewardGrantDialog::collectButton)
        .field("coinStartPos", &GenericRewardGrantDialog::coinStartPos)
        .field("coinEndPos", &GenericRewardGrantDialog::coinEndPos)
        .method("clickClose", &GenericRewardGrantDialog::clickClose);
}

void GenericRewardGrantDialog::registerEventDelegates()
{
    Server::registerEventDelegate("reward_grant", &GenericRewardGrantDialog::processData, true);
}

void GenericRewardGrantDialog::processData(Shared<JSON> response)
{
    showDialog(response);
}

void GenericRewardGrantDialog::showDialog(const Shared<JSON>& response)
{
    if (!response)
        return;
    // A background that cannot be had falls back to the usual one, then to the template's own, so that the grant
    // still shows and can be claimed.
    const std::string image = response->getString("dialog.background_image");
    // A reply without a background gives one entry, the usual image; a reply naming another gives
    // two, its own at index 0 and the usual one at index 1. init() tries them in that order.
    List<std::string> images = {image.empty() ? BACKGROUND_IMAGE_PATH : image};
    if (images[0] != BACKGROUND_IMAGE_PATH)
        images.push_back(BACKGROUND_IMAGE_PATH);
    // It goes first, but not ahead of the loading screen: shown over it, it would end the loading as a failure.
    Dialog::instance()->showDialogAfterDownloadingTextures(
        "generic_reward_grant", images, Dict::create(D::DATA, response), false, !Loading::isLoading());
}

void GenericRewardGrantDialog::init()
{
    const Shared<JSON> json = dialogArgs->valueOr(D::DATA).valueOr(Shared<JSON>());
    if (!downloadedTextureToRenderer(backgroundRenderer, 0))
        downloadedTextureToRenderer(backgroundRenderer, 1);
    if (!json)
        return;
    SafeSet::labelText(bodyMessageLabel, Localize::text(json->getString("dialog.body")));
    SafeSet::labelText(buttonLabel, Localize::textUpper(json->getString("dialog.button")));

    // The label shows the first credits, else the last entry; every entry is granted on collection.
    bool hasChosen = false;
    // With xp 50, credits 1000 and credits 500, the xp entry is taken first, then replaced by
    // 1000, which stays; the 500 is only stored. The label shows 1000, while creditsOfGrant()
    // returns 1500. With xp 50 and vip_point 5 the choice is never settled, so the last entry, 5,
    // is shown.
    for (const Shared<JSON>& entry : json->getJsonArray("reward")) {
        rewards.push_back({entry->getString("type"), entry->getLong("amount")});
        if (hasChosen)
            continue;
        rewardType = rewards.back().first;
        amount = rewards.back().second;
        hasChosen = rewardType == "credits";
    }
    kingdom = json->getString("stats.kingdom");
    phylum = json->getString("stats.phylum");
    eventID = json->getString("event");
    SafeSet::labelText(amountLabel, CreditsEconomy::convertCredits(amount, true));
    StatsManager::Instance()->LogCount("dialog", kingdom, phylum, "", "", "view", 1);
}

void GenericRewardGrantDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    // Counts up to the amount that init() wrote as plain text, and only once the dialog is fully
    // visible.
    if (amountLabel && amount > 0)
        StartCoroutine(SlotUtils::rollup(0, amount, amountLabel, true, ROLLUP_TIME, true, true));
}

void GenericRewardGrantDialog::update()
{
    // The back button collects the reward just as the button does; it does not dismiss the grant
    // unclaimed.
    AndroidUtil::checkBackButton(GenericDelegate{this, &GenericRewardGrantDialog::clickClose});
}

void GenericRewardGrantDialog::clickClose()
{
    // The dialog stays open while the coin flies, so a second click or back press could otherwise
    // start a second flight and log another click.
    if (isCollecting)
        return;
    isCollecting = true;
    StatsManager::Instance()->LogCount("dialog", kingdom, phylum, "", "collect", "click", 1);
    // The sum decides, not the displayed type. A grant with only xp has no credits to fly, so it
    // is paid and closed in the same call.
    if (const int64_t credits = creditsOfGrant(); credits > 0) {
        StartCoroutine(earnCredits(credits));
    } else {
        collect();
        Dialog::close(Ref<DialogBase>(this));
    }
}

void GenericRewardGrantDialog::close()
{
    // A dialog closed while its coin flies still pays what the player collected.
    if (isCollecting)
        collect();
}

int64_t GenericRewardGrantDialog::creditsOfGrant() const
{
    int64_t credits = 0;
    for (const auto& [key, value] : rewards) {
        if (key == "credits")
            credits += value;
    }
    return credits;
}

void GenericRewardGrantDialog::collect()
{
    // The flag is raised before any work is done. earnCredits() collects and then closes the
    // dialog, and close() may collect again; that second call finds the flag set and leaves.
    if (std::exchange(isCollected, true))
        return;
    // The claim, the client's credits and the balance it expects of the server move in one step, so that no check
    // of the balance finds the two apart while the coin flies.
    const int claimBatch = CreditLedger::batchOf([this] { RewardAction::claimGenericReward(eventID); });
    // Credits are left out here and paid below as one sum. The amounts go over as text because
    // earnRewards() takes strings and parses them back.
    for (const auto& [key, value] : rewards) {
        if (key != "credits")
            earnRewards(key, std::to_string(value));
    }
    // Runs for a grant without credits too, with a sum of 0, so the batch of the claim is still
    // passed on.
    SlotsPlayer::instance()->credits->addClaimed(
        creditsOfGrant(), claimBatch, "Generic Reward Grant: credits", true, true);
}

// Payment waits until the coin has landed. If the dialog is closed during the flight, close() pays
// instead, and the isCollected flag keeps the two from paying twice.
Routine GenericRewardGrantDialog::earnCredits(int64_t amount)
{
    if (collectButton)
        collectButton->setClickable(false);
    // Without a start marker the coin leaves from the sizer's own position.
    const Vec3 start = coinStartPos ? coinStartPos->position() : sizer->position();
    const Ref<CoinScript> coin = CoinScript::create(sizer, start, {0, 0, -100});
    // The flight is measured in the sizer's local space, so the marker's position has to be
    // converted; without a marker the coin flies to the local origin.
    const Vec2 end = coinEndPos ? WidgetExt::localPositionOfPosition(sizer, coinEndPos->position()) : Vec2{};
    co_yield StartCoroutine(coin->flyTo(end, 1.0f));
    coin->destroy();
    collect();
    Dialog::close(Ref<DialogBase>(this));
}

void GenericRewardGrantDialog::earnRewards(const std::string& key, const std::string& value)
{
    const RewardKind* kind = rewardKinds().find(key);
    if (!kind) {
        logWarning("Generic Reward Grant: " + key + " reward type not recognized.");
        return;
    }
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    switch (*kind) {
    case RewardKind::EXPERIENCE:
        // Text that does not parse counts as 0, so a malformed value adds nothing.
        player->xp->add(tryParseLong(value).value_or(0), "Generic Reward Grant: " + key, true, false);
        break;
    case RewardKind::VIP_POINTS:
        player->addVIPPoints(tryParseInt(value).value_or(0));
        break;
    case RewardKind::NONE:
        break;
    }
}

} // namespace casino
