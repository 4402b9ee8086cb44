#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
class Sprite;
} // namespace platform

namespace casino {

class LobbyGame;
class PTRNodeInfo;

/// Shows the prize of a finished challenge that does not pay coins, and then the board moving on.
class PTRYouWonDialog : public DialogBase {
public:
    static void describe(Description<PTRYouWonDialog>& type);

    static constexpr const char* DIALOG_TYPE = "ptr_you_won";
    /// What the preview shows when there is no challenge.
    static constexpr const char* PREVIEW_GAME = "duzurudu01";

    static void showDialog(const Shared<PTRNodeInfo>& node);
    void init() override;
    void close() override;
    void onClickClose();

private:
    void showGame(const Shared<LobbyGame>& game);

    Shared<PTRNodeInfo> node;
    Shared<LobbyGame> gameToDisplay;
    Ref<SceneObject> specificGameArea;
    Ref<SceneObject> anyGameArea;
    Ref<Renderer> gameRenderer;
    Ref<Sprite> prizeSpriteSmall;
    Ref<Sprite> prizeSpriteLarge;
    Ref<RichText> rewardDescriptionSpecificGame;
    Ref<RichText> rewardDescriptionAnyGame;
    std::string showPrizeDialog = "PTRShowPrizeDialog";
};

} // namespace casino
