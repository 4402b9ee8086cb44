#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// Announces the secret wheel storm, the while in which the big slice comes more often, and counts it down to its
/// end.
class SecretWheelStormMOTD : public DialogBase {
public:
    static void describe(Description<SecretWheelStormMOTD>& type);

    static constexpr const char* DIALOG_KEY = "big_slice_increase_chance_motd";
    static constexpr const char* KINGDOM = "secret_wheel_storm_motd";
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/secret_wheel/SecretWheelStormBackground.png";
    static constexpr const char* LOGO_PATH = "misc_dialogs/secret_wheel/LogoWheel.png";
    static constexpr const char* LOGO_BANNER_PATH = "misc_dialogs/secret_wheel/LogoPanel.png";

    static void showDialog(const std::string& motdKey);

    void init() override;
    void close() override {}
    void okClicked();
    void closeClicked();
    void updateTimer();

    Ref<Renderer> backgroundRenderer;
    Ref<Renderer> logoRenderer;
    Ref<Renderer> logoBannerRenderer;
    Ref<RichText> timeLabel;
    bool shouldCloseOnExpiration = false;

protected:
    void update() override;

private:
    void count(const std::string& family, const std::string& genus) const;
};

} // namespace casino
