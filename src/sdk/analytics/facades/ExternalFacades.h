#pragma once

#include "sdk/util/Action.h"
#include "sdk/util/ClientId.h"
#include "sdk/util/TimeUtil.h"
#include <optional>
#include <string>

namespace sdk::facades {

/// The five levels of a facade report. Callers name the levels they set:
/// `Taxonomy(Taxonomy::UseNamedParameters, "started", "cold_start")`, or set the fields.
struct Taxonomy {
    enum ParamEnforcer { UseNamedParameters = 0 };

    using Level = std::optional<std::string>;

    explicit Taxonomy(ParamEnforcer = UseNamedParameters, Level kingdom = {}, Level phylum = {}, Level clazz = {},
        Level family = {}, Level genus = {})
        : Kingdom(std::move(kingdom))
        , Phylum(std::move(phylum))
        , Class(std::move(clazz))
        , Family(std::move(family))
        , Genus(std::move(genus))
    {
    }

    bool operator==(const Taxonomy&) const = default;

    Level Kingdom;
    Level Phylum;
    Level Class;
    Level Family;
    Level Genus;
};

/// What every log entry of the analytics service holds.
struct LogBuilderBase {
    std::optional<std::string> Category;
    std::optional<std::string> GamePhase;
    std::optional<std::string> AppVersion;
    double MemoryUsageMB = 0;
    std::optional<std::string> SessionId;
    std::optional<std::string> DeviceModel;
    std::optional<sdk::ClientId> ClientId;
    std::optional<double> DeviceMemoryMB;
    std::optional<std::string> CarrierName;
};

struct LogPerformanceBuilder : LogBuilderBase {
    double FrameTime = 0;
    int NumberOfSamples = 0;
};

struct LogLoadTimeBuilder : LogBuilderBase {
    double LoadTime = 0;
};

struct LogCrashBuilder : LogBuilderBase {
    std::optional<std::string> CrashInfo;
    double SessionDuration = 0;
};

/// Where the analytics service's log entries go.
class LogServiceBase {
public:
    virtual ~LogServiceBase() = default;
    virtual void LogPerformance(const LogPerformanceBuilder& builder) = 0;
    virtual void LogLoadTime(const LogLoadTimeBuilder& builder) = 0;
    virtual void LogCrash(const LogCrashBuilder& builder) = 0;

    /// The entries between these two go out as one call.
    virtual void StartBatch() = 0;
    virtual void EndBatch() = 0;
};

/// Where the analytics service's events go. `onSuccess` may be empty, and failures are dropped.
class TrackServiceBase {
public:
    using Text = const std::optional<std::string>&;

    virtual ~TrackServiceBase() = default;
    virtual void LogCount(
        Text counter, int value, const Taxonomy& taxonomy, Text attribute, const Action& onSuccess) = 0;
    virtual void LogCount(Text counter, int value, const Taxonomy& taxonomy, DateTime overrideFromTime, Text attribute,
        const Action& onSuccess) = 0;
    virtual void LogLevel(Text level, const Action& onSuccess) = 0;
    virtual void LogMessage(Text channel, Text status, std::optional<DateTime> clientDeviceTs, const Taxonomy& taxonomy,
        const Action& onSuccess) = 0;
    virtual void LogMessageClick(Text channel, Text clickType, const Taxonomy& taxonomy, const Action& onSuccess) = 0;
    virtual void LogMessageClickSendKey(Text sendKey, Text clickType, const Action& onSuccess) = 0;
    virtual void LogInstall(Text channel, const Action& onSuccess) = 0;
    virtual void LogLanguage(Text language, bool isChanged, const Taxonomy& taxonomy, const Action& onSuccess) = 0;
    virtual void LogVisit(Text channel, bool isActive, const Action& onSuccess) = 0;
    virtual void LogSession(DateTime startSession, DateTime endSession, DateTime activeTime, const Taxonomy& taxonomy,
        Text attribute1, const Action& onSuccess) = 0;
    virtual void LogAssociate(Text attribute, Text value, const Taxonomy& taxonomy, const Action& onSuccess) = 0;
    virtual void LogEconomy(double amount1, Text currency1, Text currencyFlow, double totalAmount, double amount2,
        double amount3, const Taxonomy& taxonomy, const Action& onSuccess) = 0;
    virtual void LogPayment(Text transactionId, Text currency1, double amount1, Text currency2, double amount2,
        const Action& onSuccess) = 0;
};

} // namespace sdk::facades

namespace sdk::analytics {
/// Declared for a track facade of another kind; nothing derives from it.
class TrackSoxServiceBase {};
} // namespace sdk::analytics
