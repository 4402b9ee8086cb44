#pragma once

#include "platform/gui/GuiView.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "sdk/logging/CustomLogLine.h"

namespace CustomLog {

/// A named, coloured log channel.
struct Tag {
    std::string tag;
    platform::Color color;
};

/// The on-screen developer log. It records and draws only in debug mode or with FORCE_LOG. Main thread only.
class Log : public casino::RuxoCoroutineBehaviour, public platform::GuiView {
public:
    static constexpr int MAX_LINES = 100;
    static inline bool FORCE_LOG = false;

    static platform::Held<Log> instance();

    static void log(
        const std::string& text, platform::Color color = platform::Color::white(), const std::string& tag = {});
    static void log(const std::string& text, const Tag& tag) { log(text, tag.color, tag.tag); }

    /// Whether the panel is open. While it is, it takes the touches meant for the game.
    static bool isActive();
    static void setIsActive(bool active);

    static void emailLog();
    static void refreshTags();
    void scrollToBottom();

private:
    void onCreate() override;
    void update() override;
    void onGui() override;

    void drawHeader() const;
    void drawTags() const;
    void drawLines();

    platform::Rect windowPos;
    platform::Vec2 scrollPos;
    bool isHiRes = false;
};

} // namespace CustomLog
