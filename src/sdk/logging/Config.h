#pragma once

#include "sdk/logging/LogConfig.h"
#include "sdk/util/Signal.h"

#include <mutex>

namespace sdk::logging {

class Config;

enum class QLoggerLoadError { None = 1, Unknown = -1, NotFound = -2, InvalidFormat = -3 };

struct LoadConfigResult {
    bool IsSuccessful = false;
    QLoggerLoadError Error = QLoggerLoadError::Unknown;
    std::shared_ptr<logging::Config> Config;
};

/// An ordered list of rules that says which appenders hear which loggers; later rules override earlier ones. Its
/// static side holds the appender table and the current configuration. Any thread may use it.
class Config {
public:
    using Rule = std::shared_ptr<const LogConfig>;
    static constexpr int MaxAppenders = 31;

    explicit Config(std::vector<Rule> logConfigs);

    /// Throws where LogConfig::parse does.
    explicit Config(const std::vector<std::string>& configLines);

    /// These never throw, and do not make the result current.
    static LoadConfigResult Load(const std::vector<std::string>& configLines);
    static LoadConfigResult LoadFromFile(const std::string& filename);

    std::vector<Rule> LogConfigs() const;
    bool AddLogConfig(const Rule& logConfig);
    bool RemoveLogConfig(const Rule& logConfig);
    uint32_t GetAppenders(const std::string& name, LogLevel level) const;

    /// Without one, the first read registers the console appender and sends Info and above to it.
    static std::shared_ptr<Config> Current();
    static void SetCurrent(std::shared_ptr<Config> config);

    static std::optional<std::string> PlayerId();
    static void SetPlayerId(std::optional<std::string> newPlayerId);

    /// Keys ignore case. A known key keeps its index and gets the new appender.
    static bool RegisterAppender(const std::string& key, std::shared_ptr<IAppender> appender);
    static std::shared_ptr<IAppender> GetAppender(int index);
    static void ClearAppenders();

    static Signal<>& OnConfigChanged();
    static void RaiseConfigChanged() { OnConfigChanged().raise(); }

    /// Guards all of the above.
    static std::recursive_mutex& lockObj();

private:
    std::vector<Rule> logConfigs;
};

} // namespace sdk::logging
