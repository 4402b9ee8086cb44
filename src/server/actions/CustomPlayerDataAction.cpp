/*
 * Queues a high-priority request that stores one named value, without asking for immediate
 * processing; the value is converted to JSON when queued, not when the request is serialized.
 */
#include "server/actions/CustomPlayerDataAction.h"

namespace casino {

namespace {
constexpr const char* SET_CUSTOM_PLAYER_FIELD = "set_custom_player_field";
}

void CustomPlayerDataAction::setCustomPlayerField(const std::string& name, const Value& value)
{
    const auto action = makeShared<CustomPlayerDataAction>(ActionPriority::HIGH, SET_CUSTOM_PLAYER_FIELD);
    action->customPlayerFieldKey = name;
    // Conversion happens here, so appendSpecificJSON needs to handle only a JsonValue, whatever
    // kind of Value came in.
    action->customPlayerFieldValue = JsonValue::fromValue(value);
}

void CustomPlayerDataAction::appendSpecificJSON(std::string& builder) const
{
    static const PropertyTable propertiesLookup = {{SET_CUSTOM_PLAYER_FIELD, {"field_name", "value"}}};
    appendListedProperties(
        builder, propertiesLookup, {{"field_name", customPlayerFieldKey}, {"value", customPlayerFieldValue}});
}

} // namespace casino
