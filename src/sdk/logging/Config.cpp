/*
 * Holds lists of logging rules and a process-wide table of appenders, and turns them into a bit
 * mask for a logger's name and level. Bit n of the mask from GetAppenders stands for the appender
 * that GetAppender(n) returns. One mutex guards the table, the current configuration, the player
 * id and the rules of every Config. Changing the rules, the player id or the current configuration
 * raises the change signal, so that listeners can ask for their masks again.
 */
#include "sdk/logging/Config.h"

#include "platform/base/Files.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Strings.h"
#include "sdk/logging/ConsoleAppender.h"
#include "sdk/util/Exception.h"
#include "sdk/util/Teardown.h"

#include <algorithm>

namespace sdk::logging {

namespace {

struct Shared {
    // Recursive because Current() calls RegisterAppender with the lock held, and because
    // RegisterAppender raises the signal under the lock, where a listener may call back into
    // Config on the same thread.
    std::recursive_mutex lockObj;
    Signal<> configChanged;
    std::shared_ptr<Config> currentConfig;
    std::optional<std::string> playerId;

    /// An appender's position is its bit in the loggers' masks.
    platform::OrderedMap<std::string, std::shared_ptr<IAppender>> allAppenders;
};

Shared& shared()
{
    // Never destroyed, so that destructors may still log while the process exits.
    [[clang::no_destroy]] static Shared state;
    return state;
}

// The shared state is never destroyed, so its contents are released here instead.
const Teardown teardown(Teardown::Stage::Globals, [] {
    Config::ClearAppenders();
    Config::SetPlayerId(std::nullopt);
    Config::SetCurrent(nullptr);
});

} // namespace

Config::Config(std::vector<Rule> logConfigs)
    : logConfigs(std::move(logConfigs))
{
}

Config::Config(const std::vector<std::string>& configLines)
{
    for (const std::string& line : configLines) {
        // A line that parse answers with null, being empty or short of fields, is skipped. One
        // that makes parse throw ends the whole construction, which Load reports as InvalidFormat.
        if (Rule rule = LogConfig::parse(line))
            logConfigs.push_back(std::move(rule));
    }
}

LoadConfigResult Config::Load(const std::vector<std::string>& configLines)
{
    try {
        return {true, QLoggerLoadError::None, std::make_shared<Config>(configLines)};
    } catch (const std::exception&) {
        return {.Error = QLoggerLoadError::InvalidFormat};
    }
}

LoadConfigResult Config::LoadFromFile(const std::string& filename)
{
    if (!platform::Files::exists(filename))
        return {.Error = QLoggerLoadError::NotFound};
    const std::optional<std::string> text = platform::Files::read(filename);
    if (!text)
        return {.Error = QLoggerLoadError::Unknown};
    // Splitting at either character keeps a carriage return out of a line's last field, and an
    // empty piece between the two would be skipped by the constructor.
    return Load(platform::splitAny(*text, "\r\n"));
}

std::vector<Config::Rule> Config::LogConfigs() const
{
    // The copy lets the caller walk the rules without holding the lock.
    const std::lock_guard lock(lockObj());
    return logConfigs;
}

bool Config::AddLogConfig(const Rule& logConfig)
{
    {
        const std::lock_guard lock(lockObj());
        // Rules compare by pointer, so only the same object counts as a duplicate; a separate rule
        // with equal contents is added.
        if (std::ranges::count(logConfigs, logConfig) > 0)
            return false;
        logConfigs.push_back(logConfig);
    }
    // Raised after the inner scope has released its lock, so a listener does not run under the
    // lock taken here. The other setters do the same.
    RaiseConfigChanged();
    return true;
}

bool Config::RemoveLogConfig(const Rule& logConfig)
{
    {
        const std::lock_guard lock(lockObj());
        // This also compares pointers, so the caller must pass the rule object it added or one
        // taken from LogConfigs().
        if (std::erase(logConfigs, logConfig) == 0)
            return false;
    }
    RaiseConfigChanged();
    return true;
}

uint32_t Config::GetAppenders(const std::string& name, LogLevel level) const
{
    const std::lock_guard lock(lockObj());
    uint32_t mask = 0;
    // The order of the rules decides. With console at bit 1 and file at bit 2, a rule enabling
    // both gives 3, and a later one disabling file leaves 1. A rule that does not apply changes
    // nothing.
    for (const Rule& rule : logConfigs) {
        if (!rule->appliesTo(name, level, shared().playerId))
            continue;
        for (uint32_t bit = 1; const auto& [key, appender] : shared().allAppenders) {
            // The table's keys are in lower case, so a rule built without parse must name its
            // appenders that way too.
            if (rule->Appenders.contains(key))
                mask = rule->Enable ? mask | bit : mask & ~bit;
            // MaxAppenders keeps the highest bit at 1 << 30, within the mask.
            bit <<= 1;
        }
    }
    return mask;
}

std::shared_ptr<Config> Config::Current()
{
    const std::lock_guard lock(lockObj());
    if (!shared().currentConfig) {
        const Rule toConsole =
            std::make_shared<LogConfig>(true, LogLevel::Info, ".*", std::set<std::string>{"console"});
        // Set before the appender is registered, because that raises the signal, and a listener
        // calling Current() must find a configuration instead of starting this again.
        shared().currentConfig = std::make_shared<Config>(std::vector{toConsole});
        RegisterAppender("console", std::make_shared<ConsoleAppender>());
    }
    return shared().currentConfig;
}

void Config::SetCurrent(std::shared_ptr<Config> config)
{
    {
        const std::lock_guard lock(lockObj());
        shared().currentConfig = std::move(config);
    }
    RaiseConfigChanged();
}

std::optional<std::string> Config::PlayerId()
{
    const std::lock_guard lock(lockObj());
    return shared().playerId;
}

void Config::SetPlayerId(std::optional<std::string> newPlayerId)
{
    {
        const std::lock_guard lock(lockObj());
        shared().playerId = std::move(newPlayerId);
    }
    RaiseConfigChanged();
}

bool Config::RegisterAppender(const std::string& key, std::shared_ptr<IAppender> appender)
{
    if (key.empty())
        throw ArgumentException("RegisterAppender: key was null.");
    if (!appender)
        throw ArgumentException("RegisterAppender: appender was null.");

    const std::lock_guard lock(lockObj());
    auto& appenders = shared().allAppenders;
    const std::string lowerKey = platform::toLower(key);
    if (appenders.count() >= MaxAppenders)
        throw Exception("Attempting to register too many appenders.  " + lowerKey);

    const bool isNew = !appenders.contains(lowerKey);
    appenders.set(lowerKey, std::move(appender));
    // A known key keeps its bit, so masks computed earlier still hold and no signal is needed.
    if (isNew)
        RaiseConfigChanged();
    return true;
}

std::shared_ptr<IAppender> Config::GetAppender(int index)
{
    if (index < 0 || index >= MaxAppenders)
        throw ArgumentException("GetAppender: index was invalid: " + std::to_string(index));

    const std::lock_guard lock(lockObj());
    // An index within the limit can still lie past the end, for example one from a mask older than
    // a ClearAppenders call.
    if (index >= shared().allAppenders.count())
        throw ArgumentException("GetAppender: index does not point to a valid appender: " + std::to_string(index));
    return shared().allAppenders.entryAt(index).second;
}

void Config::ClearAppenders()
{
    const std::lock_guard lock(lockObj());
    shared().allAppenders.clear();
}

Signal<>& Config::OnConfigChanged()
{
    return shared().configChanged;
}

std::recursive_mutex& Config::lockObj()
{
    return shared().lockObj;
}

} // namespace sdk::logging
