#pragma once

#include "sdk/json/JsonValue.h"

namespace sdk {

/// A plug-in's answer. Each view is null when the value is missing or of another type.
class PluginCallbackData {
public:
    PluginCallbackData(std::string callbackId, JsonValue data, JsonValue error)
        : CallbackId(std::move(callbackId))
        , data(std::move(data))
        , error(std::move(error))
    {
    }

    const std::string* Data() const { return DataAsString(); }
    const std::string* DataAsString() const { return data.as<std::string>(); }
    const JsonObject* DataAsDictionary() const { return data.as<JsonObject>(); }
    const JsonList* DataAsList() const { return data.as<JsonList>(); }
    const std::string* Error() const { return ErrorAsString(); }
    const std::string* ErrorAsString() const { return error.as<std::string>(); }
    const JsonObject* ErrorAsDictionary() const { return error.as<JsonObject>(); }
    const JsonList* ErrorAsList() const { return error.as<JsonList>(); }

    std::string CallbackId;

private:
    JsonValue data;
    JsonValue error;
};

/// An answer of which only texts are kept.
class PluginCallbackResult : public PluginCallbackData {
public:
    PluginCallbackResult(std::string callbackId, const std::string* data, const std::string* error)
        : PluginCallbackData(
              std::move(callbackId), data ? JsonValue(*data) : JsonValue(), error ? JsonValue(*error) : JsonValue())
    {
    }
};

} // namespace sdk
