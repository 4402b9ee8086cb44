#pragma once

#include "devtools/DevGUIMenu.h"
#include "dialogs/Dialog.h"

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
    static Dialog::AnimPos drawPositionButtons(const std::string& title, Dialog::AnimPos current);
    static Dialog::AnimScale drawScaleButtons(const std::string& title, Dialog::AnimScale current);
    static Dialog::AnimEase drawEaseButtons(const std::string& title, Dialog::AnimEase current);
    static void drawHeader(const std::string& title);
    /// One button for each value below the enumeration's COUNT; the value in force is tinted.
    template <typename E>
    static E drawChoiceButtons(const std::string& title, E current);
};

} // namespace casino
