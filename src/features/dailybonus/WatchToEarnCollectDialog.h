/*
 * Declares the dialog that follows a watched video. Callers enter through the static showDialog,
 * and the overridden init and update then drive the instance.
 */
#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
}

namespace casino {

/// Confirms the credits that a watched video brought, and may offer another video.
class WatchToEarnCollectDialog : public DialogBase {
public:
    static constexpr const char* ART = "misc_dialogs/watch_to_earn/W2E_Coins.png";

    static void describe(Description<WatchToEarnCollectDialog>& type);
    static void showDialog(int64_t amount);

    void init() override;
    void close() override {}
    void watchToEarnClicked();
    void acceptClicked();
    void closeClicked();

    Ref<RichText> coinAmountLabel;
    std::string collectKey;
    Ref<SceneObject> collectButton;
    Ref<SceneObject> watchToEarnButton;
    Ref<RichText> watchToEarnLabel;
    // Either "more_ads" or "no_ads", chosen in init by whether another video is offered; empty
    // until then.
    std::string statFamily;

protected:
    void update() override;
};

} // namespace casino
