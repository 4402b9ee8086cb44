#include "standin/features/Purchases.h"

#include "standin/core/Registry.h"
#include "standin/features/Sales.h"
#include "standin/features/StarterPack.h"
#include "standin/features/Vip.h"

#include "platform/base/Strings.h"

#include <algorithm>

namespace standin::Purchases {

namespace {

constexpr int VIP_POINTS_PER_DOLLAR = 100;

/// A percent from the purchase's reference, which the client wrote: it only names which of the server's offers the
/// purchase answers.
int percentIn(const DataNode& ref, std::string_view key)
{
    return std::max(tryParseInt(ref.get(key).asString()).value_or(0), 0);
}

/// An offer of a package: its bonus, and the sale's share on top of package and bonus.
struct Offer {
    int bonusPercent = 0;
    int saleBonusPercent = 0;

    bool operator==(const Offer&) const = default;
};

/// Every offer that the server makes of the package: each row of a sale that is on now and sells the package, the
/// starter pack's while it runs, and the one that the package was last bought at, which the offers to buy it again and
/// to multiply it repeat. A package can always be bought as it stands.
List<Offer> offersOf(Player& player, const std::string& packageKey)
{
    const DataNode& login = player.world.content.table("login");
    List<Offer> offers{Offer{}};
    const DataNode sales = Sales::deals(player);
    for (const auto& [group, deals] : sales.members()) {
        for (const auto& [deal, offer] : deals.members()) {
            const DataNode& parameters = offer.get("parameters");
            const std::optional<int> type = tryParseInt(deal);
            if (!offer.get("enabled").asBool() || !type || !Sales::isOn(*type, parameters, player.world.now()))
                continue;
            // A row names its package as "..._package_N" and its percents under the same name.
            for (const auto& [name, value] : parameters.members()) {
                if (name.find("_package_") == std::string::npos || value.asString() != packageKey)
                    continue;
                const int bonus = parameters.get(name + "_bonus").asInt();
                offers.push_back({bonus, 0});
                offers.push_back({bonus, parameters.get(name + "_sale_bonus_pct").asInt()});
            }
        }
    }
    // The starter pack offers its bonus while its ticker runs, as the client shows it.
    const DataNode& starter = login.get("irka").get("starter_pack_increase");
    if (starter.get("enabled").asString() == "true" && starter.get("coin_package").asString() == packageKey
        && StarterPack::secondsLeft(player) > 0)
        offers.push_back({tryParseInt(starter.get("starter_pack_coins_bonus_percent").asString()).value_or(0), 0});
    const DataNode& last = player.record.get("features").get("purchases").get("last_offers").get(packageKey);
    if (!last.isNull())
        offers.push_back({last.get("bonus_pct").asInt(), last.get("sale_bonus_pct").asInt()});
    return offers;
}

/// The offer that the client names, when the server makes it; else the package as it stands. A tester's test purchase
/// names a bonus of its own, which it gets.
Offer offerNamed(Player& player, const std::string& packageKey, const DataNode& ref)
{
    const Offer named{percentIn(ref, "bonus_percent"), percentIn(ref, "buy_page_sale_bonus_pct")};
    const bool isOffered = player.world.testers.includes(player.id()) || offersOf(player, packageKey).contains(named);
    return isOffered ? named : Offer{};
}

/// amount × numerator / denominator, rounded half away from zero, as the client rounds its offers.
int64_t shareOf(int64_t amount, int64_t numerator, int64_t denominator)
{
    const int64_t product = amount * numerator;
    return (2 * product + (product < 0 ? -denominator : denominator)) / (2 * denominator);
}

/// The share of an amount, in percent.
int64_t percentOf(int64_t amount, int percent)
{
    return shareOf(amount, percent, 100);
}

/// Remembers what the client says a purchase comes from, so that the grant can give the offer's bonus.
void prePayment(Player& player, const DataNode& action)
{
    const std::string package = action["package_name"].asString();
    if (package.empty())
        throw Refusal("A pre-payment names no package.");
    player.state("purchases")["pre_payments"][package] = action["ref_str"];
}

constexpr const char* MULTIPLIER_WHEEL = "purchase_multiplier_wheel";

bool isMultiplierPurchase(const DataNode& ref)
{
    return ref.get("is_multiplier_purchase").asString() == "1";
}

/// The wheel's wedges by id, in wedge order, with the multiplier of each.
DataNode wheelValuesOf(const World& world)
{
    DataNode values = DataNode::object();
    for (const auto& [id, wedge] : world.content.setting("purchase_multiplier")["wedges"].members())
        values[id] = wedge["multiplier"].asLong();
    return values;
}

/// In its experiment, a purchase offers the wheel, whose spin buys the same package again. The spin's purchase takes
/// a wedge by its weight and is worth its credits times the wedge's multiplier; the client adds up the same product.
/// Only a wheel that a purchase offered can be spun, once: the client's word that a purchase is a spin multiplies
/// nothing on its own, and a purchase that says so without an offer waiting is an ordinary one.
void playPurchaseMultiplier(Player& player, const DataNode& ref, DataNode& event)
{
    World& world = player.world;
    if (!world.content.isInExperiment("postbuy_purchasemultiplier"))
        return;
    const DataNode& wedges = world.content.setting("purchase_multiplier")["wedges"];
    if (wedges.members().empty())
        return;
    const std::string package = event["popcorn_package_key_name"].asString();
    DataNode& offers = player.state("purchases")["wheel_offers"];
    if (!isMultiplierPurchase(ref)) {
        // The fund and the subscription are bought for themselves, not to be multiplied.
        if (ref.get("class").asString().empty()) {
            event["trigger_feature"] = MULTIPLIER_WHEEL;
            event["wheel_values"] = wheelValuesOf(world);
            offers[package] = offers.get(package).asLong() + 1;
        }
        return;
    }
    if (offers.get(package).asLong() <= 0)
        return;
    offers[package] = offers.get(package).asLong() - 1;
    List<double> weights;
    List<std::string> ids;
    for (const auto& [id, wedge] : wedges.members()) {
        ids.push_back(id);
        weights.push_back(wedge["weight"].asDouble(1));
    }
    const std::string& winId = ids[world.dice.weighted(weights)];
    const int64_t credits = event["credits"].asLong();
    // The grant has added the credits once already.
    player.addCredits(credits * (wedges[winId]["multiplier"].asLong() - 1));
    event["win_id"] = winId;
    event["wheel_values"] = wheelValuesOf(world);
    event["player_total_credits"] = player.credits();
}

/// A purchase that the client has not acknowledged is announced again at each login, since the client may have
/// stopped before it showed it. The client brings its balance to the announced total, so it is credited once. A spin
/// of the wheel is shown as its summary instead, which adds nothing, since the balance of the login holds it.
void announceUnacknowledged(Player& player, DataNode& login)
{
    for (const auto& [eventId, announced] : player.state("purchases").get("unacknowledged").members()) {
        const auto& queued = player.record.get("events").items();
        const bool isQueued = std::any_of(queued.begin(), queued.end(),
            [&](const DataNode& event) { return event.get("event").asString() == eventId; });
        if (isQueued)
            continue;
        // The balance has moved on since the grant, and already holds it.
        DataNode event = announced;
        event["player_total_credits"] = player.credits();
        const std::string type = event.has("win_id") ? "show_missed_purchase_multiplier_summary"
                                                     : event["type"].asString("popcorn_purchased");
        event.remove("type");
        player.raise(type, std::move(event));
    }
}

void acceptPurchasedItem(Player& player, const DataNode& action)
{
    player.state("purchases")["unacknowledged"].remove(action["event"].asString());
}

} // namespace

bool grant(Player& player, const ValidatedPurchase& purchase)
{
    DataNode& state = player.state("purchases");
    if (purchase.transactionId.empty())
        throw Refusal("A purchase without a transaction cannot be granted.");
    if (state.get("granted").has(purchase.transactionId))
        return false;
    const DataNode& package = player.world.content.globalItem("popcorn_sale_packages", purchase.packageKey);
    if (package.isNull())
        throw Refusal("There is no package " + purchase.packageKey + ".");

    const DataNode ref = state.get("pre_payments").get(purchase.packageKey);
    const Offer offer = offerNamed(player, purchase.packageKey, ref);
    const int bonusPercent = offer.bonusPercent;
    const int saleBonusPercent = offer.saleBonusPercent;
    const int64_t base = package.get("package_coins").asLong();
    const int64_t bonus = percentOf(base, bonusPercent);
    // The player's VIP level adds its share of the package and of the offer's bonus, at the level the buy page showed.
    const int vipBonusPercent = Vip::purchaseBonusPercentOf(player);
    const int64_t vipCredits = shareOf(base, int64_t{vipBonusPercent} * (100 + bonusPercent), 10'000);
    int64_t credits = base + bonus + vipCredits + percentOf(base + bonus + vipCredits, saleBonusPercent);
    // The rebuy offer shows its package's credits times the app's rebuy multiplier, and brings that, to a player who
    // has bought the package before.
    if (ref.get("repurchase").asString() == "1" && state.get("last_offers").has(purchase.packageKey))
        credits *= std::max<int64_t>(1, player.world.content.table("live_data")["REPURCHASE_MULTIPLIER"].asLong(1));
    const int vipPoints = package.get("dollar_cost").asInt() * VIP_POINTS_PER_DOLLAR;

    player.addCredits(credits);
    const std::string eventId = "purchase_" + purchase.transactionId;
    state["granted"][purchase.transactionId] = eventId;
    state["pre_payments"].remove(purchase.packageKey);
    state["last_offers"][purchase.packageKey] =
        DataNode::object({{"bonus_pct", bonusPercent}, {"sale_bonus_pct", saleBonusPercent}});

    DataNode event = DataNode::object({
        {"event", eventId},
        {"credits", credits},
        {"premium_credits", base},
        {"vip_points", vipPoints},
        {"vip_credits", vipCredits},
        {"player_total_credits", player.credits()},
        {"popcorn_package_key_name", purchase.packageKey},
        {"item_key", purchase.packageKey},
        {"bonus_pct", bonusPercent},
        {"sale_bonus_pct", saleBonusPercent},
        {"vip_bonus_pct", vipBonusPercent},
        {"transaction_id", purchase.transactionId},
        {"currency", purchase.currency},
        {"amount", purchase.amount},
    });
    for (const auto hook : Registry::instance().afterPurchase)
        hook(player, ref, event);
    // A hook may announce the purchase as a kind of its own, which the client tells by the event's type.
    const std::string type = event["type"].asString("popcorn_purchased");
    event.remove("type");
    state["unacknowledged"][eventId] = event;
    state["unacknowledged"][eventId]["type"] = type;
    player.raise(type, event);
    event["type"] = type;
    for (const auto hook : Registry::instance().afterPurchaseAnnounced)
        hook(player, event);
    // After the purchase's own event, so that the player sees what was bought before the level it brings.
    Vip::addPoints(player, vipPoints);
    return true;
}

STANDIN_FEATURE(Purchases)
{
    registry.action("pre_payment", prePayment);
    registry.action("accept_purchased_item", acceptPurchasedItem);
    registry.loginData.push_back(announceUnacknowledged);
    registry.afterPurchase.push_back(playPurchaseMultiplier);
}

} // namespace standin::Purchases
