#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class LobbyGame;
class ProgressiveMysteryCoinOrLockIconData;

/// Asks for the first bet on a big-slice machine: four bets around the one that qualifies for the big slice, those
/// above the player's level locked. The lobby launches the machine at the bet chosen.
class BigSliceSelectBetDialog : public DialogBase {
public:
    static void describe(Description<BigSliceSelectBetDialog>& type);

    static constexpr const char* DIALOG_TYPE = "big_slice_select_bet";

    static void showDialog(const Shared<Dict>& args);

    void init() override;
    void close() override {}
    void clickBetButton(Ref<SceneObject> go);
    void closeClicked();

    Ref<RichText> subheaderLabel;
    Ref<SceneObject> increasedChanceIcon;
    Ref<Renderer> gameTexture;
    List<Ref<SceneObject>> betButtons;
    List<Ref<RichText>> betLabels;
    Ref<SceneObject> closeButton;
    List<Ref<ProgressiveMysteryCoinOrLockIconData>> coinAndLockData;
    Ref<SceneObject> hyperEconomyIntroTemplate;

    std::optional<List<int64_t>> buttonValues;
    Shared<LobbyGame> gameInfo;

protected:
    void update() override;
};

} // namespace casino
