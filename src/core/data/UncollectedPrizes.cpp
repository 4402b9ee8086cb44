/*
 * Works on two lists: the prizes booked in this session, which expect() adds to and collect()
 * draws down, and those read back from the device by loadFor(). Each change writes both together
 * as one text under the player's key, so the stored copy follows what is in memory. Until
 * loadFor() has named a player, save() writes nothing and changes live in memory only.
 */
#include "core/data/UncollectedPrizes.h"

#include "platform/base/DataNode.h"
#include "platform/base/Fault.h"
#include "platform/base/Reset.h"
#include "platform/storage/Settings.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace casino {

REGISTER_RESET(UncollectedPrizes);

namespace {

// The player's id is appended, so players who share a device keep separate lists.
constexpr const char* keyPrefix = "UncollectedPrizes.";

/// The names under which devices keep each source. They are stored, so they never change.
constexpr std::pair<PrizeSource, const char*> storedNames[] = {
    {PrizeSource::RobustMission, "Robust Challenges: credits"},
    {PrizeSource::OzMission, "Land of Oz: credits"},
    {PrizeSource::LevelUp, "level up"},
    {PrizeSource::PathToRiches, "path-to-riches credits win"},
    {PrizeSource::PathToRichesWheel, "PTR Final Wheel Reward"},
    {PrizeSource::RaceToRiches, "path to riches"},
    {PrizeSource::RaceToRichesGame, "path to riches game"},
    {PrizeSource::DailyChallenge, "daily challenge win"},
};

// A new PrizeSource needs a row in the table above, or the first save of such a prize throws.
const char* storedNameOf(PrizeSource source)
{
    for (const auto& [kept, name] : storedNames) {
        if (kept == source)
            return name;
    }
    throw Fault("A prize source has no stored name");
}

std::optional<PrizeSource> sourceNamed(const std::string& name)
{
    for (const auto& [source, kept] : storedNames) {
        if (name == kept)
            return source;
    }
    return std::nullopt;
}

DataNode toNode(const List<UncollectedPrizes::Prize>& prizes)
{
    DataNode node = DataNode::array();
    for (const UncollectedPrizes::Prize& prize : prizes) {
        node.push(DataNode::object({{"source", DataNode(storedNameOf(prize.source))}, {"title", DataNode(prize.title)},
            {"credits", DataNode(prize.credits)}}));
    }
    return node;
}

// Entries with an unknown source or without positive credits are skipped, and the save in
// loadFor() then drops them from the device too. If a Fault interrupts the reading, the entries
// already read are still returned.
List<UncollectedPrizes::Prize> fromText(const std::string& text)
{
    List<UncollectedPrizes::Prize> prizes;
    if (text.empty())
        return prizes;
    try {
        const DataNode kept = DataNode::parse(text);
        for (const DataNode& item : kept.items()) {
            const std::optional<PrizeSource> source = sourceNamed(item["source"].asString());
            if (source && item["credits"].asLong() > 0)
                prizes.push_back({*source, item["title"].asString(), item["credits"].asLong()});
        }
    } catch (const Fault& fault) {
        // A file spoilt outside the game costs only the notice.
        logWarning(std::string("The uncollected prizes kept on the device cannot be read: ") + fault.what());
    }
    return prizes;
}

} // namespace

void UncollectedPrizes::expect(PrizeSource source, const std::string& title, int64_t credits)
{
    if (credits <= 0)
        return;
    // A prize with the same source and title grows instead of being listed twice: 300 and then 200
    // become one entry of 500, which keeps its first place in the order. The same source under
    // another title gets its own entry.
    const auto same = std::ranges::find_if(
        pending, [&](const Prize& prize) { return prize.source == source && prize.title == title; });
    if (same != pending.end())
        same->credits += credits;
    else
        pending.push_back({source, title, credits});
    save();
}

// Draws on this session's prizes only, never on the left-over ones. With 300 and 200 waiting for
// the source, collecting 400 removes the first, leaves 100 in the second and gives 400; collecting
// 600 empties both and gives 500. A credits value of 0 or less takes nothing.
int64_t UncollectedPrizes::collect(PrizeSource source, int64_t credits)
{
    // Only the source's own prizes: another's stays to be collected, and named on the next start if it is not.
    int64_t taken = 0;
    for (int i = 0; i < pending.count() && taken < credits;) {
        Prize& prize = pending[i];
        if (prize.source != source) {
            ++i;
            continue;
        }
        const int64_t part = std::min(credits - taken, prize.credits);
        prize.credits -= part;
        taken += part;
        // After a removal the next prize has moved to this index, so i advances only when the
        // entry stays.
        if (prize.credits == 0)
            pending.removeAt(i);
        else
            ++i;
    }
    if (taken > 0)
        save();
    return taken;
}

int64_t UncollectedPrizes::waitingCredits()
{
    int64_t credits = 0;
    for (const Prize& prize : pending)
        credits += prize.credits;
    return credits;
}

const List<UncollectedPrizes::Prize>& UncollectedPrizes::leftOver()
{
    return left;
}

void UncollectedPrizes::forgetLeftOver()
{
    left.clear();
    // Rewrites the stored text with this session's waiting prizes alone, or removes the key if
    // there are none.
    save();
}

void UncollectedPrizes::loadFor(const std::string& id)
{
    playerId = id;
    // The stored text must be read before save() writes to the same key. That save also stores
    // prizes that were booked before the player was known.
    left = playerId.empty() ? List<Prize>() : fromText(Settings::getString(keyPrefix + playerId));
    save();
}

void UncollectedPrizes::save()
{
    if (playerId.empty())
        return;
    // Left-over prizes go first, so the stored order stays oldest first when the next login reads
    // it.
    List<Prize> kept = left;
    for (const Prize& prize : pending)
        kept.push_back(prize);
    if (kept.empty())
        Settings::remove(keyPrefix + playerId);
    else
        Settings::setString(keyPrefix + playerId, toNode(kept).toText());
    // A game killed in the frame that booked a prize must still find it on the next start.
    Settings::save();
}

void UncollectedPrizes::resetStaticClassData()
{
    // What was waiting is on the device; the next login reads it back as left over.
    playerId.clear();
    // Cleared without a save, which would wipe the stored copy.
    pending.clear();
    left.clear();
}

} // namespace casino
