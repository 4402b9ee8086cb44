#pragma once

#include "server/ServerAction.h"

namespace casino {

/// Asks the server to grant goods that were bought through the Windows store.
class WindowsPaymentAction : public ServerAction {
public:
    using ServerAction::ServerAction;

    /// The parameters hold every one of the payment's keys, and "g" and "p" for its reference.
    static void doWindowPaymentAction(const OrderedMap<std::string, std::string>& paymentParams);
    static void testWindowPaymentAction() {}

private:
    void appendSpecificJSON(std::string& builder) const override;

    std::string receiptXml;
    std::string transactionId;
    std::string receiptId;
    std::string itemCode;
    std::string usdAmount;
    std::string clientId;
    std::string snId;
    std::string transactionTime;
    OrderedMap<std::string, std::string> reference;
};

} // namespace casino
