/*
 * Adapts the track service interface of the analytics facade to an ITrackService. The wrapper
 * shares ownership of that service and of a service client, and every report carries an action for
 * its success. Callback packages such an action as the completion of a Task<Result<>>, and
 * ConvertToQdk translates the facade's taxonomy into the SDK's own type.
 */
#pragma once

#include "sdk/analytics/facades/ExternalFacades.h"
#include "sdk/services/IServiceClient.h"
#include "sdk/tasks/Task.h"
#include "sdk/tracking/ITrackService.h"
#include "sdk/util/Result.h"

namespace sdk::facades::Implementations {

/// Turns each report of the analytics service into one track call.
class QdkTrackServiceWrapper : public TrackServiceBase {
public:
    // Both pointers are stored as given, without a null check.
    QdkTrackServiceWrapper(
        std::shared_ptr<IServiceClient> serviceClient, std::shared_ptr<ITrackService> qdkTrackService)
        : mQdkServiceClient(std::move(serviceClient))
        , mQdkTrackService(std::move(qdkTrackService))
    {
    }

    void LogCount(Text counter, int value, const Taxonomy& taxonomy, Text attribute, const Action& onSuccess) override;
    // The time comes before the attribute here, so this overload is chosen by its fourth argument.
    void LogCount(Text counter, int value, const Taxonomy& taxonomy, DateTime overrideFromTime, Text attribute,
        const Action& onSuccess) override;
    void LogLevel(Text level, const Action& onSuccess) override;
    void LogMessage(Text channel, Text status, std::optional<DateTime> clientDeviceTs, const Taxonomy& taxonomy,
        const Action& onSuccess) override;
    void LogMessageClick(Text channel, Text clickType, const Taxonomy& taxonomy, const Action& onSuccess) override;
    void LogMessageClickSendKey(Text sendKey, Text clickType, const Action& onSuccess) override;
    void LogInstall(Text channel, const Action& onSuccess) override;
    void LogLanguage(Text language, bool isChanged, const Taxonomy& taxonomy, const Action& onSuccess) override;
    void LogVisit(Text channel, bool isActive, const Action& onSuccess) override;
    void LogSession(DateTime startSession, DateTime endSession, DateTime activeTime, const Taxonomy& taxonomy,
        Text attribute1, const Action& onSuccess) override;
    void LogAssociate(Text attribute, Text value, const Taxonomy& taxonomy, const Action& onSuccess) override;
    // Four amounts are plain doubles and three of them are adjacent, so swapped arguments still
    // compile. The first amount precedes its currency, whereas LogPayment puts each currency
    // before its amount.
    void LogEconomy(double amount1, Text currency1, Text currencyFlow, double totalAmount, double amount2,
        double amount3, const Taxonomy& taxonomy, const Action& onSuccess) override;
    void LogPayment(Text transactionId, Text currency1, double amount1, Text currency2, double amount2,
        const Action& onSuccess) override;

    /// The completion of one track call: runs the caller's action once when the call succeeded.
    class Callback {
    public:
        using Completion = std::function<void(const Task<Result<>>&)>;

        /// Calls without an action share one adapter.
        static Completion GetAction(const Action& onSuccess);
        static const std::shared_ptr<Callback> NullCallback;

        explicit Callback(Action onSuccess)
            : mOnSuccess(std::move(onSuccess))
        {
        }

        // Const, because one adapter can serve many calls and so must not keep state about any of
        // them.
        void OnCallback(const Task<Result<>>& task) const;

    private:
        Action mOnSuccess;
    };

    // The return type is qualified because the unqualified name means the facade's taxonomy in
    // this class.
    static sdk::Taxonomy ConvertToQdk(const Taxonomy& taxonomy);

private:
    std::vector<Qid> recipients() const;

    std::shared_ptr<IServiceClient> mQdkServiceClient;
    std::shared_ptr<ITrackService> mQdkTrackService;
};

} // namespace sdk::facades::Implementations
