#pragma once

#include "devtools/DevGUIMenu.h"
#include "sdk/logging/CustomLog.h"

namespace casino {

/// The developer panel's page of tools: time scale, collider outlines, server resets, "seen" marks, logs and crashes.
///
/// Its switches are read elsewhere whether the panel is open or not: the crash reporter's log handler copies the kinds
/// of engine messages that they name into the on-screen log (the log switches are the on-screen log's own
/// CustomLog::Copies), and the reel game leaves the race map alone while disablePTRAutoSurfacing is on.
class DevGUIMenuTools : public DevGUIMenu {
public:
    std::string dumpActiveTypes() const;
    [[noreturn]] void forceCrashOnPurpose() const;

    /// The switches and the dump outlast a game reset.
    static void resetStaticClassData() {}

    static inline std::string dumpCache;
    static inline bool& customLogLogs = CustomLog::Copies::logs;
    static inline bool& customLogWarnings = CustomLog::Copies::warnings;
    static inline bool& customLogErrors = CustomLog::Copies::errors;
    static inline bool& customLogEditor = CustomLog::Copies::editor;
    static inline bool disablePTRAutoSurfacing = false;

protected:
    void drawGuts() override;

private:
    void drawTimeAndColliders();
    void drawResets();
    void drawDiagnostics();
    void drawLogSwitches();
    void drawFailures();
    void drawDevice();
    void drawServerLogs();
};

} // namespace casino
