#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class LobbyOption;
class LobbyOptionButtonGeneric1X2;

/// Presents the machine that may be played for a while before its level, with the time it has left.
class SneakPreviewMOTD : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "sneak_preview_motd";
    static constexpr const char* BACKGROUND_ENVELOPE_PATH =
        "misc_dialogs/sneak_preview/sneak_preview_envelope_background.png";
    static constexpr const char* FOREGROUND_ENVELOPE_PATH =
        "misc_dialogs/sneak_preview/sneak_preview_envelope_foreground.png";
    static constexpr const char* BADGE_PATH = "misc_dialogs/sneak_preview/badge.png";
    static constexpr const char* RICH_TEXT_COLOR = "<color=#F9F901FF>";

    static void describe(Description<SneakPreviewMOTD>& type);
    /// The key is not used.
    static void showDialog(const std::string& key);
    /// The time left, coloured, inside its text.
    static std::string timeText();

    void init() override;
    void close() override {}

    void onClickPlay();
    void closeClicked();

    Ref<LobbyOptionButtonGeneric1X2> centerGameRenderer;
    Ref<Renderer> envelopeBackground;
    Ref<Renderer> envelopeForeground;
    Ref<Renderer> badge;
    Ref<RichText> timeString;
    Shared<LobbyOption> option;

protected:
    void update() override;

private:
    void count(const std::string& family, const std::string& genus) const;
};

} // namespace casino
