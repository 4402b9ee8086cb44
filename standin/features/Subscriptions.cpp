// The subscription: a coin package bought from the subscription center that brings a month of daily benefits.

#include "standin/features/Subscriptions.h"

#include "standin/core/Registry.h"
#include "standin/features/Inbox.h"
#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin::Subscriptions {

namespace {

constexpr int64_t secondsPerDay = 86400;
/// What the client names a purchase that the subscription center starts.
constexpr const char* subscriptionClass = "PopcornSalePackageWithSubscriptions";
// The order in which the benefits are listed to the client. Each name is also the key of the
// benefit's stored state and picks its branch in describe and activate, so a new one needs adding
// in all three places.
const char* const benefitNames[] = {"auto_collect", "coin_drip", "gift_multiplier", "free_spins"};

const DataNode& rulesOf(const Player& player)
{
    return player.world.content.setting("subscriptions");
}

// Holds "start_ts" and "end_ts" of the subscription and, under "benefits", a node for each benefit
// with its flag, counters or next claim time.
DataNode& stateOf(Player& player)
{
    return player.state("subscriptions");
}

// The end itself is outside the subscription: with "end_ts" at 1000 it still runs at 999 and is
// over at 1000.
bool isSubscriber(Player& player)
{
    return stateOf(player).get("end_ts").asLong() > player.world.now();
}

/// A benefit as the client reads it. A player who does not subscribe sees what the benefits would be, with no window.
DataNode describe(Player& player, const std::string& name)
{
    const DataNode& rules = rulesOf(player);
    const DataNode& used = stateOf(player).get("benefits").get(name);
    const int64_t now = player.world.now();
    const int64_t end = stateOf(player).get("end_ts").asLong();
    const bool subscribes = isSubscriber(player);
    DataNode benefit = DataNode::object({{"type", name}, {"is_active", false}});
    // The window starts out as the whole subscription, or zero to zero without one; the branches
    // below narrow or close it where a benefit needs that.
    int64_t start = subscribes ? stateOf(player).get("start_ts").asLong() : 0;
    int64_t stop = subscribes ? end : 0;

    if (name == "auto_collect") {
        // The stored flag is not cleared when a subscription runs out, so it counts only together
        // with a running one. The same holds for the other flags below.
        const bool running = subscribes && used.get("is_active").asBool();
        benefit["is_active"] = running;
        // Until it runs the daily bonus is collected by hand, which the client allows only with no collections left.
        benefit["max_auto_collects"] = running ? rules["max_auto_collects"].asInt() : 0;
        benefit["curr_auto_collects"] = used.get("curr_auto_collects").asInt();
        benefit["life_time_auto_collect_credits"] = used.get("life_time_auto_collect_credits").asLong();
    } else if (name == "coin_drip") {
        benefit["credits"] = rules["coin_drip"].asLong();
        if (subscribes) {
            // A day's coins, then a day's wait; a window missed moves on to now.
            start = std::max(start, used.get("next_at").asLong());
            // With "next_at" at 100000 and the time at 50000, the window runs from 100000 to
            // 186400. If the time is already 250000, it stays open until 336400, a day from now.
            // It never outlasts the subscription.
            stop = std::min(end, std::max(start, now) + secondsPerDay);
        }
    } else if (name == "gift_multiplier") {
        benefit["is_active"] = subscribes && used.get("is_active").asBool();
        benefit["send_credits"] = rules["gift_multiplier"]["send_credits"].asInt();
        benefit["send_gift_bonus"] = rules["gift_multiplier"]["send_gift_bonus"].asInt();
        benefit["coin_multiplier"] = rules["gift_multiplier"]["coin_multiplier"].asInt();
        benefit["spin_multiplier"] = rules["gift_multiplier"]["spin_multiplier"].asInt();
    } else if (name == "free_spins") {
        benefit["is_active"] = subscribes && used.get("is_active").asBool();
        benefit["pay_table_set"] = rules["free_spins_game"].asString();
        // Without a machine the surprise never opens.
        if (rules["free_spins_game"].asString().empty())
            start = stop = 0;
    }
    benefit["availability_start_time"] = start;
    benefit["availability_end_time"] = stop;
    return benefit;
}

/// A login shows everybody what the benefits are; a status reply refreshes a subscriber's own.
DataNode stateFor(Player& player, bool isLogin = false)
{
    // For a status reply to someone who does not subscribe, this stays an empty array.
    DataNode benefits = DataNode::array();
    for (const char* name : benefitNames) {
        if (isLogin || isSubscriber(player))
            benefits.push(describe(player, name));
    }
    const int64_t end = stateOf(player).get("end_ts").asLong();
    return DataNode::object({
        {"is_subscriber", isSubscriber(player)},
        {"coin_package", rulesOf(player)["coin_package"].asString()},
        {"end_ts", end},
        {"benefits", std::move(benefits)},
    });
}

void addToLogin(Player& player, DataNode& login)
{
    if (rulesOf(player)["enabled"].asBool())
        login["subscriptions"] = stateFor(player, true);
}

void sendStatus(Player& player, const DataNode&)
{
    player.raise("subscriptions_status", stateFor(player));
}

/// A purchase from the subscription center of its coin package starts a month, or adds one to a month that runs.
void subscribe(Player& player, const DataNode& ref, DataNode& event)
{
    // Runs after purchases of other kinds too, so the feature's switch, the purchase's class and
    // its package must all match before anything is changed.
    const DataNode& rules = rulesOf(player);
    if (!rules["enabled"].asBool() || ref.get("class").asString() != subscriptionClass
        || event["popcorn_package_key_name"].asString() != rules["coin_package"].asString())
        return;
    DataNode& state = stateOf(player);
    const int64_t now = player.world.now();
    const int64_t length = rules["days"].asLong() * secondsPerDay;
    if (isSubscriber(player)) {
        // Adds to the old end rather than to now, so the days left are kept: with 30 days a
        // purchase, buying with 5 days left gives 35. The start and the benefits' state stay as
        // they were.
        state["end_ts"] = state.get("end_ts").asLong() + length;
    } else {
        state["start_ts"] = now;
        state["end_ts"] = now + length;
        // A new subscription drops what the last one left, such as the active flags, the
        // collection count and the coin drip's "next_at"; otherwise benefits used then would still
        // count as used.
        state["benefits"] = DataNode::object();
    }
    // Described only after the state has changed, so that the purchase event carries the new end
    // and windows. Its members go straight into the event and replace any of the same name.
    const DataNode subscription = stateFor(player, true);
    for (const auto& [key, value] : subscription.members())
        event[key] = value;
}

void activate(Player& player, const DataNode& action)
{
    const std::string name = action["benefit_type"].asString();
    if (!isSubscriber(player))
        throw Refusal("Only a subscriber has benefits.");
    // The claim is judged by the same description that the client is sent, so window and flag are
    // worked out in one place.
    const DataNode benefit = describe(player, name);
    const int64_t now = player.world.now();
    // A closed window of zero to zero fails here because its end lies before now. The coin drip
    // never reports itself active; its start, moved a day ahead by each claim, is what refuses a
    // second one.
    if (benefit.get("availability_start_time").asLong() > now || benefit.get("availability_end_time").asLong() < now
        || benefit.get("is_active").asBool())
        throw Refusal("That benefit cannot be claimed now.");
    DataNode& used = stateOf(player)["benefits"][name];

    if (name == "coin_drip") {
        player.addCredits(benefit.get("credits").asLong());
        // A claim at 1000 opens the next window at 87400.
        used["next_at"] = now + secondsPerDay;
    } else if (name == "free_spins") {
        Machine& machine = player.world.machine(benefit.get("pay_table_set").asString());
        // The flag stays set until a new subscription clears it, so the spins can be claimed once
        // per subscription, extensions included. The key below follows the same rule, since an
        // extension keeps "start_ts".
        used["is_active"] = true;
        Inbox::playGiftedFreeSpins(player, machine, action,
            "subscription_free_spins_" + std::to_string(stateOf(player).get("start_ts").asLong()),
            "That machine gives no free spins.");
    } else if (name == "auto_collect" || name == "gift_multiplier") {
        // These two have no end of their own: once switched on they run as long as the
        // subscription does.
        used["is_active"] = true;
    } else {
        throw Refusal("There is no benefit " + name + ".");
    }
    // Described afresh, since the benefit read above predates the claim.
    player.raise("subscriptions_status", stateFor(player));
}

} // namespace

