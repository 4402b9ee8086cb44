#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class GameUnlockPanel;

/// Welcomes a returning player with some of the machines that they may choose to unlock, and leads to the choice.
class LapsedGameUnlockMotd : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "lapsed_game_unlock_motd";

    static void describe(Description<LapsedGameUnlockMotd>& type);
    static void showDialog(const std::string& feature, const std::string& eventId);

    void init() override;
    void close() override;

    void showMeClicked();
    void clickClose();

    Ref<RichText> welcomeLabel;
    List<Ref<GameUnlockPanel>> panels;
    std::string featureName;
    std::string eventId;

protected:
    void update() override;
};

} // namespace casino
