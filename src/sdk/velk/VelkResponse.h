#pragma once

#include "sdk/json/JsonValue.h"

#include <functional>

namespace sdk {

/// The gateway's answer to one call.
class VelkResponse {
public:
    /// A failure.
    VelkResponse(std::string errMsg, std::string errType, JsonValue data = {});

    /// Reads one entry of the answer to a batch.
    explicit VelkResponse(const JsonObject& resp);

    bool Error() const { return error; }
    const std::string& ErrorMessage() const { return errorMessage; }
    const std::string& ErrorType() const { return errorType; }
    const JsonValue& Data() const { return data; }

private:
    bool error = true;
    std::string errorMessage;
    std::string errorType;
    JsonValue data;
};

using VelkResponseCallback = std::function<void(const VelkResponse&)>;

/// One remote call. Ordinary calls have no category.
struct VelkCallV2 {
    std::string methodName;
    JsonObject arguments;
    std::string category;
    VelkResponseCallback callback;
};

} // namespace sdk
