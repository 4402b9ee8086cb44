/*
 * Answers store front calls on a platform that cannot serve them, by logging a warning instead of
 * paying. A purchase attempt also leaves a failure event in the tracking queue.
 */
#include "economy/store/UnsupportedStoreFronts.h"

#include "economy/core/EconomyEventManager.h"
#include "economy/core/EconomyLog.h"
#include "economy/model/Item.h"
#include "economy/model/TrackingEvent.h"

namespace economy {

namespace {

// Serves both as the log warning and as the error text of the tracking event.
constexpr const char* unsupported = "Use of StoreFront class on unsupported platform. Check PurchaseProcessingMode";

} // namespace

void UnsupportedStoreFront::warn()
{
    EconomyLog::w(LOG_TAG, unsupported);
}

// Reads the item's fields directly, so `item` must not be null. The game gets no callback from
// here.
void UnsupportedStoreFront::Purchase(const std::shared_ptr<Item>& item, const JsonMap&, const Text& trackingId)
{
    EconomyEventManager::GetInstance().AddEventToQueue(std::make_shared<PurchaseTrackingEvent>(trackingId,
        EventType::PaymentInitiateFailed, nullptr, item->Code, item->Sku, item->VariantCode, -1, Text(unsupported),
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    warn();
}

// Created on the first call and shared by later ones.
AppleStoreFront& AppleStoreFront::GetInstance()
{
    static AppleStoreFront instance;
    return instance;
}

// The answer is a fixed no, with a warning at each call.
bool AppleStoreFront::CanMakePayments()
{
    warn();
    return false;
}

Cn360StoreFront& Cn360StoreFront::GetInstance()
{
    static Cn360StoreFront instance;
    return instance;
}

} // namespace economy
