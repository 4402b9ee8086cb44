#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
}

namespace casino {

/// Tells the player how a video went: sorry when none can be watched now, thanks while its credits are on their way.
class WatchToEarnNotifyDialog : public DialogBase {
public:
    static constexpr const char* ART = "misc_dialogs/watch_to_earn/W2E_Coins.png";

    static void describe(Description<WatchToEarnNotifyDialog>& type);
    static void showSorry();
    static void showThanks();

    void init() override;
    void close() override {}
    void closeClicked();

    Ref<Renderer> backgroundRenderer;
    std::string statFamily;
    std::string audioToPlay;

protected:
    void update() override;
};

} // namespace casino
