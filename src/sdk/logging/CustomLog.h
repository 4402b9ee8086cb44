#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"
#include "platform/math/Color.h"

namespace CustomLog {

/// The on-screen developer log.
class Log : public casino::RuxoCoroutineBehaviour {
public:
    // TODO(developer log): keep the lines and draw the panel.
    static platform::Held<Log> instance() { return nullptr; }
    static void log(
        const std::string& text, platform::Color color = platform::Color::white(), const std::string& tag = {})
    {
    }
    static inline bool FORCE_LOG = false;
};

} // namespace CustomLog
