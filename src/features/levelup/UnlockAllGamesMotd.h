#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// Announces that every machine is open for a while, with the time that is left, and records when it was shown.
class UnlockAllGamesMotd : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "unlock_all_games_motd";
    static constexpr const char* DO_SOMETHING = "unlock_all_games";
    static constexpr const char* IMAGE_FOLDER = "misc_dialogs/unlock_all_games/";
    static constexpr const char* IMAGE_FILE = "MOTD_UnlockAllGames_mobile.png";

    static void describe(Description<UnlockAllGamesMotd>& type);
    static void showDialog(const std::string& motdKey = {});

    void init() override;
    void close() override {}

    void clickOk();
    void clickClose();

    Ref<Renderer> backgroundTexture;
    Ref<RichText> timerLabel;

protected:
    void update() override;

private:
    void refreshTimer();
};

} // namespace casino
