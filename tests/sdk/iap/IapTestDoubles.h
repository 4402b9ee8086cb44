/*
 * Recording and scripted versions of the interfaces that the purchase library depends on: the
 * remote log, the service client, the payments back end and the purchaser's outcome events. A test
 * sets public fields such as reply, verdict or fault beforehand, runs the library, and then reads
 * what was recorded. Calls that have an answer return finished tasks, so they add no waiting of
 * their own. Nothing is cleared automatically, so a test that reuses an object sees its earlier
 * records too.
 */
#pragma once

#include "sdk/iap/InAppPurchaseService.h"
#include "sdk/iap/InAppPurchaser.h"
#include "sdk/iap/Transaction.h"
#include "sdk/logging/remote/ILogService.h"
#include "sdk/services/IServiceClient.h"
#include "sdk/util/Exception.h"

#include <string>
#include <vector>

namespace iap {

/// Keeps what the library sends to the remote log.
class RecordingLogService : public sdk::remotelog::ILogService {
public:
    struct Sent {
        std::string level;
        sdk::StringMap entry;
    };

    void Dispose() override {}
    sdk::Task<sdk::Result<>> Log(const std::string& level, const sdk::StringMap& entry) override
    {
        sent.push_back({level, entry});
        return sdk::Tasks::FromResult(sdk::Result<>::Success());
    }
    // Accepts the whole batch without keeping it. Only entries logged one at a time show up in
    // sent and messages.
    sdk::Task<sdk::remotelog::LogBatchResult> Log(const std::vector<sdk::remotelog::LogEntry>& entries) override
    {
        return sdk::remotelog::LogBatchResult::accepted(entries.size());
    }
    sdk::Task<sdk::Result<>> LogPerformance(const sdk::remotelog::MetricPtr&) override
    {
        // Metrics are reported as accepted and then dropped.
        return sdk::Tasks::FromResult(sdk::Result<>::Success());
    }
    sdk::Task<sdk::remotelog::LogBatchResult> LogPerformance(
        const std::vector<sdk::remotelog::MetricPtr>& metrics) override
    {
        return sdk::remotelog::LogBatchResult::accepted(metrics.size());
    }

    /// The "message" of each entry, or its "code" when it has none.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> found;
        // Entries are kept in the order they were sent, so a test can compare the whole sequence.
        for (const Sent& one : sent)
            found.push_back(one.entry.valueOr("message", one.entry.valueOr("code")));
        return found;
    }

    std::vector<Sent> sent;
};

/// A service client that notes each call and answers it with `reply`.
class RecordingServiceClient : public sdk::IServiceClient {
public:
    struct Call {
        std::string uri;
        sdk::WebMethod method;
        sdk::JsonObject parameters;
    };

    // Independent of the session pointer: a test can sign the client out while a session object
    // still exists.
    bool HasUserAuth() const override { return signedIn; }
    sdk::SessionPtr Session() const override { return session; }
    sdk::Task<sdk::JsonReply> RequestJson(const std::string& uri, sdk::WebMethod method,
        const sdk::RequestParams& requestParams, const sdk::SessionPtr& = nullptr) override
    {
        // This is the only request method that records. Missing parameters are stored as an empty
        // object, so a test can read the keys without checking for their presence first.
        calls.push_back({uri, method, requestParams.value_or(sdk::JsonObject())});
        // Every call gets the same reply until the test changes it.
        return sdk::Tasks::FromResult(sdk::JsonReply(reply, nullptr, nullptr));
    }
    sdk::Task<sdk::JsonReply> RequestJsonWithString(const std::string&, sdk::WebMethod, const std::string&) override
    {
        // Returns a default-constructed task and records nothing, as do the two string requests
        // below. Code under test that starts to use one of them needs a real answer here.
        return {};
    }
    sdk::Task<sdk::TextReply> RequestString(
        const std::string&, sdk::WebMethod, const sdk::RequestParams&, const sdk::SessionPtr& = nullptr) override
    {
        return {};
    }
    sdk::Task<sdk::TextReply> RequestString(const std::string&, sdk::WebMethod, const std::string&) override
    {
        return {};
    }
    sdk::Task<> WaitForReady() const override { return sdk::Tasks::CompletedTask(); }
    void SetInternalAuth(std::string) override {}
    void SetSession(sdk::SessionPtr newSession) override { session = std::move(newSession); }
    void SetAdditionnalHeaders(sdk::StringMap) override {}

    bool signedIn = true;
    sdk::SessionPtr session;
    sdk::JsonObject reply;
    std::vector<Call> calls;
};

/// A payments back end whose verdict on receipts a test sets.
class ScriptedPaymentsService : public InAppPurchaseServiceBase {
public:
    sdk::Task<InAppPurchaseServiceResult> Screen(const std::shared_ptr<const PurchasableItem>&) override { return {}; }
    sdk::Task<InAppPurchaseServiceResult> FetchProducts(const platform::List<std::string>&) override { return {}; }
    // Ends in one of two ways: with an exception when fault is set, otherwise with the verdict as
    // it stands, even when it is empty.
    sdk::Task<InAppPurchaseServiceResult> Validate(const std::shared_ptr<const Transaction>&) override
    {
        // Counted before the fault is looked at, so failed attempts are included and retries can
        // be counted.
        ++validations;
        if (fault)
            return sdk::Tasks::FromException<InAppPurchaseServiceResult>(sdk::Exception("the line is down"));
        return sdk::Tasks::FromResult(InAppPurchaseServiceResult(verdict));
    }
    sdk::Task<> Failed(const std::shared_ptr<const Transaction>&) override { return sdk::Tasks::CompletedTask(); }
    sdk::Task<InAppPurchaseServiceResult> FetchTransactionHistory(int, int) override { return {}; }
    std::string ServiceName() const override { return "iap"; }

    // Empty until a test sets it, so a result without a body is the default.
    std::optional<sdk::JsonObject> verdict;
    bool fault = false;
    int validations = 0;
};

/// A purchaser that notes the outcome events it hears.
class RecordingPurchaser : public InAppPurchaser {
public:
    // This and the other event overrides replace the base handlers without calling them, so an
    // event is only noted.
    void OnPurchaseCompletedEvent(const TransactionPtr& transaction) override { heard("completed", transaction); }
    void OnPurchaseFailedEvent(const TransactionPtr& transaction) override { heard("failed", transaction); }
    void OnPurchaseCancelledEvent(const TransactionPtr& transaction) override { heard("cancelled", transaction); }
    void OnPurchasePendingApprovalEvent(const TransactionPtr& transaction) override { heard("pending", transaction); }
    void OnPurchaseWarningEvent(const TransactionPtr& transaction, const std::string& message) override
    {
        heard("warning: " + message, transaction);
    }

    void heard(const std::string& event, const TransactionPtr& transaction)
    {
        // Gives lines such as "completed order-1" or "warning: text order-1". The transaction must
        // not be null, since its id is read here.
        events.push_back(event + " " + transaction->TransactionId);
    }

    std::vector<std::string> events;
};

} // namespace iap
