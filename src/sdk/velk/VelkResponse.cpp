#include "sdk/velk/VelkResponse.h"

#include "sdk/json/CollectionsUtil.h"
#include "sdk/json/Json.h"

namespace sdk {

using namespace CollectionsUtil;

namespace {

/// An error's details are an object, or JSON in a text.
JsonValue readDetails(const JsonValue& details)
{
    if (details.as<JsonObject>())
        return details;
    try {
        return details.as<std::string>() ? Json::Deserialize(*details.as<std::string>()) : JsonValue();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

VelkResponse::VelkResponse(std::string errMsg, std::string errType, JsonValue data)
    : errorMessage(std::move(errMsg))
    , errorType(std::move(errType))
    , data(std::move(data))
{
}

VelkResponse::VelkResponse(const JsonObject& resp)
{
    if (!resp.contains("error") && resp.contains("data")) {
        error = false;
        data = resp.at("data");
    } else if (const JsonObject* failure = GetDictionary(resp, "error")) {
        errorMessage = GetString(*failure, "message", "Unknown error");
        errorType = GetString(*failure, "type", "unknown");
        data = readDetails(GetObject(*failure, "data"));
    } else {
        errorMessage = "No error hash given!";
        errorType = "noErrorHashGiven";
    }
}

} // namespace sdk
