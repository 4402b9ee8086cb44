/*
 * Turns the server's answer to a feed reward claim into what the player sees. The registered event
 * leads into feedValidated, which splits on the message key: success claims the reward if an
 * access key is held and then presents it, and anything else is looked up in a table of refusal
 * texts. A success comes in two forms, a plain credit gift or, when the answer says it uses an
 * ilink, a numbered reward with fields of its own. Those paths open dialogs;
 * collectCreditsAndClose is the one that adds to the balance directly.
 */
#include "store/rewards/CollectReward.h"

#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/GenericDialog.h"
#include "features/dailybonus/CreditRewardDialog.h"
#include "features/dailybonus/FreeSpinRewardDialog.h"
#include "features/inbox/InboxItem.h"
#include "features/levelup/GameUnlockRewardDialog.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "sdk/analytics/StatsManager.h"
#include "server/Server.h"
#include "store/charms/Charm.h"
#include "store/charms/CharmRewardDialog.h"
#include "store/rewards/RewardAction.h"

namespace casino {

namespace {

/// The server's reasons for refusing a feed reward, and the texts that explain them.
const OrderedMap<std::string, std::string>& failureTexts()
{
    // Built once, on the first call. The reference returned stays valid, so explainFailure may
    // keep a pointer into the table.
    static const OrderedMap<std::string, std::string> texts = {
        {"post_already_accepted", "claim_feed_fail_desc_used"},
        {"collecting_own_post", "claim_feed_fail_desc_self"},
        {"post_at_accept_limit", "claim_feed_fail_desc_accept_limit"},
        {"over_reward_type_limit", "claim_feed_fail_desc_type_limit"},
        {"post_expired", "claim_feed_fail_desc_time_limit"},
        {"user_at_accept_limit", "claim_feed_fail_desc_user_accept_limit"},
    };
    return texts;
}

} // namespace

void CollectReward::registerEventDelegates()
{
    Server::registerEventDelegate("feed_validated", &CollectReward::feedValidated, true);
}

void CollectReward::feedValidated(Shared<JSON> data)
{
    if (!data)
        return;
    const std::string messageKey = data->getString("message_key");
    // A numbered reward has no name for the statistics.
    const std::string rewardName = data->findString("reward").value_or("");
    const bool usesIlink = data->getBool("uses_ilink");
    const bool isSuccess = messageKey == "success";
    logInfo(formatText(
        "PN> feedValidated messageKey = {0} reward = {1} uses_ilink = {2}", messageKey, rewardName, usesIlink));

    if (isSuccess) {
        // The key is cleared once it has been used, so a second success answer does not claim the
        // same reward again.
        if (!RewardAction::validateRewardAccessKey.empty()) {
            RewardAction::claimFeedReward(RewardAction::validateRewardAccessKey);
            RewardAction::validateRewardAccessKey.clear();
        }
        if (!usesIlink) {
            // Zero or missing credits open no dialog, though the result is still counted below.
            if (const int64_t credits = data->getLong("credits_gifted"); credits > 0)
                CreditRewardDialog::showDialog(credits);
        } else {
            presentTypedReward(data);
        }
    } else {
        explainFailure(messageKey);
    }
    // Runs for both outcomes, so a refusal that has no text to show still reaches the statistics.
    StatsManager::Instance()->LogCount(
        "dialog", "collect_reward_result", rewardName, isSuccess ? "success" : "failed", "view", "", 1);
}

// The reward number decides which other fields are read. For example, reward 1 with reward_amount
// 500 opens the credit dialog with 500, while reward 3 reads the same amount as a number of charms
// and also needs charm_key. A game, option or charm that cannot be found shows nothing.
void CollectReward::presentTypedReward(const Shared<JSON>& data)
{
    const std::string gameKey = data->getString("slots_game_key");
    switch (static_cast<RewardType>(data->getInt("reward"))) {
    case RewardType::CREDITS:
        if (const int64_t credits = data->getLong("reward_amount"); credits > 0)
            CreditRewardDialog::showDialog(credits);
        break;
    case RewardType::SPINS:
        if (const Shared<LobbyOption> option = LobbyOption::activeGameOption(gameKey)) {
            // The free spin dialog works from an inbox item, so one is filled in from the answer.
            const auto item = makeShared<InboxItem>();
            item->slotsGameKey = gameKey;
            item->bonusGameType = "gifting";
            item->outcomeJSON = data->getJSON("bonus_game_outcome");
            FreeSpinRewardDialog::showDialog(item, option);
        }
        break;
    case RewardType::CHARMS:
        if (const Shared<Charm> charm = Charm::find(data->getString("charm_key")))
            CharmRewardDialog::showDialog(charm, data->getInt("reward_amount"));
        break;
    case RewardType::GAME_UNLOCK: {
        const Shared<LobbyGame> game = LobbyGame::find(gameKey);
        // The option is looked up only for a known game, so past the check below both game and
        // option are set.
        const Shared<LobbyOption> option = game ? LobbyOption::activeGameOption(game) : nullptr;
        if (!option)
            break;
        if (game->isUnlocked)
            GenericDialog::showDialog(Dict::create(D::TITLE, Localize::text("claim_feed_label_not_needed_title"),
                D::MESSAGE, Localize::text("claim_feed_label_not_needed_mesg_{0}", game->name)));
        else
            GameUnlockRewardDialog::showDialog(option);
        break;
    }
    // Number 0 (NONE) and numbers outside the enum end here.
    default:
        logError("CollectReward -- we do not support this reward type on the client");
        break;
    }
}

// A key that is not in the table, such as an empty one, opens no dialog.
void CollectReward::explainFailure(const std::string& messageKey)
{
    const std::string* textKey = failureTexts().find(messageKey);
    if (!textKey)
        return;
    GenericDialog::showDialog(
        Dict::create(D::TITLE, Localize::text("error"), D::MESSAGE, Localize::text(*textKey)), true);
}

void CollectReward::collectCreditsAndClose(int64_t creditsGifted)
{
    // An amount of zero or less adds nothing, but the dialog still closes.
    if (creditsGifted > 0)
        SlotsPlayer::instance()->credits->add(creditsGifted, "url reward", true, true);
    Dialog::close();
}

} // namespace casino
