#include "services/notifications/QorvexCallbackHelper.h"

#include "platform/base/Format.h"
#include "sdk/json/Json.h"

namespace casino {

// The keys go on counting through a game reset, so that a late answer cannot reach a newer callback.
static void forgetCallbacks()
{
    QorvexCallbackHelper::resetStaticClassData();
}

REGISTER_SHUTDOWN(forgetCallbacks);

void QorvexCallbackHelper::resetStaticClassData()
{
    callbackDictionary = {};
    id = 1;
}

std::string QorvexCallbackHelper::AddCallbackObjectToCallbackDictionary(BFCallback callback)
{
    const std::string key = std::to_string(id++);
    callbackDictionary.set(key, std::move(callback));
    return key;
}

void QorvexCallbackHelper::HandleCallbacks(const std::string& dataJson)
{
    const sdk::JsonValue parsed = sdk::Json::Deserialize(dataJson);
    const sdk::JsonObject* answer = parsed.as<sdk::JsonObject>();
    const sdk::JsonValue* keyValue = answer ? answer->find("callbackKey") : nullptr;
    if (!keyValue) {
        logError("PN> QorvexCallbackHelper.HandleCallbacks response doesn't contain the callbackKey!");
        return;
    }
    const std::string* keyText = keyValue->as<std::string>();
    const std::string key = keyText ? *keyText : sdk::Json::Serialize(*keyValue);
    try {
        const BFCallback* callback = callbackDictionary.find(key);
        if (key.empty() || !callback) {
            logInfo(formatText("PN> CallbackKey {0} not found in callbackDictionary.", key));
            return;
        }
        if (!*callback) {
            logError(formatText(
                "PN> QorvexCallbackHelper.HandleCallbacks the entry under {0} is not a callback: null", key));
        } else if (const sdk::JsonValue* response = answer->find("response")) {
            const sdk::JsonObject* object = response->as<sdk::JsonObject>();
            (*callback)(object ? std::optional(*object) : std::nullopt, std::nullopt);
        } else if (const sdk::JsonValue* error = answer->find("responseError")) {
            const std::string* errorText = error->as<std::string>();
            if (!errorText || errorText->empty()) {
                logInfo("PN> HandleCallbacks callbackKey responseError found and is null or empty!");
                (*callback)(std::nullopt, std::nullopt);
            } else {
                logInfo(formatText("PN> HandleCallbacks callbackKey responseError = {0}", *errorText));
                (*callback)(std::nullopt, sdk::Json::Serialize(*errorText));
            }
        }
        callbackDictionary.remove(key);
    } catch (const std::exception& exception) {
        logError(formatText(
            "PN> QorvexCallbackHelper.HandleCallbacks failed to extract the callback using the key {0}: {1}\n{2}", key,
            exception.what(), "at QorvexCallbackHelper.HandleCallbacks"));
    }
}

} // namespace casino
