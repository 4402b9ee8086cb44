#pragma once

#include "dialogs/DialogBase.h"
#include "platform/base/StaticHeld.h"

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
    /// Lifts the marker from where it stands over a node to where it stands over the final node, however often asked.
    void raisePlayerIcon();

    static inline float HORIZONTAL_NODE_SPACING = 0;
    static inline bool _animateFromPrevNodeToCurrentNode = false;

    Ref<SceneObject> playerIcon;
    Ref<SceneObject> arrow;
    List<Ref<SceneObject>> nodeList;

protected:
    void onDestroy() override;
    /// The board's close control lies in its bottom panel, where the dialogs' own handling of the back key does not
    /// look, so the board takes the key itself, as that control would.
    void update() override;

private:
    void placeNodes(int pathLength);

    static inline StaticHeld<PTRGameBoardDialog> current;

    Ref<Renderer> facebookPic;
    Ref<SceneObject> commonUITemplate;
    Ref<SceneObject> finalNode;
    Ref<SceneObject> finalNodeIconContainer;
    Ref<SceneObject> finalNodeGlow;
    Ref<Transform> goldStretchySpriteTransform;
    Ref<SceneObject> nodeParent;
    Ref<PTRNode> nodeObject;
    int overridePathLength = 0;
    /// How far above its place over a node the marker stands over the final node, which the art draws taller.
    float finalNodeIconRise = 400;
    /// The marker's height over a node, as the template places it.
    float playerIconRestY = 0;

    std::string music = "PTRIdle";
    std::string advanceSound = "PTRGameBoardAdvance";
    std::string showWheel = "PTRShowWheel";
    std::string ptrChallengeSfx = "PTRNewChallenge";
};

} // namespace casino
