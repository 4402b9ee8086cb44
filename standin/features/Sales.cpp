// The limited-time sales among the login's deals. The happy hour runs on the calendar: its deal goes out with the
// window of the "happy_hour" schedule's current run, so that it ends with its hour and the next login brings the next.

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

} // namespace

STANDIN_FEATURE(Sales)
{
    registry.loginData.push_back(timeTheHappyHour);
}

} // namespace standin
