#include "economy/tasks/PeriodicCounterSender.h"

#include "economy/core/DefaultRuntimeValues.h"
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyLog.h"
#include "economy/core/JsonText.h"
#include "economy/model/CountersCollection.h"
#include "economy/remote/RemoteService.h"
#include "economy/storage/LocalStorage.h"
#include "platform/templates/Description.h"

namespace economy {

REGISTER_COMPONENT(PeriodicCounterSender, PeriodicTask);

/// Clears the sent counters, or keeps them on the device for the next try.
class PeriodicCounterSender::StoreCounterRemoteRequestListener : public RemoteRequestListener {
public:
    static constexpr const char* LOG_TAG = "economy::PeriodicCounterSender::StoreCounterRemoteRequestListener";

    void OnSuccess(JsonMap) override
    {
        EconomyLog::i(LOG_TAG, "Counter data sent to remote service successfully");
        LocalStorageFactory::GetInstance().WipeCountersCollection();
    }

    void OnError(int32_t, std::optional<std::string>, JsonMap) override
    {
        EconomyLog::w(LOG_TAG, "Failed to send counters to server - write data to disk for retry in the future");
        LocalStorageFactory::GetInstance().PersistCountersCollection();
    }
};

PeriodicCounterSender::PeriodicCounterSender()
    : PeriodicTask("economy::PeriodicCounterSender", DefaultRuntimeValues::PERIODIC_COUNTER_SENDER_INTERVAL)
{
}

void PeriodicCounterSender::ResetInterval(int64_t interval)
{
    if (!EconomyConfiguration::GetInstance().IsDeveloperMode() && interval < 0)
        interval = -1;
    else if (interval >= 0)
        interval = AtLeast(interval, DefaultRuntimeValues::PERIODIC_COUNTER_SENDER_INTERVAL,
            "COUNTER_SENDER_TIMER: Adjusting counter sender timer interval to 3 minutes.");
    PeriodicTask::ResetInterval(interval);
}

void PeriodicCounterSender::TaskToRun()
{
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    const bool newCounters = storage.ActiveCountersExist();
    const bool pending = !storage.IsCountersCollectionEmpty();
    auto yesNo = [](bool value) { return value ? "True" : "False"; };
    EconomyLog::i(LOG_TAG,
        std::string("Are new counters present? ") + yesNo(newCounters) + " Are pending counters present?  "
            + yesNo(pending) + " Should we sync? " + yesNo(newCounters || pending));
    if (!newCounters && !pending)
        return;
    const std::shared_ptr<CountersCollection> counters = storage.PrepareCountersForSync();
    const JsonMap parameters = counters ? counters->ToDictionary() : newJsonMap();
    std::string values;
    for (const auto& [day, totals] : *parameters)
        values += (values.empty() ? "" : ",") + JsonText::Write(totals);
    EconomyLog::i(LOG_TAG, "Counters data to be sent over remote service [" + values + "]");
    RemoteServiceFactory::GetInstance().StoreCounters(
        parameters, std::make_shared<StoreCounterRemoteRequestListener>());
}

} // namespace economy
