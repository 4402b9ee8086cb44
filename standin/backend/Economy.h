#pragma once

#include "standin/core/Registry.h"

#include <initializer_list>
#include <string>
#include <string_view>

/// The economy service: virtual currencies and goods, the catalog and the player's signed state. It is called at the
/// gateway as "Plugin.method", each at the path Plugin/method, with the caller's token.
namespace standin::Economy {

/// Turns a call down with a numeric error category, and still sends the data, such as the player's signed state, so
/// that the client can start again from the service's account. Whatever the call had changed is undone.
class Rejection : public Refusal {
public:
    /// Tells the client that the request will never succeed.
    static constexpr int finalCategory = 428;

    Rejection(const std::string& message, int category, DataNode data = DataNode::object())
        : Refusal(message, category == finalCategory ? finalCategory : badRequest, std::to_string(category))
        , data(std::move(data))
    {
    }

    DataNode data;
};

/// Gives the reply's data for the body of the call.
using Handler = DataNode (*)(Player& caller, const DataNode& body);

/// Serves "Plugin.method", also under the plugin's staging path.
void serve(Registry& registry, std::string_view pluginMethod, Handler handler);

/// One gateway method and the handler that answers it.
struct Method {
    std::string_view pluginMethod;
    Handler handler;
};

/// Serves each method of a table, as `serve` does.
void serve(Registry& registry, std::initializer_list<Method> methods);

/// The service's settings from content/server/economy.json.
const DataNode& settings(const World& world);

/// The catalog item of that processor SKU, an override before an original; null when there is none.
const DataNode* catalogItem(const World& world, const std::string& sku);

/// The service's digest of a receipt, as the client recomputes it: HMAC-SHA256 under the client receipt key, in
/// lower-case hex.
std::string sign(const World& world, std::string_view receipt);

/// The player's balances, inventory and timed goods, each signed, and the player's track.
DataNode playerBlock(Player& player);

/// Records what the player may claim once, with a virtual transaction of that identifier: the adjustments'
/// "virtual_currency_adjustments" and "good_adjustments" in the protocol's form. A transaction that names no item adds
/// nothing to an account but such a grant.
void recordGrant(Player& player, const std::string& transactionId, const DataNode& adjustments);

/// Adds to a balance by currency code; false when the code is not one of the service's currencies.
bool addToBalance(Player& player, const std::string& currencyCode, int64_t amount);

/// The time in the service's form.
std::string isoTime(int64_t unixSeconds);

} // namespace standin::Economy
