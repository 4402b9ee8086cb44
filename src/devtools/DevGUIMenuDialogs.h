#pragma once

#include "devtools/DevGUIMenu.h"

#include "platform/math/Color.h"

#include <functional>

namespace casino {

/// The developer panel's page that opens nearly every dialog and message of the day with fixed test arguments, so
/// that a tester sees each without waiting for the server to ask for it.
class DevGUIMenuDialogs : public DevGUIMenu {
public:
    using showDialogDelegate = std::function<void()>;

    /// Runs a path-to-riches dialog's show action while that quest runs; otherwise only logs why not.
    static void showPTRDialog(const showDialogDelegate& showDlgFn);
    /// The key of the sapphire charm table whose charm may be shown, trying each key once; none when no charm may.
    static std::optional<std::string> validCharmKey();
    /// "Missed Purchase Multiplier"'s test data, with the wheel stopping on `winIndex`.
    static std::string missedMultiplierJSON(int winIndex);
    static void resetStaticClassData() {}

    static inline int testVIPLevel = 0;

protected:
    void drawGuts() override;

private:
    void drawSettingsAndUnlocks();
    void drawWelcomeAndVIP();
    void drawCharmsAndChallenges();
    void drawPurchases();
    void drawPromptsAndSweepstakes();
    void drawLinkedVIP();
    void drawPathToRiches();
    void drawLikelyToLapse();
};

/// The developer panel's page that edits how dialogs without an animation of their own open and close.
class DevGUIMenuDialogAnimations : public DevGUIMenu {
public:
    static constexpr Color selectedButtonColor{0.6f, 1, 0.6f, 1};

    static void resetStaticClassData() {}

protected:
    void drawGuts() override;

private:
    static void drawHeader(const std::string& title);
    template <typename E>
    static E drawChoiceButtons(const std::string& title, E current, int count);
};

} // namespace casino
