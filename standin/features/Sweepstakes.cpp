/*
 * Tells a player at login how the configured drawing ended, and pays a winner who asks for the
 * credits. The player's "coin_sweepstakes" state links the two steps: the login records which
 * version is owed, and the collect action must name that version.
 */
#include "standin/core/Registry.h"

namespace standin::Sweepstakes {

namespace {

const DataNode& rules(const Player& player)
{
    return player.world.content.setting("coin_sweepstakes");
}

int64_t payoutOf(const Player& player)
{
    // The table gives the payout in millions of credits.
    return player.world.content.table("live_data")["COIN_SWEEPSTAKES_PAYOUT_AMOUNT"].asLong() * 1'000'000;
}

/// Each player hears the result of a drawing once; a winner is owed the payout until they collect it.
void announceResult(Player& player, DataNode& login)
{
    DataNode& state = player.state("coin_sweepstakes");
    const int version = rules(player)["version"].asInt();
    const std::string outcome = rules(player)["outcome"].asString();
    // An outcome of "none" leaves told_version alone, so the same version can still be announced
    // once its outcome is set. After version 3 is told, only 4 or higher is news.
    if (outcome == "none" || state.get("told_version").asInt() >= version)
        return;
    state["told_version"] = version;
    if (outcome == "win") {
        state["owed_version"] = version;
        player.raise("coin_sweepstakes_win",
            DataNode::object({{"coin_sweepstakes_winnings", payoutOf(player)}, {"coin_sweepstakes_version", version}}));
    } else {
        player.raise(
            "coin_sweepstakes_lose", DataNode::object({{"coin_sweepstakes_winners", rules(player)["winners"]}}));
    }
}

void collect(Player& player, const DataNode& action)
{
    DataNode& state = player.state("coin_sweepstakes");
    const int version = action["coin_sweepstakes_win_version"].asInt();
    if (state.get("owed_version").isNull() || state.get("owed_version").asInt() != version)
        throw Refusal("Nothing is owed for that drawing.");
    // Clearing the debt makes a repeated collect fail the check above.
    state.remove("owed_version");
    player.addCredits(payoutOf(player));
}

} // namespace

STANDIN_FEATURE(Sweepstakes)
{
    registry.loginData.push_back(announceResult);
    registry.action("coin_sweepstakes_collect", collect);
}

} // namespace standin::Sweepstakes
