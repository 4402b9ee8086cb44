/*
 * Reads a pick'em bonus into the queues of picks and reveals, along with the pay table values that
 * apply to the whole bonus. The pay table is read first, as each pick is then matched to one of
 * its cards or groups. Named picks are tried before object picks; an object pick goes through the
 * same card lookup and then fills the gaps from its own fields. Picks pass through addEntry(),
 * which also keeps the totals, while reveals are pushed directly.
 */
#include "bonus/outcomes/PickemOutcome.h"

#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "platform/base/Strings.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

PickemOutcome::PickemOutcome()
{
    // Empty lists rather than none: taking from them gives null without the error that is logged
    // for a missing list.
    entries.emplace();
    reveals.emplace();
}

PickemOutcome::PickemOutcome(const Shared<SlotOutcome>& baseOutcome)
{
    entries.emplace();
    reveals.emplace();
    if (!baseOutcome) {
        logError("PickemOutcome - PickemOutcome - baseOutcome is null.");
        return;
    }
    const List<Shared<SlotOutcome>> subOutcomes = baseOutcome->getSubOutcomes();
    if (subOutcomes.empty()) {
        logError("PickemOutcome - PickemOutcome - pickemOutcome is null.");
        return;
    }
    const Shared<JSON> paytable = baseOutcome->getBonusGamePayTable();
    if (!paytable) {
        logError("PickemOutcome - PickemOutcome - baseOutcome.getBonusGamePayTable().getJsonArray(\"cards\") is null.");
        return;
    }

    readPaytable(*paytable);
    readNamedPicks(*subOutcomes.front());
    if (entries->empty())
        readObjectPicks(*subOutcomes.front());
}

void PickemOutcome::readPaytable(const JSON& paytable)
{
    cards = paytable.getJsonArray("cards");
    initialMultiplier = paytable.getInt("initial_multiplier", 1);
    multiplier = paytable.getInt("multiplier");
    // Both start equal: with a base of 1000 and increases of 200 and 300, the final value ends at
    // 1500.
    jackpotBaseValue = jackpotFinalValue = CorePickData::scaledToWager(paytable.getLong("jackpot_credits"));
    maxCardsPicked = paytable.getInt("max_cards_picked");
    paytableGroups = paytable.getJsonArray("groups");

    for (const Shared<JSON>& group : paytableGroups) {
        const std::string code = toUpper(group->getString("group_code"));
        const List<Shared<JSON>> groupCards = group->getJsonArray("cards");
        if (code == "BONUS")
            bonusCards = groupCards;
        else if (code == "BAD" || code == "GAMEOVER")
            gameOverCard = groupCards.empty() ? nullptr : groupCards.front();
    }
}

void PickemOutcome::readNamedPicks(const SlotOutcome& pickem)
{
    for (const std::string& pick : pickem.getPicks()) {
        if (pick.empty())
            break;
        addEntry(createPick(pick, false));
    }
    // The reveals are left to readObjectPicks(), which runs when no named pick was found.
    if (entries->empty())
        return;
    for (const std::string& reveal : pickem.getReveals())
        reveals->push_back(createPick(reveal, true));
}

void PickemOutcome::readObjectPicks(const SlotOutcome& pickem)
{
    const Shared<JSON> sentModifiers = pickem.getJsonModifiers();
    const auto readPick = [&](const JSON& data) {
        const Shared<PickemPick> pick = createPick(pickTextOf(data), false);
        updatePickWithJSONData(data, *pick, sentModifiers);
        return pick;
    };
    for (const Shared<JSON>& data : pickem.getJsonPicks()) {
        if (data)
            addEntry(readPick(*data));
    }
    for (const Shared<JSON>& data : pickem.getJsonReveals()) {
        if (data)
            reveals->push_back(readPick(*data));
    }
}

void PickemOutcome::addEntry(const Shared<PickemPick>& entry)
{
    entries->push_back(entry);
    // The card that ends the bonus may carry the multiplier of the whole win.
    if (entry->groupId == "BAD" && entry->multiplier != 0)
        finalMultiplier = entry->multiplier;
    // Increases count only on top of a base jackpot, and those of reveals never get here.
    if (jackpotBaseValue > 0 && entry->jackpotIncrease > 0)
        jackpotFinalValue += entry->jackpotIncrease;
}

