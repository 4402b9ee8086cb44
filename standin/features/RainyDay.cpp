#include "standin/core/Registry.h"
#include "standin/features/SpinReport.h"
#include "standin/features/Vip.h"

#include <algorithm>

// The rainy-day fund: a share of every wager fills a jar up to its cap, and the player buys the jar out whole for the
// price of one package. The client works out what the purchase will pay by the same rules, to show it.

namespace standin {

namespace {

constexpr const char* PACKAGE_CLASS = "RainyDayPackage";

const DataNode& settingsOf(const World& world)
{
    return world.content.setting("rainy_day");
}

/// Whether the login's deals hold the fund's own deal.
bool hasFundDeal(const World& world)
{
    for (const auto& [group, deals] : world.content.table("login")["braq"].members()) {
        if (deals["54"]["enabled"].asBool())
            return true;
    }
    return false;
}

/// In its experiment the fund is on when the experiment says so, and only then; otherwise the deal decides.
bool isNewerRule(const World& world)
{
    const DataNode& experiment = world.content.table("login")["irka"]["segmented_rainy_day_fund"];
    return world.content.isInExperiment("segmented_rainy_day_fund")
        || experiment["show_maintenance"].asString() == "true" || experiment["show_maintenance"].asBool();
}

bool isActive(const World& world)
{
    return isNewerRule(world) ? world.content.isInExperiment("segmented_rainy_day_fund") : hasFundDeal(world);
}

bool isEventRunning(const World& world)
{
    const DataNode& live = world.content.table("live_data");
    const int64_t now = world.now();
    return world.content.isInExperiment("rainy_day_percent_more")
        && live["RAINY_DAY_FUND_PERCENT_MORE_START_TIME"].asLong() <= now
        && now < live["RAINY_DAY_FUND_PERCENT_MORE_END_TIME"].asLong();
}

/// amount × (100 + percent) / 100, truncated toward zero.
int64_t raisedBy(int64_t amount, int64_t percent)
{
    return amount * (100 + percent) / 100;
}

int64_t fundOf(Player& player)
{
    return player.state("rainy_day")["credits"].asLong();
}

int meterPercentOf(const World& world, int64_t fund)
{
    const int64_t cap = settingsOf(world)["max_credits"].asLong();
    return cap > 0 ? static_cast<int>(std::min<int64_t>(100, fund * 100 / cap)) : 0;
}

void sendData(Player& player)
{
    const DataNode& settings = settingsOf(player.world);
    const int64_t fund = fundOf(player);
    player.raise("rainy_day_data",
        DataNode::object({{"current_credits", fund}, {"max_credits", settings["max_credits"]},
            {"meter_percent", meterPercentOf(player.world, fund)}, {"rainy_day_package", settings["package"]},
            {"strike_out_package", settings["strike_out_package"]}}));
}

void getData(Player& player, const DataNode&)
{
    if (isActive(player.world))
        sendData(player);
}

/// Tells the client of the jar whenever its meter moves.
void fill(Player& player, SpinReport& spin)
{
    World& world = player.world;
    if (!isActive(world))
        return;
    const DataNode& settings = settingsOf(world);
    const int64_t before = fundOf(player);
    const int64_t share = spin.wager * settings["share_percent"].asLong() / 100;
    const int64_t after = std::min(settings["max_credits"].asLong(), before + share);
    if (after == before)
        return;
    player.state("rainy_day")["credits"] = after;
    if (meterPercentOf(world, after) != meterPercentOf(world, before))
        sendData(player);
}

/// A purchase of the fund's package under its class pays the fund in place of the package, then empties the jar. The
/// class is the client's word, so another package bought under it is an ordinary purchase: a cheaper one would buy
/// the fund for less.
void buyOut(Player& player, const DataNode& ref, DataNode& event)
{
    World& world = player.world;
    const int64_t fund = fundOf(player);
    if (ref.get("class").asString() != PACKAGE_CLASS || !isActive(world) || fund <= 0
        || event["popcorn_package_key_name"].asString() != settingsOf(world)["package"].asString())
        return;
    int64_t payout = fund;
    if (isEventRunning(world))
        payout = raisedBy(fund, world.content.table("live_data")["RAINY_DAY_FUND_PERCENT_MORE"].asLong());
    else if (isNewerRule(world))
        payout = raisedBy(fund, Vip::purchaseBonusPercentOf(player));
    // The grant has added the package's own credits, which may be more or less than the fund.
    const int64_t granted = event["credits"].asLong();
    if (payout >= granted)
        player.addCredits(payout - granted);
    else
        player.spendCredits(granted - payout);
    player.state("rainy_day")["credits"] = 0;
    event["credits"] = payout;
    event["type"] = "rainy_day_purchased";
    event["player_total_credits"] = player.credits();
}

void announceEmptyJar(Player& player, const DataNode& event)
{
    if (event["type"].asString() == "rainy_day_purchased")
        sendData(player);
}

} // namespace

STANDIN_FEATURE(RainyDay)
{
    registry.action("get_rainy_day_data", getData);
    registry.afterSpin.push_back(fill);
    registry.afterPurchase.push_back(buyOut);
    registry.afterPurchaseAnnounced.push_back(announceEmptyJar);
}

} // namespace standin
