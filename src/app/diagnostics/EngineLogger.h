#pragma once

#include "core/Prelude.h"
#include "platform/base/Format.h"
#include <typeinfo>

namespace casino {

/// The smallest logger that a library can be given: it writes to the engine's log, whatever the category.
class EngineLogger {
public:
    static EngineLogger& Instance()
    {
        static EngineLogger instance;
        return instance;
    }
    static EngineLogger& ForType(const std::type_info&) { return Instance(); }
    template <typename T>
    static EngineLogger& ForType()
    {
        return Instance();
    }

    bool IsDebugEnabled() const { return false; }

    void Debug(std::string_view, const auto&...) const {}
    void Info(std::string_view message, const auto&... args) const { logInfo(formatText(message, args...)); }
    void Warning(std::string_view message, const auto&... args) const { logWarning(formatText(message, args...)); }
    void Error(std::string_view message, const auto&... args) const { logError(formatText(message, args...)); }
    void Error(const std::exception&, std::string_view message, const auto&... args) const { Error(message, args...); }
};

} // namespace casino
