#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
} // namespace platform

namespace casino {

class PTRNode;
class PTRNodeInfo;
class PTRSlideController;

/// The board of the path to riches: a landscape that scrolls sideways, with a node for each challenge, the player's
/// marker on the current one and the final wheel at the end. After a challenge it walks the marker on to the next.
class PTRGameBoardDialog : public DialogBase {
public:
    static void describe(Description<PTRGameBoardDialog>& type);

    static constexpr const char* DIALOG_TYPE = "ptr_game_board";
    static constexpr const char* LOBBY_MUSIC = "Lobbyloop";
    /// How far the marker rises over the final node once every challenge is done.
    static constexpr float FINAL_NODE_ICON_RISE = 400;

    static Held<PTRGameBoardDialog> instance() { return current; }
    static void showDialog(const Shared<PTRNodeInfo>& completedNodeInfo, bool bAnimateToNextNode, bool openedFromUI);

    void init() override;
    void close() override;
    void onFadeInComplete() override;
    void playPTRMusic();
    void initSlideControllerPosition(const Ref<PTRSlideController>& slideController);
    void onClickClose();
    void startCloseDialog();
    void onClickFinalNode();
    void showWheelDialog();
    void clickedOnFinalWheel();
    /// Lifts the marker above the final node.
    void raisePlayerIcon();

    static inline float HORIZONTAL_NODE_SPACING = 0;
    static inline bool _animateFromPrevNodeToCurrentNode = false;

    Ref<SceneObject> playerIcon;
    Ref<SceneObject> arrow;
    List<Ref<SceneObject>> nodeList;

protected:
    void onDestroy() override;

private:
    void placeNodes(int pathLength);

    static inline Held<PTRGameBoardDialog> current;

    Ref<Renderer> facebookPic;
    Ref<SceneObject> commonUITemplate;
    Ref<SceneObject> finalNode;
    Ref<SceneObject> finalNodeIconContainer;
    Ref<SceneObject> finalNodeGlow;
    Ref<Transform> goldStretchySpriteTransform;
    Ref<SceneObject> nodeParent;
    Ref<PTRNode> nodeObject;
    int overridePathLength = 0;

    std::string music = "PTRIdle";
    std::string advanceSound = "PTRGameBoardAdvance";
    std::string showWheel = "PTRShowWheel";
    std::string ptrChallengeSfx = "PTRNewChallenge";
};

} // namespace casino
