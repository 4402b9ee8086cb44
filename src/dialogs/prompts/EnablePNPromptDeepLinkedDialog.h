#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// Sends the player to the device's settings, and rewards them for coming back with notifications on.
class EnablePNPromptDeepLinkedDialog : public DialogBase {
public:
    static void describe(Description<EnablePNPromptDeepLinkedDialog>& type);

    static constexpr const char* DIALOG_TYPE = "incentivize_pn_deep_linked";
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/soft_prompt/deep_link_notif_prompt_bg.png";

    static void showDialog();

    /// For the app's return to the front while `awaitingPNState` is set.
    static void onEnableFromPrompt();
    void init() override;
    void onClickOpenSettings();
    void onClickClose();

    /// The player has gone to the device's settings from this dialog.
    static inline bool awaitingPNState = false;

private:
    void count(const std::string& family, const std::string& genus) const;

    Ref<Renderer> backgroundRenderer;
    Ref<RichText> incentivizedMessage;
    int incentiveValue = 0;
};

} // namespace casino
