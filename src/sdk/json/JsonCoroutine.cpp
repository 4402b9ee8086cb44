/*
 * Writes a JsonValue tree as compact text in steps that a caller can spread over frames, and reads
 * text through JsonParser. writeValue yields after each member or element and passes on the yields
 * of nested containers. inSlices runs those steps back to back and yields to the caller only when
 * the slice's time is used up.
 */
#include "sdk/json/JsonCoroutine.h"

#include "sdk/json/Json.h"
#include "sdk/json/JsonParser.h"
#include "sdk/util/Stopwatch.h"

namespace sdk::JsonCoroutine {

namespace {

constexpr double sliceMilliseconds = 5;

/// Takes a step for every member and element, at any depth.
Coroutine writeValue(JsonValue value, std::shared_ptr<std::string> builder)
{
    const auto* object = value.as<JsonObject>();
    const auto* list = value.as<JsonList>();
    if (!object && !list) {
        *builder += Json::Serialize(value);
        co_return;
    }

    *builder += object ? '{' : '[';
    const int count = object ? object->count() : list->count();
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            *builder += ',';
        if (object)
            *builder += Json::Serialize(object->entryAt(i).first) + ':';

        const Coroutine inner = writeValue(object ? object->entryAt(i).second : (*list)[i], builder);
        while (inner.step())
            co_yield nullptr;
        co_yield nullptr;
    }
    *builder += object ? '}' : ']';
}

Coroutine inSlices(Coroutine work)
{
    Stopwatch slice;
    while (work.step()) {
        // The clock is read between steps, so one long string can overrun the slice. It restarts
        // after the caller resumes, which leaves the time between frames out.
        if (slice.elapsedMilliseconds() > sliceMilliseconds) {
            co_yield nullptr;
            slice = {};
        }
    }
}

} // namespace

JsonValue Deserialize(std::string_view json)
{
    // Empty text gives null without reaching the parser, which would throw. Text of blanks alone
    // does throw.
    return json.empty() ? nullptr : JsonParser::parse(json, JsonParser::EarlyEnd::Throws);
}

Serializer::Serializer(JsonValue value, std::shared_ptr<std::string> builder)
    : root(std::move(value))
    , builder(builder ? std::move(builder) : std::make_shared<std::string>())
{
}

Coroutine Serializer::Serialize() const
{
    return inSlices(writeValue(root, builder));
}

} // namespace sdk::JsonCoroutine