// Books one automatic collection and its credits in the benefit's counters; the player's balance
// is not touched here. A refusal is thrown before anything is written. With a maximum of 7, a
// count of 6 still passes and 7 is refused.
void recordAutoCollect(Player& player, int64_t credits)
{
    const DataNode benefit = describe(player, "auto_collect");
    if (!isSubscriber(player) || !benefit.get("is_active").asBool()
        || benefit.get("curr_auto_collects").asInt() >= benefit.get("max_auto_collects").asInt())
        throw Refusal("The daily bonus cannot collect itself.");
    DataNode& used = stateOf(player)["benefits"]["auto_collect"];
    used["curr_auto_collects"] = used.get("curr_auto_collects").asInt() + 1;
    used["life_time_auto_collect_credits"] = used.get("life_time_auto_collect_credits").asLong() + credits;
}

// The kind is a key of the "gift_multiplier" rules, such as "send_credits". Zero means that no
// boost applies, either for want of a subscription or because the benefit has not been activated.
int64_t boostedAcceptLimit(Player& player, const std::string& kind)
{
    if (!isSubscriber(player) || !describe(player, "gift_multiplier").get("is_active").asBool())
        return 0;
    return rulesOf(player)["gift_multiplier"][kind].asLong();
}

STANDIN_FEATURE(Subscriptions)
{
    registry.loginData.push_back(addToLogin);
    registry.afterPurchase.push_back(subscribe);
    registry.action("subscriptions_status", sendStatus);
    registry.action("subscriptions_benefit_activate", activate);
}

} // namespace standin::Subscriptions
