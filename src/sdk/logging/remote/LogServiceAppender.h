#pragma once

#include "sdk/json/JsonValue.h"
#include "sdk/logging/LogMessage.h"

#include <vector>

namespace sdk {
class IThreadDispatcher;
class LogSampler;
} // namespace sdk

namespace sdk::remotelog {

class ILogService;

/// Turns log messages into flat entries for a log service. It builds them on the thread that logs, and hands them
/// over on the service's own.
class LogServiceAppender : public IAppender {
public:
    /// May add, change or remove keys of an entry before it is sent.
    class IEntryModifier {
    public:
        virtual ~IEntryModifier() = default;
        virtual void Modify(StringMap& entry) = 0;
    };
    using Modifiers = std::vector<std::shared_ptr<IEntryModifier>>;

    /// Without a sampler every message is kept.
    LogServiceAppender(std::shared_ptr<LogSampler> logSampler, std::shared_ptr<ILogService> logService,
        std::shared_ptr<IThreadDispatcher> serviceThread, Modifiers entryModifiers = {});

    /// Call it before the appender is registered.
    void AddEntryModifier(std::shared_ptr<IEntryModifier> modifier) { modifiers.push_back(std::move(modifier)); }

    void WriteMessage(
        LogLevel level, const std::string& name, const std::string& message, const ExceptionPtr& exception) override;
    void Send(const LogMessage& logMessage);

private:
    std::shared_ptr<LogSampler> logSampler;
    std::shared_ptr<ILogService> logService;
    std::shared_ptr<IThreadDispatcher> serviceThread;
    Modifiers modifiers;
};

} // namespace sdk::remotelog
