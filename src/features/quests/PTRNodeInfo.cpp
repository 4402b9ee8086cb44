#include "features/quests/PTRNodeInfo.h"

#include "core/json/JSON.h"
#include "features/quests/PathToRiches.h"
#include "lobby/data/LobbyGame.h"
#include "media/text/Localize.h"
#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "store/CreditsEconomy.h"

namespace casino {

PTRNodeInfo::PTRNodeInfo(const JSON& node, int index)
    : gameKey(node.getString("game_key", "no key"))
    , challengeTask(node.getString("challenge_task", "no task"))
    , challengeAmount(node.getInt("challenge_amount"))
    , challengeDescription(node.getString("challenge_desc", "no description"))
    , awardType(node.getString("award_type", "no type"))
    , awardValue(node.getInt("award_amount"))
    , nodeIndex(index)
{
    if (awardType == "bonus_game") {
        bonusGameSlotKey = node.getString("award_slots_key");
        bonusGameKey = node.getString("award_bonus_game_key");
    }
    if (const Shared<LobbyGame> game = LobbyGame::find(gameKey))
        gameName = game->name;
    const std::string target =
        challengeTask == "credits_won" ? CreditsEconomy::convertCredits(challengeAmount) : toText(challengeAmount);
    challengeDescription = replaceAll(challengeDescription, "{0}", target);
}

bool PTRNodeInfo::isLockedChallenge() const
{
    return PathToRiches::currentQuestNodeIndex < nodeIndex;
}

bool PTRNodeInfo::isCurrentChallenge() const
{
    return PathToRiches::currentQuestNodeIndex == nodeIndex;
}

std::string PTRNodeInfo::getNodeRewardDescription(bool getLongDescription) const
{
    if (getLongDescription) {
        if (awardType == "cooldown_timer")
            return "Bonus Streak starts now and ends when event is over.";
        // Only the reduced timer has words of its own, but YOU WON! shows the long form of every award that is not
        // coins, and a player should not meet an error there. Its title already says they won, and the challenge's
        // dialog said "You won ..." just before, so those awards name the prize alone. Coins never reach it.
        if (const std::string prize = prizeText(); !prize.empty() && awardType != "credits")
            return prize;
        logError(formatText("getNodeRewardDescription long description Unsupported award type {0}", awardType));
        return "No long description for Unsupported Prize Type: " + awardType;
    }
    if (const std::string prize = prizeText(); !prize.empty())
        return Localize::text("you_won_{0}", prize);
    logError(formatText("getNodeRewardDescription Unsupported award type {0}", awardType));
    return "Unsupported Prize Type: " + awardType;
}

std::string PTRNodeInfo::prizeText() const
{
    if (awardType == "credits")
        return formatText("{0} Coins!", CreditsEconomy::convertCredits(awardValue));
    if (awardType == "xp")
        return formatText("{0} XP!", awardValue);
    if (awardType == "vip")
        return formatText("{0} VIP Points!", awardValue);
    if (awardType == "cooldown_timer")
        return "A Reduced Daily Bonus Timer!";
    if (awardType == "bonus_game")
        return awardValue == 1 ? "One Bonus Game!" : formatText("{0} Bonus Games!", awardValue);
    return awardType == "no type" ? "Nothing!" : "";
}

} // namespace casino
