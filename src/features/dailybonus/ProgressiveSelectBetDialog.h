#pragma once

#include "dialogs/DialogBase.h"
#include "platform/math/Color.h"

namespace platform {
class RichText;
}

namespace casino {

class LobbyGame;
class ProgressiveJackpot;
class ProgressiveMysteryCoinOrLockIconData;

/// Asks for the first bet on a jackpot machine: the lowest, the highest that does not qualify, the lowest that does,
/// and the highest. The lobby launches the machine with the bet chosen.
class ProgressiveSelectBetDialog : public DialogBase {
public:
    static void describe(Description<ProgressiveSelectBetDialog>& type);

    static constexpr const char* DIALOG_TYPE = "progressive_jackpot_select_bet";
    static constexpr int GAME_PANEL_VIP_Y = -169;
    static constexpr int GAME_PANEL_GIANT_Y = -163;
    static constexpr float TOP_BUTTONS_UNLOCK_Y = 10.0f;
    static constexpr float BOTTOM_BUTTONS_UNLOCK_Y = -80.0f;
    static constexpr float BET_BUTTONS_PARENT_UNLOCK_Y = 230.0f;
    static const Color BUTTON_DISABLE_COLOR;
    static constexpr int OPTION_COUNT = 4;

    static void showDialog(const Shared<Dict>& args);

    /// The four options, with their labels written and the locked ones switched off. The smallest that qualifies goes
    /// to `minBet`, or 0.
    static List<int64_t> setInitialWagerOptions(const List<Ref<RichText>>& betLabels,
        const List<Ref<SceneObject>>& betButtons, int64_t& minBet, const Shared<LobbyGame>& gameInfo,
        const List<Ref<ProgressiveMysteryCoinOrLockIconData>>& coinAndLockData);
    static List<int64_t> setInitialWagerOptions(const List<Ref<RichText>>& betLabels,
        const List<Ref<SceneObject>>& betButtons, const Shared<LobbyGame>& gameInfo,
        const List<Ref<ProgressiveMysteryCoinOrLockIconData>>& coinAndLockData);
    static void disableButton(const Ref<SceneObject>& button, const Ref<RichText>& buttonLabel);

    void init() override;
    void close() override {}
    virtual void initForSKU(Shared<ProgressiveJackpot> pj) {}

    void clickBetButton(Ref<SceneObject> go);
    void closeClicked();

protected:
    void update() override;

    Ref<RichText> subheaderLabel;
    List<Ref<RichText>> jackpotLabels;
    List<Ref<SceneObject>> betButtons;
    List<Ref<RichText>> betLabels;
    Ref<SceneObject> descriptionLabel;
    Ref<SceneObject> betButtonsParent;
    Ref<SceneObject> topLockIconsParent;
    Ref<SceneObject> bottomLockIconsParent;
    Ref<SceneObject> closeButton;
    List<Ref<ProgressiveMysteryCoinOrLockIconData>> coinAndLockData;
    std::optional<List<int64_t>> buttonValues;
    Shared<LobbyGame> gameInfo;

private:
    static Shared<LobbyGame> gameOf(const Dict& args);
};

} // namespace casino
