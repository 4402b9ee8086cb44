#pragma once

#include "economy/remote/AbstractRemoteService.h"
#include "platform/base/List.h"

#include <memory>
#include <string>

namespace economy {

/// Stands in for the economy service's transport: it keeps every request with its listener, and a test answers
/// them. Stopped, it sends nothing and drops answers, as the transports do.
class FakeRemoteService : public AbstractRemoteService {
public:
    struct Call {
        std::string operation;
        JsonMap parameters;
        JsonList list;
        RemoteListener listener;
    };

    platform::List<Call> calls;
    /// Counts never answer, and most calls make some, so they are kept apart from the requests.
    platform::List<JsonMap> counts;
    bool stopped = false;

    /// Puts itself in the factory's place for the life of the test.
    static std::shared_ptr<FakeRemoteService> install()
    {
        auto service = std::make_shared<FakeRemoteService>();
        RemoteServiceFactory::SetInstance(service);
        return service;
    }

    /// The calls of that operation.
    platform::List<Call> of(const std::string& operation) const
    {
        platform::List<Call> found;
        for (const Call& call : calls)
            if (call.operation == operation)
                found.push_back(call);
        return found;
    }

    void succeed(const Call& call, JsonMap data = newJsonMap())
    {
        if (!stopped && call.listener)
            call.listener->OnSuccess(data);
    }

    void fail(const Call& call, int32_t code, const std::string& message = "failed", JsonMap data = newJsonMap())
    {
        if (!stopped && call.listener)
            call.listener->OnError(code, message, data);
    }

    /// Every request of that kind is written down by its own operation below.
    void SendWrapped(WrappedRequest, platform::Value, const RemoteListener&) override {}

    void Stop() override { stopped = true; }
    void Start() override { stopped = false; }
    bool IsRemoteServiceStopped() override { return stopped; }

    void FetchItemCatalog(RemoteListener listener) override { add("FetchItemCatalog", {}, {}, listener); }
    void FetchCurrenciesAndGoods(RemoteListener listener) override { add("FetchCurrenciesAndGoods", {}, {}, listener); }
    void FetchStartupData(RemoteListener listener) override { add("FetchStartupData", {}, {}, listener); }
    void MergePlayerData(RemoteListener listener) override { add("MergePlayerData", {}, {}, listener); }
    void FetchUserAccountData(RemoteListener listener) override { add("FetchUserAccountData", {}, {}, listener); }
    void FetchRealMoneyPurchases(RemoteListener listener) override { add("FetchRealMoneyPurchases", {}, {}, listener); }
    void ScreenIAPPurchase(JsonMap p, RemoteListener l) override { add("ScreenIAPPurchase", p, {}, l); }
    void CreateIAPPurchase(JsonMap p, RemoteListener l) override { add("CreateIAPPurchase", p, {}, l); }
    void FinishIAPPurchase(JsonMap p, RemoteListener l) override { add("FinishIAPPurchase", p, {}, l); }
    void FailIAPPurchase(JsonMap p, RemoteListener l) override { add("FailIAPPurchase", p, {}, l); }
    void CreateVirtualTransaction(JsonMap p, RemoteListener l) override { add("CreateVirtualTransaction", p, {}, l); }
    void CreateVirtualTransactions(JsonList p, RemoteListener l) override
    {
        add("CreateVirtualTransactions", {}, p, l);
    }
    void RevertTransactions(JsonMap p, RemoteListener l) override { add("RevertTransactions", p, {}, l); }
    void PrepareIncentive(JsonMap p, RemoteListener l) override { add("PrepareIncentive", p, {}, l); }
    void ApplyIncentive(JsonMap p, RemoteListener l) override { add("ApplyIncentive", p, {}, l); }
    void FetchAllCustomAttributes(JsonMap p, RemoteListener l) override { add("FetchAllCustomAttributes", p, {}, l); }
    void StoreCustomAttributes(JsonMap p, RemoteListener l) override { add("StoreCustomAttributes", p, {}, l); }
    void StoreCounters(JsonMap p, RemoteListener l) override { add("StoreCounters", p, {}, l); }
    void LogCount(JsonMap p) override
    {
        if (!stopped)
            counts.push_back(p);
    }
    void RecordEvents(JsonList p, RemoteListener l) override { add("RecordEvents", {}, p, l); }

private:
    void add(const std::string& operation, JsonMap parameters, JsonList list, RemoteListener listener)
    {
        if (!stopped)
            calls.push_back({operation, parameters, list, listener});
    }
};

/// Puts the gateway transport back when a test ends.
struct RemoteServiceReset {
    ~RemoteServiceReset() { RemoteServiceFactory::SetInstance(nullptr); }
};

} // namespace economy