std::string PickemOutcome::pickTextOf(const JSON& data) const
{
    // With credits of "500" and a group code of "BONUS" the text is "BONUS", unless a card or
    // group goes by "500".
    for (const char* key : {"credits", "group_code", "collect_all"}) {
        // A number reads as text too, but an amount is not the pick's name unless a card goes by it.
        const std::string text = data.getString(key);
        if (!text.empty() && (!tryParseDouble(text) || cardNamed(text)))
            return text;
    }
    return {};
}

Shared<PickemPick> PickemOutcome::createPick(const std::string& pick, bool isReveal)
{
    const std::string word = toUpper(pick);
    Shared<JSON> card;
    if (word == "BAD" || word == "GAMEOVER" || word == "SHARK")
        card = gameOverCard;
    else if (word == "BONUS")
        card = nextBonusCard(isReveal);
    else
        card = cardNamed(pick);
    return makeShared<PickemPick>(card, pick, paytableGroups);
}

Shared<JSON> PickemOutcome::nextBonusCard(bool isReveal)
{
    // A reveal shows the first bonus card and does not advance the count, so it cannot shift the
    // cards of later picks.
    if (isReveal)
        return bonusCards.empty() ? nullptr : bonusCards.front();
    // Counted from 1, before the search: the second bonus pick takes the card whose "card_number"
    // is 2, wherever it stands in the list.
    ++_bonusPicks;
    for (const Shared<JSON>& card : bonusCards) {
        if (card->getInt("card_number") == _bonusPicks)
            return card;
    }
    return nullptr;
}

Shared<JSON> PickemOutcome::cardNamed(const std::string& name) const
{
    if (name.empty())
        return nullptr;
    for (const Shared<JSON>& card : cards) {
        if (card->getString("id") == name)
            return card;
    }
    return PickemPick::findGroup(paytableGroups, name);
}

void PickemOutcome::updatePickWithJSONData(const JSON& data, PickemPick& pick, const Shared<JSON>& sentModifiers)
{
    // Zero counts as not given: an amount that the card has set is kept, and the object's is
    // scaled to the wager before it fills in.
    const auto fillAmount = [&](int64_t& amount, const char* key) {
        if (amount == 0)
            amount = CorePickData::scaledToWager(data.getLong(key));
    };

    if (const int sent = data.getInt("multiplier", -1); sent != -1 && pick.multiplier == 0)
        pick.multiplier = sent;
    pick.isCollectAll |= data.getBool("is_collect_all") || data.getBool("collect_all");
    fillAmount(pick.credits, "credits");

    // The group code has to be settled before setSubsequentBonusGame() and the "BAD" test below,
    // as both go by it. The flags are added to, never cleared.
    if (pick.groupId.empty()) {
        pick.groupId = data.getString("group_code");
        pick.isProgressive |= pick.groupId == "PROGRESSIVE";
        pick.isPrize |= pick.groupId == "PRIZE";
        pick.isGameOver |= pick.groupId == "BAD";
    }
    pick.setSubsequentBonusGame(paytableGroups);
    if (pick.groupId == "BAD")
        finalMultiplier = pick.multiplier;
    pick.isGameOver |= data.getBool(PickemPick::GAMEOVER_JSON_VALUE);

    if (const std::optional<std::string> name = data.findString("modifier"); name && sentModifiers) {
        modifiers = sentModifiers;
        // A named modifier overrides the multiplier, even one that the card gave.
        if (const Shared<JSON> modifier = modifiers->getJSON(*name))
            pick.multiplier = modifier->getInt("instant_multiplier");
    }

    fillAmount(pick.jackpotIncrease, PickemPick::JACKPOT_INCREASE_KEY);
    fillAmount(pick.jackpotAwarded, PickemPick::JACKPOT_AWARDED_KEY);
    // addReveals() appends, so the object's reveals are taken only if the card brought none.
    if (pick.revealCount() == 0)
        pick.addReveals(data.getJsonArray("reveals"), paytableGroups);
}

} // namespace casino
