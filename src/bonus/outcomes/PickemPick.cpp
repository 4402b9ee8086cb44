/*
 * Fills one pick from its text, its pay table card and the card's group. parsePick() sets flags by
 * the text first, then adds what the card says; the group supplies the bonus game and the jackpot
 * flag. Reveals are built by the same parsing, so they may hold reveals of their own.
 */
#include "bonus/outcomes/PickemPick.h"

#include "core/json/JSON.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace casino {

PickemPick::PickemPick(const Shared<JSON>& card, const std::string& pickText, const Groups& paytableGroups)
{
    PickemPick::parsePick(card, pickText, paytableGroups);
}

void PickemPick::parsePick(const Shared<JSON>& card, const std::string& pickText, const Groups& paytableGroups)
{
    pick = pickText;
    isBonus = pick == "bonus" || pick == "SPIN";
    isGameOver = pick == "gameover" || equalsIgnoreCase(pick, "BAD");
    if (!card) {
        // This can be the text of a "collect_all" field, which PickemOutcome::pickTextOf() passes
        // on when no earlier key names the pick.
        if (equalsIgnoreCase(pick, "TRUE"))
            isCollectAll = isGameOver = true;
        return;
    }

    baseCredits = card->getLong("credits");
    credits = scaledToWager(baseCredits);
    multiplier = card->getInt("multiplier");
    quantity = card->getInt("quantity");
    isCollectAll = card->getBool("is_collect_all") || card->getBool("collect_all");
    groupId = card->getString("group_code");
    jackpotIncrease = scaledToWager(card->getLong(JACKPOT_INCREASE_KEY));
    jackpotAwarded = scaledToWager(card->getLong(JACKPOT_AWARDED_KEY));
    // Both lookups go by groupId, so it must be set by now.
    setSubsequentBonusGame(paytableGroups);
    setIsJackpot(paytableGroups);
    // Added to what the text has set, so a card without the flag does not undo a "BAD" pick.
    isGameOver |= card->getBool(GAMEOVER_JSON_VALUE);
    isProgressive = groupId == "PROGRESSIVE";
    isPrize = groupId == "PRIZE";
    addReveals(card->getJsonArray("reveals"), paytableGroups);
}

void PickemPick::setSubsequentBonusGame(const Groups& paytableGroups)
{
    if (const Shared<JSON> group = ownGroup(paytableGroups))
        bonusGame = group->getString("bonus_game");
}

void PickemPick::setIsJackpot(const Groups& paytableGroups)
{
    if (const Shared<JSON> group = ownGroup(paytableGroups))
        isJackpot = group->getBool("win_jackpot");
}

Shared<JSON> PickemPick::findGroup(const Groups& paytableGroups, const std::string& code)
{
    Shared<JSON> found;
    for (const Shared<JSON>& group : paytableGroups) {
        if (group->getString("group_code") == code)
            found = group;
    }
    return found;
}

void PickemPick::addReveals(const List<Shared<JSON>>& pickSpecificReveals, const Groups& paytableGroups)
{
    // The text "reveal" sets no flags, so those of a reveal come from its card and group.
    for (const Shared<JSON>& card : pickSpecificReveals)
        reveals.push_back(makeShared<PickemPick>(card, "reveal", paytableGroups));
}

std::string PickemPick::ToString() const
{
    // The first flag that fits decides: a pick that is both bonus and game over reads "BONUS".
    if (isBonus)
        return "BONUS";
    if (isGameOver)
        return "GAME OVER";
    if (isProgressive)
        return "PROGRESSIVE";
    return formatText("credits: {0}, multiplier: {1}, quantity: {2}, isCollectAll: {3}, groupId: {4}", credits,
        multiplier, quantity, isCollectAll ? "True" : "False", groupId);
}

Shared<JSON> PickemPick::ownGroup(const Groups& paytableGroups) const
{
    // Without a group code the text serves instead: a pick named "PRIZE" looks for the group
    // "PRIZE".
    return findGroup(paytableGroups, groupId.empty() ? pick : groupId);
}

} // namespace casino
