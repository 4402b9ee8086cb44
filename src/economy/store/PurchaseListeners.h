#pragma once

#include "economy/core/EconomyErrorCode.h"
#include "platform/base/List.h"

#include <memory>
#include <string>

namespace economy {

class RealMoneyPurchase;

/// Hears the risk screen's verdict on one purchase.
class ScreenPurchaseListener {
public:
    virtual ~ScreenPurchaseListener() = default;
    virtual void OnSuccess(bool isRejected) = 0;
    virtual void OnError(EconomyErrorCode errorCode, const std::string& errorMessage) = 0;
};

/// Hears the player's real-money purchases as the economy service knows them.
class RealMoneyPurchaseHistoryListener {
public:
    virtual ~RealMoneyPurchaseHistoryListener() = default;
    virtual void OnSuccess(const platform::List<std::shared_ptr<RealMoneyPurchase>>& purchases) = 0;
    virtual void OnError(EconomyErrorCode errorCode, const std::string& errorMessage) = 0;
};

} // namespace economy
