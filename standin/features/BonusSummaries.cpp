// The summaries of bonuses: the client says when it has shown one, and hears at its next login of those it missed.

#include "standin/core/Registry.h"
#include "standin/features/SpinReport.h"
#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

DataNode& unseenOf(Player& player)
{
    return player.state("bonus_summaries")["unseen"];
}

/// The first bonus of the spin that ends on a summary. A credit bonus shows its prize among the spin's wins instead,
/// and so does a portal's credit prize, which the client pays on the reels. A portal's own screen leads on without a
/// summary, so the bonus that it led to is the one summarised; a portal that led to nothing on this spin (its choice
/// is sent later) is summarised itself. A tug of war's jackpot is played over the reels and paid there, with no
/// summary: an event booked for it would be acknowledged by the next summary shown, and that summary's own kept as
/// missed.
const Bonus* summarisedBonus(const SpinReport& report)
{
    const Bonus* portal = nullptr;
    for (const std::string& name : report.played) {
        const Bonus* bonus = report.machine.bonusNamed(name);
        if (!bonus)
            continue;
        if (bonus->parent && bonus->parent->recipe["type"].asString() == "tug_of_war")
            continue;
        const std::string type = bonus->recipe["type"].asString();
        if (type == "portal") {
            portal = portal ? portal : bonus;
            continue;
        }
        const bool isPortalsCreditPrize = portal && name.find("_credit_bonus") != std::string::npos;
        if (type == "credits" || isPortalsCreditPrize)
            return nullptr;
        return bonus;
    }
    return portal;
}

/// The client keeps the event, and names it once it has shown the bonus's summary.
void awaitSummary(Player& player, SpinReport& report)
{
    const Bonus* bonus = summarisedBonus(report);
    if (!bonus)
        return;
    DataNode& last = player.state("bonus_summaries")["last_event"];
    last = last.asLong() + 1;
    const std::string event = "bonus_" + last.toText();
    unseenOf(player)[event] = DataNode::object({
        {"event", event},
        {"slots_game_key", report.machine.key()},
        {"bonus_game_key", bonus->name},
        {"credits", report.won},
    });
    player.raise("pending_bonus_summary_id", DataNode::object({{"event", event}, {"game", 1}}));
}

/// The missed-bonus dialog names its event twice, so a summary seen already is let be.
void markSeen(Player& player, const DataNode& action)
{
    const std::string event = action["event"].asString();
    unseenOf(player).remove(event);
    for (const auto listener : Registry::instance().summarySeen)
        listener(player, event);
}

/// A client that stopped during a bonus never showed its summary. It was paid on the spin, so this only tells of it.
void tellOfMissed(Player& player, DataNode&)
{
    const auto& queued = player.record.get("events").items();
    for (const auto& [event, missed] : unseenOf(player).members()) {
        const bool isQueued = std::any_of(queued.begin(), queued.end(), [&](const DataNode& waiting) {
            return waiting.get("type").asString() == "show_missed_bonus_summary"
                && waiting.get("event").asString() == event;
        });
        if (!isQueued)
            player.raise("show_missed_bonus_summary", missed);
    }
}

} // namespace

STANDIN_FEATURE(BonusSummaries)
{
    registry.action("bonus_game_summary_seen", markSeen);
    registry.afterSpin.push_back(awaitSummary);
    registry.loginData.push_back(tellOfMissed);
}

} // namespace standin
