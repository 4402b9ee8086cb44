#include "sdk/analytics/StatsManager.h"

#include "app/startup/InitializationManager.h"
#include "sdk/util/ClientId.h"

namespace casino {

Shared<StatsManager> StatsManager::Instance()
{
    static const auto instance = makeShared<StatsManager>();
    return instance;
}

// TODO(stats): not built.
void StatsManager::LogCount(
    Text counterName, Text kingdom, Text phylum, Text klass, Text family, Text genus, int64_t val)
{
}

// TODO(stats): not built.
void StatsManager::LogEconomy(
    Text currencyName, int amount, Text kingdom, Text phylum, Text klass, Text family, Text genus)
{
}

// TODO(stats): not built.
void StatsManager::LogMessage(
    Text channel, Text status, int64_t toQid, Text kingdom, Text phylum, Text klass, Text family, Text genus)
{
}

// TODO(stats): not built.
void StatsManager::LogMessage(Text channel, Text status, const List<int64_t>& toQids, Text kingdom, Text phylum,
    Text klass, Text family, Text genus)
{
}

// TODO(stats): not built.
void StatsManager::LogMessageClick(Text sendkey, Text overrideChannel, Text overrideKingdom, Text overridePhylum,
    Text overrideClass, Text overrideFamily, Text overrideGenus, Text overrideKey1, Text overrideKey2,
    Text overrideKey3, Text overrideKey4, Text overrideKey5, Text clickType1, Text clickType2, Text clickType3)
{
}

// TODO(stats): not built.
void StatsManager::LogMileStone(Text milestone, int val) {}

// TODO(stats): not built.
void StatsManager::LogVisit(Text sourceChannel, std::optional<int> fromSnId, std::optional<int64_t> fromQid,
    std::optional<bool> isActive, Text kingdom, Text phylum, Text klass, Text family, Text genus)
{
}

// TODO(stats): not built.
void StatsManager::LogVisitComplete() {}

// TODO(stats): not built.
void StatsManager::LogVisitLoading() {}

// TODO(stats): not built.
void StatsManager::LogAssociate(Text key, Text val1, Text kingdom, Text phylum, Text klass, Text family, Text genus,
    std::optional<int64_t> val2, std::optional<int64_t> val3, Text val4)
{
}

// TODO(stats): not built.
void StatsManager::LogInstall() {}

// TODO(stats): not built.
void StatsManager::LogStartUpStep(Text step) {}

// TODO(stats): not built.
void StatsManager::LogLoadTimeStart(Text key) {}

// TODO(stats): not built.
void StatsManager::LogLoadTimeEnd(Text key) {}

// TODO(stats): not built.
void StatsManager::LogLoadTimeExplicit(Text key, float time) {}

// TODO(stats): not built.
void StatsManager::FlushLoadTimeLog() {}

// TODO(stats): not built.
void StatsManager::pauseHandler(bool pause) {}

// TODO(stats): not built.
void StatsManager::CheckCrashReporter() {}

// TODO(stats): not built.
void StatsManager::SendCrashReport() {}

// TODO(stats): not built.
sdk::ClientId StatsManager::ClientID()
{
    return sdk::ClientId::AndroidTablet;
}

// TODO(stats): not built.
std::string StatsManager::DeviceModel()
{
    return "unknown";
}

// TODO(stats): not built.
std::string StatsManager::getGameTheme()
{
    return {};
}

// TODO(stats): not built.
std::string StatsManager::getGameName(Text name)
{
    return {};
}

// TODO(stats): not built.
int StatsManager::getTime(bool total)
{
    return 0;
}

// TODO(stats): not built.
void StatsManager::Initialize(InitializationManager& mgr)
{
    mgr.InitializationComplete(this);
}

List<std::string> StatsManager::GetDependencies() const
{
    return {"AuthManager"};
}

std::string StatsManager::description() const
{
    return "StatsManager";
}

} // namespace casino
