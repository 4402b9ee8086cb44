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

/// Which kinds of message the on-screen log copies as well: the developer panel's switches, which the crash reporter's
/// log handler and editorLog() read whether the panel is open or not. They outlast a game reset.
struct Copies {
    static inline bool logs = false;
    static inline bool warnings = false;
    static inline bool errors = false;
    static inline bool editor = false;
};

/// Writes the items, joined by spaces, to the on-screen log, when it copies the requests in debug mode.
void editorLog(const casino::List<std::string>& textItems);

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
    /// Sends a report from the device with that subject and body. The developer panel defines this
    /// (devtools/DevGUIMenu.cpp), so a program without it does not link.
    static void sendReport(const std::string& subject, const std::string& body);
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
