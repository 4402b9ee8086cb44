#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"
#include "sdk/json/JsonValue.h"

#include <functional>

namespace casino {

/// The answer to an asynchronous request on the device's side: the answer's object, or an error text.
using BFCallback =
    std::function<void(const std::optional<sdk::JsonObject>& data, const std::optional<std::string>& errorMessage)>;

/// Hands the device's answers to the callbacks that wait for them, by the numeric key that went with each request.
class QorvexCallbackHelper {
public:
    /// The key is "1" for the first callback, "2" for the next, and so on.
    static std::string AddCallbackObjectToCallbackDictionary(BFCallback callback);

    /// Takes {"callbackKey": key, "response": object} or {"callbackKey": key, "responseError": text}.
    static void HandleCallbacks(const std::string& dataJson);

    static int pendingCount() { return callbackDictionary.count(); }
    static void resetStaticClassData();

private:
    static inline OrderedMap<std::string, BFCallback> callbackDictionary;
    static inline int id = 1;
};

} // namespace casino
