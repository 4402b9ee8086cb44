/*
 * Turns the string parameters of a finished store purchase into one grant request.
 * doWindowPaymentAction copies them into a new action and then has the pending actions processed,
 * and appendSpecificJSON writes the fields under the server's own key names.
 */
#include "server/actions/WindowsPaymentAction.h"

#include "platform/base/Format.h"

namespace casino {

namespace {

constexpr const char* GRANT_GOODS = "grant_goods_windows";

} // namespace

void WindowsPaymentAction::doWindowPaymentAction(const OrderedMap<std::string, std::string>& paymentParams)
{
    logInfo("In do window payment action");
    const auto action = makeShared<WindowsPaymentAction>(ActionPriority::IMMEDIATE, GRANT_GOODS);
    const auto param = [&](const char* key) { return paymentParams.valueOr(key); };
    action->receiptXml = param("receiptXml");
    action->transactionId = param("transactionId");
    action->receiptId = param("receiptId");
    // The server gets the item with a fixed prefix: an itemCode of "pack5" goes out as
    // "popcorn:pack5".
    action->itemCode = "popcorn:" + param("itemCode");
    action->usdAmount = param("usdAmount");
    action->clientId = param("clientId");
    action->snId = param("snId");
    action->transactionTime = param("transactionTime");
    // These two travel together as one nested "ref" property, not as properties of their own.
    action->reference.set("g", param("g"));
    action->reference.set("p", param("p"));
    logInfo(formatText("Do window payment action {0} {1} {2} {3} {4} {5} {6} {7}", action->receiptXml,
        action->transactionId, action->receiptId, action->itemCode, action->usdAmount, action->clientId, action->snId,
        action->transactionTime));
    // Must stay after the assignments above, because the message is built from those fields.
    processPendingActions(true);
    logInfo("Do window payment action completed");
}

void WindowsPaymentAction::appendSpecificJSON(std::string& builder) const
{
    // A new property needs an entry both in this table and in the value list below.
    static const PropertyTable propertiesLookup = {{GRANT_GOODS,
        {"receipt_xml", "transaction_id", "receipt_id", "item_code", "usd_amount", "client_id", "sn_id",
            "transaction_time", "ref"}}};
    appendListedProperties(builder, propertiesLookup,
        {
            {"receipt_xml", receiptXml},
            {"transaction_id", transactionId},
            {"receipt_id", receiptId},
            {"item_code", itemCode},
            {"usd_amount", usdAmount},
            {"client_id", clientId},
            {"sn_id", snId},
            {"transaction_time", transactionTime},
            {"ref", reference},
        });
}

} // namespace casino
