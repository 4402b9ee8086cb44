#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
}

namespace casino {

class LobbyGame;
class ProgressiveMysteryCoinOrLockIconData;

/// Asks for the first bet on a machine with a mystery gift: four bets around the one that qualifies for the gift, those
/// above the player's level locked. The chosen bet goes back to the lobby, which launches the machine with it.
class MysteryGiftBaseSelectBetDialog : public DialogBase {
public:
    static void describe(Description<MysteryGiftBaseSelectBetDialog>& type);

    static constexpr const char* DIALOG_TYPE = "mystery_gift_select_bet";

    /// Waits its turn in the queue, and shows even without its logo.
    static void showDialog(const Shared<Dict>& args);

    void init() override;
    void close() override {}

    void clickBetButton(Ref<SceneObject> go);
    void closeClicked();

protected:
    void update() override;

    List<Ref<SceneObject>> betButtons;
    List<Ref<RichText>> betLabels;
    Ref<SceneObject> closeButton;
    Ref<RichText> subheaderLabel;
    List<Ref<ProgressiveMysteryCoinOrLockIconData>> coinAndLockData;
    std::optional<List<int64_t>> buttonValues;
    Shared<LobbyGame> gameInfo;
};

} // namespace casino
