#pragma once

#include "sdk/coroutines/Coroutine.h"
#include "sdk/json/JsonValue.h"

/// A twin of Json that can write a large tree over several frames.
namespace sdk::JsonCoroutine {

/// As Json::Deserialize, except that a text which ends where a token is due throws.
JsonValue Deserialize(std::string_view json);

/// Appends a value's compact text to a buffer, in slices of 5 ms.
class Serializer {
public:
    explicit Serializer(JsonValue value, std::shared_ptr<std::string> builder = {});

    /// Each step writes one slice. When the routine has ended, the text is complete.
    Coroutine Serialize() const;
    const std::string& text() const { return *builder; }

private:
    JsonValue root;
    std::shared_ptr<std::string> builder;
};

} // namespace sdk::JsonCoroutine
