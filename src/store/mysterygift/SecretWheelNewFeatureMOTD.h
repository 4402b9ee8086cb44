/*
 * Declares the notice with its texture path, tracking names and the two references that describe
 * binds by field name.
 */
#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
}

namespace casino {

class LobbyOptionButtonMysteryGift;

/// Introduces the secret wheel, with the tile of the machine that has it.
class SecretWheelNewFeatureMOTD : public DialogBase {
public:
    static void describe(Description<SecretWheelNewFeatureMOTD>& type);

    static constexpr const char* DIALOG_KEY = "big_slice_new_feature_motd";
    static constexpr const char* KINGDOM = "secret_wheel_motd";
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/secret_wheel/SecretWheelNewFeatureBG.png";

    static void showDialog(const std::string& motdKey);

    void init() override;
    // Does nothing on closing: the click is counted in the button handlers, before they ask Dialog
    // to close.
    void close() override {}
    void okClicked();
    void closeClicked();

    // Filled in by a coroutine that init starts without waiting for it.
    Ref<LobbyOptionButtonMysteryGift> cabinet;
    Ref<Renderer> backgroundRenderer;

private:
    void count(const std::string& family, const std::string& genus) const;
};

} // namespace casino
