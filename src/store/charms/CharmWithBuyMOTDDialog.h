#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class GameTimerRange;

/// Tells that a purchase brings free charms while the window runs, and counts the window down.
class CharmWithBuyMOTDDialog : public DialogBase {
public:
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/Charm_With_Buy_BG.png";
    static constexpr int TEST_WINDOW_SECONDS = 3600;

    static void describe(Description<CharmWithBuyMOTDDialog>& type);

    /// The test mode, from the developer panel, counts down an hour when no window runs; only in a debug build.
    static void showDialog(const std::string& motdKey, bool isTestMode);

    void init() override;
    void close() override {}

    void buyNowClicked();
    void closeClicked();

    Ref<Renderer> backgroundRenderer;
    Ref<RichText> timerLabel;
    Shared<GameTimerRange> timeRange;
    bool isClosing = false;

protected:
    void update() override;

private:
    void closeOnce();
};

} // namespace casino
