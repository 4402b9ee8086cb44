/*
 * Queues an immediate-priority notice of a package and its reference data, then asks for
 * processing. It serializes its own properties, because the reference must be written as raw JSON,
 * not as a quoted string.
 */
#include "server/actions/PrePaymentAction.h"

namespace casino {

namespace {

constexpr const char* PRE_PAYMENT = "pre_payment";

} // namespace

void PrePaymentAction::prePayment(const std::string& packageName, const std::string& refJson)
{
    const auto action = makeShared<PrePaymentAction>(ActionPriority::IMMEDIATE, PRE_PAYMENT);
    action->package_name = packageName;
    action->ref_str = refJson;
    processPendingActions(true);
}

void PrePaymentAction::appendSpecificJSON(std::string& builder) const
{
    static const PropertyTable propertiesLookup = {{PRE_PAYMENT, {"package_name", "ref_str"}}};
    const List<std::string>* properties = propertiesLookup.find(type);
    // A type missing from the table is logged and adds no properties.
    if (!properties) {
        logError("No properties defined for action: " + type);
        return;
    }
    // Each listed name needs a branch here; one without is logged and left out. An empty ref_str
    // is written as {}, which keeps the literal valid JSON.
    for (const std::string& property : *properties) {
        if (property == "package_name")
            appendPropertyJSON(builder, property, package_name);
        else if (property == "ref_str")
            appendPropertyLiteralJSON(builder, property, ref_str.empty() ? "{}" : ref_str);
        else
            logWarning("Unknown property for action: " + type + ", " + property);
    }
}

} // namespace casino
