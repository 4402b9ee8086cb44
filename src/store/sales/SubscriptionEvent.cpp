/*
 * Keeps the client's picture of one subscription benefit and carries a claim from the tap to its
 * effect. init reads the server's description and applies what an active benefit changes, such as
 * the player's gift limits. claimItem checks canCollect, sets a waiting flag and sends the
 * request; the status reply arrives in onClaimItem, which passes it to SubscriptionManager and
 * then plays the effect for this kind. A free-spins claim also registers outcomeCallback, which
 * turns the returned outcome into an inbox item and starts its game.
 */
#include "store/sales/SubscriptionEvent.h"

#include "app/player/SlotsPlayer.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "features/inbox/InboxItem.h"
#include "media/audio/Audio.h"
#include "platform/base/Strings.h"
#include "sdk/analytics/StatsManager.h"
#include "store/sales/SubscriptionClaimAction.h"
#include "store/sales/SubscriptionEventCenterDialog.h"
#include "store/sales/SubscriptionManager.h"

namespace casino {

// Construction goes through init, so merely creating an active benefit can set up auto-claiming or
// raise the player's gift limits.
SubscriptionEvent::SubscriptionEvent(const Shared<JSON>& eventInfo)
{
    init(eventInfo);
}

SubscriptionEvent::Type SubscriptionEvent::parseType(const Shared<JSON>& eventInfo)
{
    // Missing info reads as "none". A wire name such as "coin_drip" is upper-cased to COIN_DRIP to
    // match the enumerator; wireName does the reverse.
    const std::string name = eventInfo ? eventInfo->getString("type", "none") : "none";
    // An unknown kind is kept as none: no row shows it and no claim can name it.
    return platform::enumFromName<Type>(toUpper(name)).value_or(Type::NONE);
}

std::string SubscriptionEvent::wireName(Type type)
{
    return toLower(platform::enumName(type));
}

// Needs non-null info: parseType tolerates null, but the other reads do not.
void SubscriptionEvent::init(const Shared<JSON>& eventInfo)
{
    // The old range is about to be replaced, so its event and labels are detached first and can't
    // go on acting for a window that no longer applies.
    if (timer) {
        timer->clearEvent();
        timer->clearLabels();
    }
    timer = makeShared<GameTimerRange>(
        eventInfo->getInt("availability_start_time"), eventInfo->getInt("availability_end_time"));
    type = parseType(eventInfo);
    active = eventInfo->getBool("is_active");
    creditReward = eventInfo->getLong("credits");
    gameKey = eventInfo->getString("pay_table_set");
    freespinGiftsRemaining = eventInfo->getInt("send_gift_bonus");
    creditGiftsRemaining = eventInfo->getInt("send_credits");
    spinMulti = eventInfo->getInt("spin_multiplier");
    creditMulti = eventInfo->getInt("coin_multiplier");
    totalCreditsAwarded = eventInfo->getLong("life_time_auto_collect_credits");
    numAutoCollectsUsed = eventInfo->getInt("curr_auto_collects");
    maxNumAutoCollects = eventInfo->getInt("max_auto_collects");

    // Placed after the reads above, so the auto-collect counters are already up to date when this
    // runs.
    if (type == Type::AUTO_COLLECT && active)
        SubscriptionManager::setupAutoClaim();
    if (type == Type::GIFT_MULTIPLIER) {
        const Shared<SlotsPlayer> player = SlotsPlayer::instance();
        if (!player)
            return;
        // The player's present limits are copied before the lines below may overwrite them.
        baseCreditGiftsRemaining = player->creditsAcceptLimit;
        baseFreespinGiftsRemaining = player->giftBonusAcceptLimit;
        // While the inbox still has to show the activation, it is the inbox that raises the limits.
        if (active && !SubscriptionManager::inboxAnimationQueued) {
            player->creditsAcceptLimit = creditGiftsRemaining;
            player->giftBonusAcceptLimit = freespinGiftsRemaining;
        }
    }
}

bool SubscriptionEvent::canCollect() const
{
    const int now = GameTimer::currentTime();
    // Both ends of the window count: for a window of 100 to 200, a benefit can be claimed at 100
    // and at 200 but not at 201. One that is already active, or whose claim is still unanswered,
    // can't be claimed.
    return timer && now >= timer->startTimestamp && !active && timer->endTimestamp >= now && !isAwaitingClaim;
}

bool SubscriptionEvent::hasAutoCollectsRemaining() const
{
    // With a maximum of 3, used counts of 0 to 2 leave some over, while 3 does not. A negative
    // count is treated as none left.
    return numAutoCollectsUsed >= 0 && numAutoCollectsUsed < maxNumAutoCollects;
}

bool SubscriptionEvent::shouldShowRenewNow() const
{
    // The comparison is strict: a subscription that ends at the very second the window opens needs
    // no renewal prompt.
    return timer && SubscriptionManager::subscriptionEndTimeStamp < timer->startTimestamp;
}

void SubscriptionEvent::claimItem()
{
    if (!canCollect()) {
        logError("SubscriptionEvent::claimItem - Trying to claim " + platform::enumName(type)
            + " while it is on a timer or is active.");
        return;
    }
    // Set before the request goes out, so a second tap fails canCollect while the reply is
    // pending.
    isAwaitingClaim = true;
    SubscriptionClaimAction::claimBenefit(wireName(type), {this, &SubscriptionEvent::onClaimItem},
        type == Type::FREE_SPINS ? EventDelegate(this, &SubscriptionEvent::outcomeCallback) : EventDelegate());
}

void SubscriptionEvent::onClaimItem(Shared<JSON> data)
{
    // Logged before the status is applied, because reading the benefit again through init replaces
    // the timer whose remaining time is sent here.
    StatsManager::Instance()->LogCount(
        "dialog", "subscriptions", "event_center", wireName(type), "activate", "click", timer->timeRemaining());
    SubscriptionManager::onGetSubscriptionStatus(data);
    isAwaitingClaim = false;
    switch (type) {
    case Type::AUTO_COLLECT:
        Audio::play(AUTO_COLLECT_CLAIM_SOUND);
        break;
    case Type::COIN_DRIP:
        Audio::play(COIN_DRIP_CLAIM_SOUND);
        SubscriptionEventCenterDialog::creditCoinDrip(creditReward);
        break;
    case Type::GIFT_MULTIPLIER:
        Audio::play(GIFT_MULTI_CLAIM_SOUND);
        SubscriptionManager::inboxAnimationQueued = true;
        break;
    default:
        break;
    }
}

void SubscriptionEvent::outcomeCallback(Shared<JSON> data)
{
    active = true;
    const auto item = makeShared<InboxItem>();
    item->slotsGameKey = gameKey;
    // The outcome is shaped as a spin that won the bonus; the bonus itself, with its name, is among its outcomes.
    const List<Shared<JSON>> outcomes = data ? data->getJsonArray("outcomes") : List<Shared<JSON>>();
    // Missing data, an empty list or a null first entry leaves the bonus key empty.
    item->bonusGameKey = outcomes.empty() || !outcomes[0] ? std::string() : outcomes[0]->getString("bonus_game");
    item->eventId = data ? data->getString("event") : std::string();
    item->bonusGameType = "gifting";
    item->outcomeJSON = data;
    item->startGame();
    StatsManager::Instance()->LogCount("dialog", "subscriptions", "surprise_delight", gameKey, "collect", "click", 1);
    if (const Held<SubscriptionEventCenterDialog> dialog = SubscriptionEventCenterDialog::instance)
        dialog->closeClicked(nullptr);
}

} // namespace casino
