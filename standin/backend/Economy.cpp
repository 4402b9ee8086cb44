// The economy service: the game config, currencies, goods and catalog that content/server/economy.json gives, and
// each player's balances and goods, which only virtual transactions that the service checks and applies change: a
// purchase priced from the catalog, a spend of what the account holds, or the claim of a grant the service recorded.

#include "standin/backend/Economy.h"

#include "platform/base/DateTime.h"
#include "platform/base/Encoding.h"
#include "platform/base/Hashes.h"
#include "standin/core/Content.h"
#include "standin/protocol/Gateway.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

namespace standin::Economy {

namespace {

/// The receipt key sits with the client's configuration, so that both sides read one value.
constexpr const char* keyFile = "/Config/config.json";
constexpr const char* keyName = "economy_client_receipt_key";

/// The digest takes both texts as ASCII: anything else counts as a question mark.
std::string ascii(std::string_view text)
{
    std::string out(text);
    std::replace_if(out.begin(), out.end(), [](char c) { return static_cast<unsigned char>(c) > 127; }, '?');
    return out;
}

const std::string& receiptKey(const World& world)
{
    static std::mutex guard;
    static std::map<std::string, std::string> keys;
    const std::lock_guard lock(guard);
    auto found = keys.find(world.content.folder());
    if (found == keys.end())
        found = keys.emplace(world.content.folder(), readDataFile(world.content.folder() + keyFile)[keyName].asString())
                    .first;
    return found->second;
}

List<std::string> currencyCodes(const World& world)
{
    List<std::string> codes;
    for (const DataNode& code : settings(world).get("currencies").get("codes").items())
        codes.push_back(code.asString());
    return codes;
}

std::string join(const List<std::string>& parts)
{
    std::string text;
    for (size_t index = 0; index < parts.size(); ++index)
        text += (index == 0 ? "" : ",") + parts[index];
    return text;
}

/// A value as a receipt writes it: text as it is, booleans as words, null as nothing.
std::string receiptText(const DataNode& value)
{
    if (value.isNull())
        return {};
    if (value.isBool())
        return value.asBool() ? "true" : "false";
    if (value.isString())
        return value.asString();
    return value.toText();
}

/// Each member as "name,value", in the ordinal order of the names.
std::string sortedPairs(const DataNode& object)
{
    List<std::pair<std::string, std::string>> pairs;
    for (const auto& [name, value] : object.members())
        pairs.push_back({name, receiptText(value)});
    std::sort(pairs.begin(), pairs.end());
    List<std::string> parts;
    for (const auto& [name, value] : pairs)
        parts.push_back(name + "," + value);
    return join(parts);
}

/// The player's account, opened with the starting balance the first time.
DataNode& account(Player& player)
{
    DataNode& state = player.state("economy");
    if (!state.has("balance")) {
        DataNode balance = DataNode::array();
        const DataNode& start = settings(player.world).get("starting_balance");
        for (int ordinal = 0; ordinal < currencyCodes(player.world).count(); ++ordinal)
            balance.push(start[ordinal].asLong());
        state["balance"] = balance;
        state["inventory"] = DataNode::object();
        state["inventory_expiries"] = DataNode::object();
        state["track"] = 0;
    }
    return state;
}

bool allowed(const World& world, const char* flag)
{
    return settings(world).get("game_config").get(flag).asString() == "true";
}

Response encoded(int status, const DataNode& headers, const DataNode& data)
{
    // The gateway hands the service's reply on as a JSON string that holds the reply's text.
    return {.status = status,
        .body = DataNode(data.toText()).toText(),
        .contentType = "application/json",
        .headers = headers};
}

/// Every refusal of the service has a number for its category, which is what the client reads.
Response refused(World& world, const Request& request, const Refusal& refusal)
{
    world.store.rollBack();
    world.note("refusal", DataNode::object({{"path", request.path}, {"message", refusal.what()}}));
    std::string category = refusal.category;
    if (category.empty() || !std::all_of(category.begin(), category.end(), [](char c) { return std::isdigit(c); }))
        category = std::to_string(refusal.status);
    const auto* rejection = dynamic_cast<const Rejection*>(&refusal);
    return encoded(refusal.status, DataNode::object({{"Error-Category", category}, {"Error-Message", refusal.what()}}),
        rejection ? rejection->data : DataNode::object());
}

// ----- What the service publishes

DataNode currencyConfig(const World& world)
{
    DataNode config = settings(world).get("currencies");
    config["number_of_virtual_currencies"] = config.get("codes").size();
    return config;
}

void addCatalog(const World& world, DataNode& reply)
{
    const DataNode& published = settings(world);
    for (const auto& [name, value] : published.get("catalog").members())
        reply[name] = value;
    reply["last_items_timestamp"] = published.get("last_items_timestamp");
    reply["force_update_items"] = false;
    reply["catalog_version"] = published.get("catalog_version");
}

void addGoods(const World& world, DataNode& reply)
{
    reply["virtual_currency_config"] = currencyConfig(world);
    reply["goods"] = settings(world).get("goods");
    reply["last_goods_timestamp"] = settings(world).get("last_goods_timestamp");
    reply["force_update_goods"] = false;
}

DataNode startupData(Player& player, const DataNode&)
{
    World& world = player.world;
    const DataNode& gameConfig = settings(world).get("game_config");
    DataNode reply = DataNode::object({
        {"game_config", gameConfig},
        {"game_config_signature", sign(world, sortedPairs(gameConfig))},
        {"build_version", settings(world).get("build_version")},
        {"player", playerBlock(player)},
        {"active_cohorts", DataNode::object()},
        {"player_messages", DataNode::array()},
        {"serverTime", isoTime(world.now())},
    });
    addGoods(world, reply);
    addCatalog(world, reply);
    return reply;
}

DataNode userState(Player& player, const DataNode&)
{
    return DataNode::object({{"player", playerBlock(player)}, {"player_messages", DataNode::array()},
        {"serverTime", isoTime(player.world.now())}});
}

DataNode catalog(Player& player, const DataNode&)
{
    DataNode reply = DataNode::object();
    addCatalog(player.world, reply);
    return reply;
}

DataNode currenciesAndGoods(Player& player, const DataNode&)
{
    DataNode reply = DataNode::object();
    addGoods(player.world, reply);
    return reply;
}

// ----- What the client reports

DataNode recordEvents(Player& player, const DataNode& body)
{
    if (!body.get("events").isArray())
        throw Rejection("The events are not a list.", Rejection::finalCategory);
    for (const DataNode& event : body.get("events").items())
        player.world.note("economy_event", event);
    return DataNode::object();
}

DataNode setPlayerCounters(Player& player, const DataNode& body)
{
    if (!body.get("playerCounters").isObject())
        throw Rejection("The counters are not an object.", Rejection::finalCategory);
    account(player)["counters"].merge(body.get("playerCounters"));
    return DataNode::object({{"player_counters", account(player).get("counters")}});
}

/// Each count keeps the batch's app, network, player and client.
DataNode logMultiCount(Player& player, const DataNode& body)
{
    for (const DataNode& log : body.get("logs").items()) {
        DataNode count = log;
        for (const char* key : {"overrideAppId", "overrideSnid", "qid", "clientId"})
            count[key] = body.get(key);
        player.world.note("economy_count", count);
    }
    return DataNode::object();
}

// ----- Virtual transactions

/// The change that a transaction makes, by currency ordinal and good.
struct Change {
    List<int64_t> currencies;
    /// Each good with its signed count and, for a timed good, its seconds.
    List<std::tuple<std::string, int64_t, int64_t>> goods;
};

/// A product or a sum of counts, refused where it would pass the range of a count: a quantity chosen to wrap round
/// would otherwise turn a price into almost nothing, or a grant into any amount.
int64_t checkedProduct(int64_t count, int64_t times)
{
    int64_t product = 0;
    if (__builtin_mul_overflow(count, times, &product))
        throw Rejection("The transaction's amounts are too large.", Rejection::finalCategory);
    return product;
}

int64_t checkedSum(int64_t total, int64_t amount)
{
    int64_t sum = 0;
    if (__builtin_add_overflow(total, amount, &sum))
        throw Rejection("The transaction's amounts are too large.", Rejection::finalCategory);
    return sum;
}

void addGoodsOf(Change& change, const DataNode& goods, int64_t times)
{
    for (const DataNode& good : goods.items()) {
        for (const auto& [code, terms] : good.members()) {
            if (terms.isObject())
                change.goods.push_back(
                    {code, checkedProduct(terms.get("qty").asLong(), times), terms.get("expiry_seconds").asLong()});
            else
                change.goods.push_back({code, checkedProduct(terms.asLong(), times), 0});
        }
    }
}

/// What the client signed when it made the transaction: for a purchase its item, otherwise its adjustments.
std::string clientReceipt(const DataNode& sent)
{
    const std::string head =
        sent.get("transaction_identifier").asString() + "---" + sent.get("occurred_at").asString() + "---";
    if (sent.has("processor_sku"))
        return head + sent.get("processor_sku").asString();
    List<std::string> currencies;
    for (const DataNode& amount : sent.get("virtual_currency_adjustments").items())
        currencies.push_back(std::to_string(amount.asLong()));
    Change goods;
    addGoodsOf(goods, sent.get("good_adjustments"), 1);
    List<std::string> parts;
    for (const auto& [code, amount, seconds] : goods.goods)
        parts.push_back(code + "," + std::to_string(seconds != 0 ? seconds : amount));
    return head + join(currencies) + "---" + join(parts);
}

/// The change of a transaction, worked out here: a purchase is priced from the service's own catalog.
Change changeOf(const World& world, const DataNode& sent)
{
    const int currencies = currencyCodes(world).count();
    Change change{.currencies = List<int64_t>(static_cast<size_t>(currencies), 0)};
    if (!sent.has("processor_sku")) {
        const List<DataNode>& amounts = sent.get("virtual_currency_adjustments").items();
        if (amounts.count() > currencies)
            throw Rejection("The transaction names more currencies than there are.", Rejection::finalCategory);
        for (int ordinal = 0; ordinal < amounts.count(); ++ordinal)
            change.currencies[ordinal] = amounts[ordinal].asLong();
        addGoodsOf(change, sent.get("good_adjustments"), 1);
        return change;
    }

    const DataNode* item = catalogItem(world, sent.get("processor_sku").asString());
    const int64_t quantity = sent.get("quantity").asLong(1);
    if (!item || !item->get("virtual_purchase_available").asBool() || quantity < 1)
        throw Rejection("The item is not for sale in the game's currencies.", Rejection::finalCategory);
    const List<DataNode>& grants = item->get("virtual_currency_adjustments").items();
    for (int ordinal = 0; ordinal < std::min(currencies, grants.count()); ++ordinal)
        change.currencies[ordinal] =
            checkedSum(change.currencies[ordinal], checkedProduct(grants[ordinal].asLong(), quantity));
    addGoodsOf(change, item->get("good_adjustments"), quantity);
    if (!item->get("free").asBool()) {
        const int ordinal = sent.get("virtual_currency_price_ordinal").asInt(-1);
        const DataNode& prices = item->get("virtual_prices");
        if (ordinal < 0 || ordinal >= std::min(currencies, prices.size()))
            throw Rejection("The item has no price in that currency.", Rejection::finalCategory);
        change.currencies[ordinal] =
            checkedSum(change.currencies[ordinal], checkedProduct(prices[ordinal].asLong(), -quantity));
    }
    return change;
}

/// A grant that the service recorded for the player, as the change that claiming it makes.
Change grantOf(const World& world, const DataNode& grant)
{
    Change change{.currencies = List<int64_t>(static_cast<size_t>(currencyCodes(world).count()), 0)};
    const List<DataNode>& amounts = grant.get("virtual_currency_adjustments").items();
    for (int ordinal = 0; ordinal < std::min(amounts.count(), change.currencies.count()); ++ordinal)
        change.currencies[ordinal] = amounts[ordinal].asLong();
    addGoodsOf(change, grant.get("good_adjustments"), 1);
    return change;
}

/// What a change adds of each good, its counts and its seconds summed over every entry that names it.
std::map<std::string, std::pair<int64_t, int64_t>> goodsAdded(const Change& change)
{
    std::map<std::string, std::pair<int64_t, int64_t>> added;
    for (const auto& [code, amount, seconds] : change.goods) {
        auto& [count, time] = added[code];
        count = checkedSum(count, std::max<int64_t>(amount, 0));
        time = checkedSum(time, std::max<int64_t>(seconds, 0));
    }
    return added;
}

/// A transaction that names no item is the client's own account of what happened, and its word adds nothing: it may
/// spend what the account holds (which applying it checks), and add only what the service itself granted under the
/// transaction's identifier, which claiming uses up. The client's digest proves nothing here, since its key ships
/// with every client.
void checkClaim(Player& player, const std::string& id, const Change& change)
{
    const bool adds = std::any_of(change.currencies.begin(), change.currencies.end(), [](int64_t a) { return a > 0; })
        || std::any_of(change.goods.begin(), change.goods.end(),
            [](const auto& good) { return std::get<1>(good) > 0 || std::get<2>(good) > 0; });
    if (!adds)
        return;
    DataNode& state = account(player);
    const DataNode& recorded = state.get("grants").get(id);
    if (recorded.isNull())
        throw Rejection("The service granted nothing under " + id + ".", Rejection::finalCategory);
    const Change grant = grantOf(player.world, recorded);
    for (int ordinal = 0; ordinal < change.currencies.count(); ++ordinal) {
        if (change.currencies[ordinal] > std::max<int64_t>(grant.currencies[ordinal], 0))
            throw Rejection("The transaction adds more than the service granted.", Rejection::finalCategory);
    }
    // Summed, so that a good granted once and named twice is not added twice.
    const auto granted = goodsAdded(grant);
    for (const auto& [code, asked] : goodsAdded(change)) {
        const auto found = granted.find(code);
        const bool isGranted = (asked.first == 0 && asked.second == 0)
            || (found != granted.end() && asked.first <= found->second.first && asked.second <= found->second.second);
        if (!isGranted)
            throw Rejection("The service did not grant the good " + code + ".", Rejection::finalCategory);
    }
    state["grants"].remove(id);
}

void apply(Player& player, const Change& change)
{
    DataNode& state = account(player);
    const World& world = player.world;
    for (int ordinal = 0; ordinal < change.currencies.count(); ++ordinal) {
        DataNode& balance = state["balance"][ordinal];
        balance = checkedSum(balance.asLong(), change.currencies[ordinal]);
        if (balance.asLong() < 0 && !allowed(world, "allow_negative_balances"))
            throw Rejection("Insufficient funds.", Rejection::finalCategory);
    }
    for (const auto& [code, amount, seconds] : change.goods) {
        DataNode& count = state["inventory"][code];
        count = checkedSum(count.asLong(), seconds > 0 ? std::max<int64_t>(amount, 1) : amount);
        if (count.asLong() < 0 && !allowed(world, "allow_negative_goods"))
            throw Rejection("The player does not hold the good " + code + ".", Rejection::finalCategory);
        if (seconds > 0) {
            DataNode& expiry = state["inventory_expiries"][code];
            const int64_t from = std::max(world.now(), expiry.asLong());
            expiry = checkedSum(from, seconds);
        }
    }
}

/// The transaction as the service confirms it, with the change it made and the service's signature over that.
DataNode confirmed(Player& player, const DataNode& sent, const Change& change)
{
    const World& world = player.world;
    DataNode transaction = DataNode::object({
        {"transaction_identifier", sent.get("transaction_identifier")},
        {"occurred_at", sent.get("occurred_at")},
        {"reason", sent.has("reason") ? sent.get("reason") : DataNode("purchase")},
        {"checkpoint", sent.get("checkpoint").asLong(-1)},
        {"track", account(player).get("track").asLong()},
    });
    DataNode currencies = DataNode::array();
    List<std::string> currencyPart;
    for (const int64_t amount : change.currencies) {
        currencies.push(amount);
        currencyPart.push_back(std::to_string(amount));
    }
    DataNode goods = DataNode::array();
    List<std::string> goodsPart;
    for (const auto& [code, amount, seconds] : change.goods) {
        DataNode terms = DataNode::object({{"qty", amount}});
        if (seconds > 0)
            terms["expiry_seconds"] = seconds;
        goods.push(DataNode::object({{code, terms}}));
        goodsPart.push_back(code + "," + std::to_string(seconds != 0 ? seconds : amount));
    }
    transaction["virtual_currency_adjustments"] = currencies;
    transaction["good_adjustments"] = goods;
    transaction["transaction_verification_signature"] = sign(
        world, sent.get("transaction_identifier").asString() + "---" + join(currencyPart) + "---" + join(goodsPart));
    return transaction;
}

/// Checks one transaction and applies it once: a transaction sent again is confirmed as it was the first time.
DataNode transact(Player& player, const DataNode& sent)
{
    const std::string id = sent.get("transaction_identifier").asString();
    if (id.empty())
        throw Rejection("The transaction has no identifier.", Rejection::finalCategory);
    if (const DataNode& done = account(player).get("transactions").get(id); !done.isNull())
        return done;
    if (!secretsEqual(sent.get("virtual_transaction_receipt").asString(), sign(player.world, clientReceipt(sent))))
        throw Rejection("The transaction's digest does not match.", Rejection::finalCategory);
    const Change change = changeOf(player.world, sent);
    if (!sent.has("processor_sku"))
        checkClaim(player, id, change);
    apply(player, change);
    DataNode transaction = confirmed(player, sent, change);
    account(player)["transactions"][id] = transaction;
    if (const int64_t checkpoint = sent.get("checkpoint").asLong(-1);
        checkpoint > account(player)["checkpoint"].asLong())
        account(player)["checkpoint"] = checkpoint;
    return transaction;
}

DataNode createTransaction(Player& player, const DataNode& body)
{
    if (!body.has("transactions")) {
        // A single transaction that fails is refused whole, with the account as the service keeps it.
        const DataNode before = account(player);
        try {
            DataNode transaction = transact(player, body.get("transaction"));
            return DataNode::object({{"virtual_transaction", transaction}, {"player", playerBlock(player)}});
        } catch (const Rejection& rejection) {
            account(player) = before;
            throw Rejection(
                rejection.what(), std::stoi(rejection.category), DataNode::object({{"player", playerBlock(player)}}));
        }
    }
    // A batch is applied in order up to its first failure, which the client learns of in that entry.
    DataNode answers = DataNode::array();
    for (const DataNode& sent : body.get("transactions").items()) {
        const DataNode before = account(player);
        try {
            DataNode answer = transact(player, sent);
            answer["ok"] = true;
            answers.push(answer);
        } catch (const Rejection& rejection) {
            account(player) = before;
            answers.push(DataNode::object({{"transaction_identifier", sent.get("transaction_identifier")},
                {"permanent_failure", true}, {"error_message", rejection.what()}}));
            break;
        }
    }
    return DataNode::object({{"virtual_transactions", answers}, {"player", playerBlock(player)}});
}

} // namespace

const DataNode& settings(const World& world)
{
    return world.content.setting("economy");
}

const DataNode* catalogItem(const World& world, const std::string& sku)
{
    for (const char* list : {"override_items", "original_items"}) {
        for (const DataNode& item : settings(world).get("catalog").get(list).items()) {
            if (item.get("processor_sku").asString() == sku)
                return &item;
        }
    }
    return nullptr;
}

std::string sign(const World& world, std::string_view receipt)
{
    return toHex(hmacBytes(HashKind::Sha256, ascii(receiptKey(world)), ascii(receipt)));
}

DataNode playerBlock(Player& player)
{
    World& world = player.world;
    const DataNode& state = account(player);
    List<std::string> balances;
    for (const DataNode& amount : state.get("balance").items())
        balances.push_back(std::to_string(amount.asLong()));
    DataNode expiries = DataNode::object();
    for (const auto& [code, at] : state.get("inventory_expiries").members())
        expiries[code] = isoTime(at.asLong());
    return DataNode::object({
        {"balance", state.get("balance")},
        {"balance_signature", sign(world, join(balances))},
        {"inventory", state.get("inventory")},
        {"inventory_signature", sign(world, sortedPairs(state.get("inventory")))},
        {"inventory_expiries", expiries},
        {"inventory_expiries_signature", sign(world, sortedPairs(expiries))},
        {"track", state.get("track")},
    });
}

void recordGrant(Player& player, const std::string& transactionId, const DataNode& adjustments)
{
    account(player)["grants"][transactionId] =
        DataNode::object({{"virtual_currency_adjustments", adjustments.get("virtual_currency_adjustments")},
            {"good_adjustments", adjustments.get("good_adjustments")}});
}

bool addToBalance(Player& player, const std::string& currencyCode, int64_t amount)
{
    const List<std::string> codes = currencyCodes(player.world);
    const auto found = std::find(codes.begin(), codes.end(), currencyCode);
    if (found == codes.end())
        return false;
    DataNode& balance = account(player)["balance"][static_cast<int>(found - codes.begin())];
    balance = balance.asLong() + amount;
    return true;
}

std::string isoTime(int64_t unixSeconds)
{
    return DateTime::fromUnixSeconds(static_cast<double>(unixSeconds)).toString("yyyy-MM-dd'T'HH:mm:ss'Z'");
}

void serve(Registry& registry, std::string_view pluginMethod, Handler handler)
{
    const size_t dot = pluginMethod.find('.');
    const std::string plugin(pluginMethod.substr(0, dot));
    const std::string method(pluginMethod.substr(dot + 1));
    const Registry::RouteHandler route = [handler](World& world, const Request& request) {
        try {
            Player player = Gateway::caller(world, request);
            return encoded(200, DataNode::object(), handler(player, Gateway::readBody(request)));
        } catch (const Refusal& refusal) {
            return refused(world, request, refusal);
        }
    };
    registry.post(std::string(Gateway::pathPrefix) + plugin + "/" + method, route);
    // The staging environments add "-staging" to the plugin; this service is both.
    if (plugin != "Track")
        registry.post(std::string(Gateway::pathPrefix) + plugin + "-staging/" + method, route);
}

void serve(Registry& registry, std::initializer_list<Method> methods)
{
    for (const Method& method : methods)
        serve(registry, method.pluginMethod, method.handler);
}

} // namespace standin::Economy

namespace standin {

STANDIN_FEATURE(Economy)
{
    using namespace Economy;
    serve(registry,
        {
            {"VirtualGoods.getStartupData", startupData},
            {"VirtualGoods.getUserState", userState},
            {"VirtualGoods.getCatalog", catalog},
            {"VirtualGoods.getCurrenciesAndGoods", currenciesAndGoods},
            {"VirtualGoods.recordEvents", recordEvents},
            {"VirtualGoods.setPlayerCounters", setPlayerCounters},
            {"VirtualGoods.createTransaction", createTransaction},
            {"Track.logMultiCount", logMultiCount},
        });
}

} // namespace standin
