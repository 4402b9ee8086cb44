#pragma once

#include "core/Prelude.h"
#include "services/startup/IDependencyInitializer.h"

namespace sdk {
enum class ClientId;
}

namespace casino {

/// The game's telemetry facade: counters, visits, messages and load times. Reports are fire-and-forget.
class StatsManager : public Counted, public IDependencyInitializer {
public:
    using Text = const std::string&;

    static constexpr const char* KEY_FIRST_USE_OF_SN = "firstUseOfSN:";

    /// Never null, and kept across game resets.
    static Shared<StatsManager> Instance();

    /// Subject to the sampling rate that the live data sets for the counter.
    void LogCount(Text counterName, Text kingdom, Text phylum = {}, Text klass = {}, Text family = {}, Text genus = {},
        int64_t val = 1);
    void LogEconomy(Text currencyName, int amount, Text kingdom, Text phylum = {}, Text klass = {}, Text family = {},
        Text genus = {});
    void LogMessage(Text channel, Text status, int64_t toQid, Text kingdom = {}, Text phylum = {}, Text klass = {},
        Text family = {}, Text genus = {});
    void LogMessage(Text channel, Text status, const List<int64_t>& toQids, Text kingdom = {}, Text phylum = {},
        Text klass = {}, Text family = {}, Text genus = {});
    void LogMessageClick(Text sendkey = {}, Text overrideChannel = {}, Text overrideKingdom = {},
        Text overridePhylum = {}, Text overrideClass = {}, Text overrideFamily = {}, Text overrideGenus = {},
        Text overrideKey1 = {}, Text overrideKey2 = {}, Text overrideKey3 = {}, Text overrideKey4 = {},
        Text overrideKey5 = {}, Text clickType1 = {}, Text clickType2 = {}, Text clickType3 = {});
    void LogMileStone(Text milestone, int val);
    void LogVisit(Text sourceChannel = {}, std::optional<int> fromSnId = {}, std::optional<int64_t> fromQid = {},
        std::optional<bool> isActive = {}, Text kingdom = {}, Text phylum = {}, Text klass = {}, Text family = {},
        Text genus = {});
    void LogVisitComplete();
    void LogVisitLoading();
    void LogAssociate(Text key, Text val1, Text kingdom = {}, Text phylum = {}, Text klass = {}, Text family = {},
        Text genus = {}, std::optional<int64_t> val2 = {}, std::optional<int64_t> val3 = {}, Text val4 = {});
    void LogInstall();

    /// Counts each step once a process.
    void LogStartUpStep(Text step);
    void LogLoadTimeStart(Text key);
    void LogLoadTimeEnd(Text key);
    void LogLoadTimeExplicit(Text key, float time);
    /// Sends the load times collected so far, once.
    void FlushLoadTimeLog();

    /// Pushes the queued reports out, on pause and on resume alike.
    void pauseHandler(bool pause);
    static void CheckCrashReporter();
    static void SendCrashReport();

    static sdk::ClientId ClientID();
    /// The device's model as an identifier.
    static std::string DeviceModel();
    static std::string getGameTheme();
    /// The name, or else the current state's, in lower case with "_" for blanks.
    static std::string getGameName(Text name = {});
    /// Whole seconds since start-up, or else since the previous such call.
    static int getTime(bool total = true);

    List<std::string> GetDependencies() const override;
    void Initialize(InitializationManager& mgr) override;
    std::string description() const override;
};

} // namespace casino
