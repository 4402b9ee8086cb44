// Finding the bonuses in an outcome and handing them to the bonus manager.

#include "app/GameState.h"
#include "bonus/BonusGame.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CrosswordOutcome.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "bonus/outcomes/MegaWheelOutcome.h"
#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/ThresholdLadderOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "core/json/JSON.h"
#include "platform/base/Strings.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/SlotBaseGame.h"
#include "store/mysterygift/MysteryGift.h"

namespace casino {

namespace {

// The running game's own data comes first. The lookup by game key serves when no game is active or
// the active one has no data yet, and callers still check the result for null.
Shared<SlotGameData> currentGameData()
{
    const auto game = ReelGame::activeGame();
    return game && game->slotGameData ? game->slotGameData : SlotGameData::find(GameState::gameKey());
}

// Without an active game, or before that game has an engine, the answer is false.
bool areFreeSpinsPlaying()
{
    const auto game = ReelGame::activeGame();
    return game && game->engine && game->engine->isFreeSpins;
}

// Challenge leaves the switch and shares the final return, so a store value outside the listed
// cases also ends up as CHALLENGE.
BonusGameType typeOf(BonusRule::Store store)
{
    switch (store) {
    case BonusRule::Store::Portal:
        return BonusGameType::PORTAL;
    case BonusRule::Store::Gifting:
        return BonusGameType::GIFTING;
    case BonusRule::Store::ChallengeBonus:
        return BonusGameType::CHALLENGE_BONUS;
    case BonusRule::Store::Scatter:
        return BonusGameType::SCATTER;
    case BonusRule::Store::Challenge:
        break;
    }
    return BonusGameType::CHALLENGE;
}

// Copies what the manager needs to know of one bonus into its shared state. Without a manager
// nothing happens.
void recordInManager(const Shared<JSON>& bonus, const std::string& name, bool updateSummaryScreenName)
{
    const auto manager = BonusGameManager::instance();
    if (!manager)
        return;

    // A bonus without a title of its own goes by its key, which is not for the player to see.
    const auto entry = BonusGame::find(name);
    if (updateSummaryScreenName && entry && !containsText(entry->name, name))
        manager->summaryScreenGameName = name;
    // Only an empty id is filled, so the first bonus recorded keeps its paytable set until
    // processBonus() clears the id.
    if (manager->paytableSetId.empty())
        manager->paytableSetId = bonus->getString("pay_table_set_id");
    // This is overwritten on each call, and an unknown bonus makes it false, so the last bonus
    // recorded decides.
    manager->isGiftable = entry && entry->gift;
}

} // namespace

// The type of the first win selects the group of paytables to search, and "wheel_pickem" is filed
// under "wheel". An outcome without wins gives null and a log entry.
Shared<JSON> SlotOutcome::getBonusGamePayTable() const
{
    const List<Shared<JSON>> wins = getJsonSubOutcomes();
    if (wins.empty()) {
        logError("No sub outcome found in getBonusGamePayTable()");
        return nullptr;
    }
    const std::string type = wins.front()->getString("outcome_type");
    return BonusGamePaytable::findPaytable(type == "wheel_pickem" ? "wheel" : type, getBonusGamePayTableName());
}

Shared<JSON> SlotOutcome::getNewBonusGamePayTable() const
{
    const std::string name = json->getString("bonus_game_pay_table");
    return name.empty() ? nullptr : BonusGamePaytable::findPaytable("base_bonus", name);
}

// Searches depth first, beginning with this outcome; an empty name matches any bonus. With
// isOutermostOnly the search does not go below an outcome that has a bonus of its own: if "a"
// contains "b", looking for "b" from "a" then gives null instead of the nested bonus.
Shared<JSON> SlotOutcome::findBonusJson(const std::string& bonusGame, bool isOutermostOnly) const
{
    const std::string own = getBonusGame();
    if (!own.empty() && (own == bonusGame || bonusGame.empty()))
        return json;
    return !own.empty() && isOutermostOnly ? nullptr : findBonusAmongWins(bonusGame, isOutermostOnly);
}

// Passes over this outcome's own bonus and searches below each win in order. It and
// findBonusJson() call each other to go down level by level, and the first match ends the search.
Shared<JSON> SlotOutcome::findBonusAmongWins(const std::string& bonusGame, bool isOutermostOnly) const
{
    for (const auto& win : jsonWins()) {
        if (Shared<JSON> found = SlotOutcome(win).findBonusJson(bonusGame, isOutermostOnly))
            return found;
    }
    return nullptr;
}

// Returns the whole bonus_games entry, not the match inside it, because storeBonus() makes that
// entry the holder it searches again.
Shared<JSON> SlotOutcome::findReevaluationBonus(const std::string& bonusGame) const
{
    for (const auto& reevaluation : getArrayReevaluations()) {
        for (const auto& entry : reevaluation->getJsonArray("bonus_games")) {
            if (entry && SlotOutcome(entry).findBonusJson(bonusGame))
                return entry;
        }
    }
    return nullptr;
}

// Choices on the outcome itself come before those of its direct wins, and among the wins the first
// to have some is kept. Deeper levels are not searched.
Shared<JSON> SlotOutcome::findBonusGameChoices() const
{
    Shared<JSON> choices = json->getJSON("bonus_game_choices");
    for (const auto& win : jsonWins()) {
        if (!choices)
            choices = win->getJSON("bonus_game_choices");
    }
    return choices;
}

// Looks at the outcome's own bonus, then at the mystery gifts if asked to, then among the wins. A
// hit is also recorded in the manager, so this is more than a query; a miss leaves the manager as
// it was.
Shared<SlotOutcome> SlotOutcome::getBonusGameOutcome(const Shared<SlotOutcome>& outcome, const std::string& bonusGame,
    bool updateSummaryScreenName, bool givePriorityToMysteryGifts)
{
    if (!outcome || bonusGame.empty())
        return nullptr;

    Shared<JSON> found = outcome->getBonusGame() == bonusGame ? outcome->json : nullptr;
    // Gifts go ahead of the wins only: a bonus already found on the outcome itself is kept.
    if (givePriorityToMysteryGifts) {
        for (const auto& gift : outcome->inherited("mystery_gifts").getJsonArray("mystery_gifts")) {
            if (!found && gift)
                found = SlotOutcome(gift).findBonusJson(bonusGame);
        }
    }
    if (!found)
        found = outcome->findBonusAmongWins(bonusGame);
    if (!found)
        return nullptr;

    recordInManager(found, bonusGame, updateSummaryScreenName);
    return makeShared<SlotOutcome>(found);
}

// Tries the name with 1, 2 and so on up to numberOfMajorSymbols and stops at the first bonus
// present. With the name "free" and 3 symbols it tries "free1", "free2" and "free3". A count below
// 1 gives null.
Shared<SlotOutcome> SlotOutcome::getPickMajorFreeSpinOutcome(
    const Shared<SlotOutcome>& outcome, const std::string& freeSpinOutcomeName, int numberOfMajorSymbols)
{
    for (int major = 1; major <= numberOfMajorSymbols; ++major) {
        const std::string name = freeSpinOutcomeName + toText(major);
        if (Shared<SlotOutcome> found = getBonusGameOutcome(outcome, name)) {
            if (const auto manager = BonusGameManager::instance())
                manager->bonusGameName = name;
            return found;
        }
    }
    return nullptr;
}

void SlotOutcome::processMysteryGifts()
{
    // The steps of one spin inherit its gifts, but those are won only once.
    const SlotOutcome& holder = holderOf("mystery_gifts");
    // The flag is set on the outcome that holds the gifts, not on this one, so each step sharing
    // that holder sees that they are already queued.
    if (!std::exchange(holder.areMysteryGiftsQueued, true))
        MysteryGift::outcomes.append(holder.json->getJsonArray("mystery_gifts"));
}

// Sets the bonus flags and returns the rules that apply, in the order of the game data, without
// touching the manager. At most one rule not marked "also" is accepted, while those marked so may
// join it. If A and B are plain, C is marked "also" and all three bonuses are present, the result
// is A and C.
List<BonusRule> SlotOutcome::classifyBonus()
{
    // Starting afresh lets the method run again on the same outcome without keeping flags from the
    // last run.
    isGifting = isChallenge = isCredit = isScatter = false;
    isPortal = static_cast<bool>(findBonusGameChoices());
    winAmount = 0;

    List<BonusRule> applied;
    const Shared<SlotGameData> gameData = currentGameData();
    if (!gameData)
        return applied;

    // Bonus choices already count as the main bonus, so beside them only rules marked "also" can
    // apply.
    bool hasMainBonus = isPortal;
    for (const BonusRule& rule : gameData->bonusRules) {
        if (hasMainBonus && !rule.also)
            continue;
        Shared<JSON> bonus = findBonusJson(rule.bonusGame, rule.isOutermostOnly);
        // Only a portal may also come from the reevaluations, and only when the ordinary search
        // finds nothing.
        if (!bonus && rule.kind == BonusRule::Kind::Portal)
            bonus = findReevaluationBonus(rule.bonusGame);
        if (!bonus)
            continue;

        applied.push_back(rule);
        hasMainBonus |= !rule.also;
        isGifting |= rule.kind == BonusRule::Kind::Gifting;
        isChallenge |= rule.kind == BonusRule::Kind::Challenge;
        isCredit |= rule.kind == BonusRule::Kind::Credit;
        isPortal |= rule.kind == BonusRule::Kind::Portal;
        isScatter |= rule.kind == BonusRule::Kind::Scatter;
        // A credit rule without a reader has no bonus game to build, so its amount is taken here.
        // A later rule of this sort replaces the amount.
        if (rule.kind == BonusRule::Kind::Credit && rule.reader == BonusRule::Reader::None)
            winAmount = bonus->getLong("credits");
    }
    return applied;
}

// Gifts are queued and flags set before the early return, so both happen even on a spin that
// leaves the manager alone. After that the old bonus is cleared before the new ones are stored.
void SlotOutcome::processBonus()
{
    processMysteryGifts();
    const List<BonusRule> rules = classifyBonus();

    // A plain free spin must not make the manager forget the bonus that it belongs to.
    const auto manager = BonusGameManager::instance();
    if (!manager || (!isBonus() && areFreeSpinsPlaying()))
        return;

    manager->outcomes.clear();
    // During a tumble the name and paytable set carry over from the step before, and since
    // recordInManager() fills only an empty id, the earlier set stays.
    if (const auto baseGame = SlotBaseGame::instance(); !baseGame || !baseGame->currentlyTumbling) {
        manager->bonusGameName.clear();
        manager->paytableSetId.clear();
    }
    if (isBonus())
        BonusGameManager::currentBonusGameOutcome = this;
    if (const Shared<JSON> choices = findBonusGameChoices())
        manager->possibleBonusGameChoices = PayTable::BonusGameChoices::from(choices);

    // The place in the list makes a bonus the main one here, not the "also" mark: the first rule
    // gets the manager's name and gift state.
    for (int i = 0; i < rules.count(); ++i)
        storeBonus(rules[i], i == 0);
}

// On a hit this also stores the bonus as a gifted free spins game and sets isGifting. An empty
// name is refused first because findBonusJson() would accept any bonus for it.
bool SlotOutcome::isGiftingBonus(const std::string& bonusGameName)
{
    if (bonusGameName.empty() || !findBonusJson(bonusGameName))
        return false;

    BonusRule rule;
    rule.bonusGame = bonusGameName;
    rule.reader = BonusRule::Reader::FreeSpins;
    rule.storeAs = BonusRule::Store::Gifting;
    storeBonus(rule, true);
    isGifting = true;
    return true;
}

// Reads one bonus into its typed form and files it in the manager. The rule's bonus must already
// have been found in this outcome, as the lookup result is used without a check.
void SlotOutcome::storeBonus(const BonusRule& rule, bool isMainBonus)
{
    const auto manager = BonusGameManager::instance();
    if (!manager)
        return;

    Shared<SlotOutcome> holder = this;
    // A portal inside a reevaluation becomes the place to search from here on, and the base game
    // is given the same object as its override.
    if (const Shared<JSON> entry =
            rule.kind == BonusRule::Kind::Portal ? findReevaluationBonus(rule.bonusGame) : nullptr) {
        holder = makeShared<SlotOutcome>(entry);
        if (const auto baseGame = SlotBaseGame::instance())
            baseGame->bonusGameOutcomeOverride = holder;
    }

    // Whether the spin can be gifted, and what its summary is called, follows the first of its bonuses.
    const Shared<SlotOutcome> bonus = isMainBonus ? getBonusGameOutcome(holder, rule.bonusGame)
                                                  : makeShared<SlotOutcome>(holder->findBonusJson(rule.bonusGame));
    if (isMainBonus)
        manager->bonusGameName = rule.bonusGame;
    if (!rule.summaryName.empty())
        manager->summaryScreenGameNameOverride = rule.summaryName;
    // A rule that yields no typed outcome leaves its slot in the manager untouched.
    if (const Shared<BaseBonusGameOutcome> typed = bonus->readBonus(rule))
        manager->outcomes.set(typeOf(rule.storeAs), typed);
}

// Runs on the bonus outcome itself, not on the spin that contains it, so each reader starts at the
// bonus. Null means there is nothing to play.
Shared<BaseBonusGameOutcome> SlotOutcome::readBonus(const BonusRule& rule)
{
    const Shared<SlotOutcome> self = this;
    switch (rule.reader) {
    case BonusRule::Reader::FreeSpins:
        return makeShared<FreeSpinsOutcome>(self);
    case BonusRule::Reader::Pickem:
        return makeShared<PickemOutcome>(self);
    case BonusRule::Reader::Wheel: {
        const auto wheel = makeShared<WheelOutcome>(self, rule.multipleSliceWins, rule.roundStops, rule.childOutcomes);
        wheel->extraInfo = rule.extraInfo;
        return wheel;
    }
    case BonusRule::Reader::MegaWheel:
        return makeShared<MegaWheelOutcome>(self);
    case BonusRule::Reader::BaseBonus:
        return makeShared<NewBaseBonusGameOutcome>(self, false);
    case BonusRule::Reader::ThresholdLadder:
        return makeShared<ThresholdLadderOutcome>(self);
    case BonusRule::Reader::Crossword:
        return makeShared<CrosswordOutcome>(self);
    // The empty name accepts the first bonus below the wheel. Searching among the wins is needed
    // because the wheel's own bonus would match as well.
    case BonusRule::Reader::WheelThenPickem:
        // The server nests only the game on which the wheel stopped.
        if (const Shared<JSON> pickem = findBonusAmongWins({}))
            return makeShared<PickemOutcome>(makeShared<SlotOutcome>(pickem));
        logError("The wheel of " + rule.bonusGame + " leads to no picking game.");
        break;
    case BonusRule::Reader::None:
        break;
    }
    return nullptr;
}

} // namespace casino
