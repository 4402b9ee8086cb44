/*
 * Reads typed values out of one outcome's JSON. Most getters go through inherited(), which looks
 * in this outcome and then outwards along the parents, so a nested win can use what was said once
 * around it. Getters that read the json field directly describe this outcome alone. Nothing is
 * cached: a getter reads the JSON again on each call, and a missing key yields that getter's
 * default.
 */
#include "slots/data/SlotOutcome.h"

#include "core/json/JSON.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace casino {

SlotOutcome::SlotOutcome(Shared<JSON> json, int layer)
    : layer(layer)
    , json(std::move(json))
{
    // Getters use the JSON without checking it, so a null is logged and replaced by an empty
    // object, from which they return their defaults. The member is named through this because the
    // parameter of the same name has been moved from.
    if (!this->json) {
        logError("SlotOutcome: made without any JSON.");
        this->json = JSON::parse("{}");
    }
}

const SlotOutcome& SlotOutcome::holderOf(const std::string& key) const
{
    // The nearest holder wins: if this outcome lacks "credits", its parent has 50 and the next one
    // out has 100, the parent is returned. The chain of parents must end, or the walk would not.
    for (const SlotOutcome* outcome = this; outcome; outcome = outcome->parent.get()) {
        if (outcome->json->hasKey(key))
            return *outcome;
    }
    // Returning this outcome when nobody has the key lets the caller's getter fall back to its
    // default.
    return *this;
}

void SlotOutcome::printOutcome() const
{
    logInfo("Outcome: " + json->toString());
}

void SlotOutcome::printReelStops() const
{
    std::string stops;
    for (const int stop : getReelStops())
        stops += " " + toText(stop);
    logInfo("Reel stops:" + stops);
}

std::string SlotOutcome::getType() const
{
    // Read from this outcome alone, whereas getOutcomeType() may answer with the value of an
    // enclosing one.
    return json->getString("type", "");
}

std::string SlotOutcome::getOutcomeType() const
{
    return inherited("outcome_type").getString("outcome_type", "");
}

int SlotOutcome::getWinId() const
{
    // -1 means that neither this outcome nor those around it name a win.
    return inherited("win_id").getInt("win_id", -1);
}

std::string SlotOutcome::getPayLine() const
{
    return inherited("pay_line").getString("pay_line", "");
}

bool SlotOutcome::getPaylineFromRight() const
{
    return inherited("from_right").getBool("from_right", false);
}

List<int> SlotOutcome::getLandedReels() const
{
    return inherited("landed_reels").getIntArray("landed_reels");
}

int64_t SlotOutcome::getCredits() const
{
    return inherited("credits").getLong("credits", 0);
}

int64_t SlotOutcome::getMultiplier() const
{
    return inherited("multiplier").getLong("multiplier", 1);
}

int64_t SlotOutcome::getBonusMultiplier() const
{
    // The server's number is what is added to the single win: 2 gives 3, and a missing key gives
    // 1, which changes nothing when multiplied.
    return inherited("bonus_multiplier").getLong("bonus_multiplier", 0) + 1;
}

int64_t SlotOutcome::getBetMultiplierOverride() const
{
    // -1 stands for no override, so test for it before multiplying.
    return inherited("bet_multiplier").getLong("bet_multiplier", -1);
}

int64_t SlotOutcome::getWager() const
{
    return inherited("wager").getLong("wager", 0);
}

std::string SlotOutcome::getPayTable() const
{
    return inherited("pay_table").getString("pay_table", "");
}

std::string SlotOutcome::getNewPayTable() const
{
    return inherited("new_pay_table").getString("new_pay_table", "");
}

std::string SlotOutcome::getPayLineSet() const
{
    return inherited("pay_line_set").getString("pay_line_set", "");
}

int SlotOutcome::getNumberOfVisibleReels() const
{
    const std::string name = getPayLineSet();
    const std::size_t x = name.find('x');
    // The order matters. An empty name has no 'x' either, so it is tested first to get its own
    // message, and a final 'x' is ruled out before the character after it is read.
    if (name.empty())
        logError("No payline set found!");
    else if (x == std::string::npos)
        logError(formatText("Unexpected format of payline set {0}. Does not contain the character 'x'", name));
    else if (x + 1 == name.size())
        logError(formatText("Unexpected format of payline set: {0}. Does not contain any characters after 'x'", name));
    else
        return tryParseInt(name.substr(x + 1, 1)).value_or(-1);
    return -1;
}

Shared<JSON> SlotOutcome::getBonusPools() const
{
    return inherited("bonus_pools").getJSON("bonus_pools");
}

std::string SlotOutcome::getBonusGame() const
{
    // Not inherited, or a win inside a bonus would seem to hold that bonus itself.
    return json->getString("bonus_game", "");
}

std::string SlotOutcome::getBonusGamePayTableName() const
{
    return inherited("bonus_game_pay_table").getString("bonus_game_pay_table", "");
}

List<Shared<JSON>> SlotOutcome::getBonusGameRounds() const
{
    return json->getJsonArray("rounds");
}

List<std::string> SlotOutcome::getPicks() const
{
    return inherited("picks").getStringArray("picks");
}

List<std::string> SlotOutcome::getReveals() const
{
    return inherited("reveals").getStringArray("reveals");
}

List<Shared<JSON>> SlotOutcome::getJsonPicks() const
{
    // The same key as in getPicks(), read as objects instead of strings; which one fits depends on
    // the bonus game's data.
    return inherited("picks").getJsonArray("picks");
}

List<Shared<JSON>> SlotOutcome::getJsonReveals() const
{
    return inherited("reveals").getJsonArray("reveals");
}

Shared<JSON> SlotOutcome::getJsonModifiers() const
{
    return inherited("modifiers").getJSON("modifiers");
}

int SlotOutcome::getFirstRoundStopID() const
{
    return getRoundStop(1);
}

int SlotOutcome::getRoundStop(int roundStopNumber) const
{
    // Rounds count from 1: round 2 reads "round_2_stop_id". A result of -1 means that there is no
    // such round stop.
    const std::string key = formatText("round_{0}_stop_id", roundStopNumber);
    return inherited(key).getInt(key, -1);
}

int SlotOutcome::getParameter() const
{
    return inherited("parameter").getInt("parameter", 0);
}

int64_t SlotOutcome::getAwardMultiplier() const
{
    // Missing gives -1 here, not the 1 of getMultiplier(), so the result cannot be used as a
    // factor unchecked.
    return inherited("award_multiplier").getLong("award_multiplier", -1);
}

std::string SlotOutcome::getBoard() const
{
    return json->getString("board", "");
}

OrderedMap<std::string, int64_t> SlotOutcome::getWords() const
{
    OrderedMap<std::string, int64_t> words;
    for (const auto& entry : json->getJsonArray("words")) {
        const std::string word = entry->getString("word", "");
        // The first entry for a word is kept and a repeat is only logged: CAT with 50 and then CAT
        // with 80 leaves 50.
        if (words.contains(word))
            logError("A word with the key '" + word + "' already exists!'");
        else
            words.add(word, entry->getLong("credits", 0));
    }
    return words;
}

List<Shared<JSON>> SlotOutcome::getReelInfo() const
{
    return inherited("reel_info").getJsonArray("reel_info");
}

OrderedMap<int, std::string> SlotOutcome::getFreeSpinInitialReelSet() const
{
    // JSON object keys are text, so this getter also turns them into the map's integer keys.
    return inherited("freespin_initial_reel_sets").getIntStringDict("freespin_initial_reel_sets");
}

} // namespace casino
