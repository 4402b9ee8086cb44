#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class LobbyGame;

/// The smaller announcement of a themed lobby, whose theme word picks its template and sounds.
class GameUnlockedSimpleDialog : public DialogBase {
public:
    static void describe(Description<GameUnlockedSimpleDialog>& type);

    /// The dialog's type is this followed by the theme word in lower case.
    static constexpr const char* DIALOG_TYPE_PREFIX = "game_unlocked_simple_";
    static constexpr const char* OPEN_SOUND = "UnlockNewGameFanfare";
    static constexpr const char* CLOSE_SOUND = "UnlockNewGameCollect";

    static void showDialog(const Shared<LobbyGame>& unlockedGame, const std::string& theme);
    void init() override;
    void playOpenSound() override;
    void playCloseSound() override;
    void playNowClicked();
    void closeClicked();

protected:
    void update() override;

private:
    Ref<RichText> unlockedGameLabel;
    Ref<Renderer> unlockedRenderer;
    Shared<LobbyGame> unlockedGame;
    std::string theme;
};

} // namespace casino
