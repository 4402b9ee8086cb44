// The limited-time sales among the login's deals. The happy hour runs on the calendar: its deal goes out with the
// window of the "happy_hour" schedule's current run, so that it ends with its hour and the next login brings the next.

#include "standin/features/Sales.h"

#include "standin/core/Calendar.h"
#include "standin/core/Registry.h"

namespace standin {

namespace {

constexpr std::string_view happyHourDeal = "25";

void timeTheHappyHour(Player& player, DataNode& login)
{
    // Without its schedule, a table's own dates stand.
    if (Calendar::schedule(player.world, "happy_hour").isNull() || !login.has("braq"))
        return;
    const Calendar::Window run = Calendar::current(player.world, "happy_hour");
    for (auto& [group, deals] : login["braq"].members()) {
        if (!deals.isObject() || !deals.get(happyHourDeal).get("enabled").asBool())
            continue;
        // Between runs the deal goes out without a window, which the client never takes for an open one.
        DataNode& parameters = deals[happyHourDeal]["parameters"];
        parameters["happy_hour_sale_start_date"] = run.isOpen() ? run.start : 0;
        parameters["happy_hour_sale_end_date"] = run.isOpen() ? run.end : 0;
    }
}

/// The keys of a family's own window; empty for the generic one.
std::string_view windowPrefix(int type)
{
    const auto within = [type](int first, int last) { return type >= first && type <= last; };
    if (within(20, 22) || within(36, 38) || within(41, 43) || within(45, 47) || within(56, 58) || within(60, 62)
        || within(76, 78))
        return "popcorn_sale";
    if (within(24, 26))
        return "happy_hour_sale";
    if (within(28, 30))
        return "payer_reactivation_sale";
    if (within(32, 34))
        return "vip_sale";
    return {};
}

} // namespace

DataNode Sales::deals(Player& player)
{
    DataNode login = DataNode::object({{"braq", player.world.content.table("login").get("braq")}});
    timeTheHappyHour(player, login);
    return login.get("braq");
}

bool Sales::isOn(int dealType, const DataNode& parameters, int64_t now)
{
    int64_t start = 0;
    int64_t end = 0;
    if (const std::string prefix(windowPrefix(dealType)); !prefix.empty()) {
        start = parameters.get(prefix + "_start_date").asLong(1);
        end = parameters.get(prefix + "_end_date").asLong(0);
    } else {
        start = parameters.get("start_date").asLong();
        if (start == 0)
            start = parameters.get("popcorn_sale_start_date").asLong();
        end = parameters.get("end_date").asLong();
        if (end == 0)
            end = parameters.get("popcorn_sale_end_date").asLong();
    }
    return start <= now && now < end;
}

STANDIN_FEATURE(Sales)
{
    registry.loginData.push_back(timeTheHappyHour);
}

} // namespace standin
