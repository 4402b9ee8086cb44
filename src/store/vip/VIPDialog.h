#pragma once

#include "dialogs/DialogBase.h"
#include "platform/scene/Routine.h"

namespace platform {
class Grid;
class RichText;
} // namespace platform

namespace casino {

class FacebookFriendInfo;
class PageScroller;
class VIPDialogGamePanel;

/// The MVL edition's VIP dialog: the player's standing and the VIP machines, with a page of benefits for each level
/// that slides out of the corner.
class VIPDialog : public DialogBase {
public:
    static void describe(Description<VIPDialog>& type);

    static constexpr const char* TYPE_KEY = "vip";
    static constexpr float BENEFITS_TRANSITION_TIME = 0.25f;
    static constexpr float BENEFITS_START_X = -542;
    static constexpr float BENEFITS_START_Y = 96;
    static constexpr float BENEFITS_START_SCALE = 0.2f;
    /// The four-machine layout keeps a place for the early-access machine; from this many on there is none.
    static constexpr int WIDE_LAYOUT_GAMES = 5;

    /// Queued behind what is open. The intro greets a player who has just become a VIP member.
    static void showDialog(bool shouldGoDirectToStatusMode, bool isIntro);

    void init() override;
    void close() override;

    void closeClicked();
    void visitClicked();
    void detailsClicked() { showDetails(false); }
    void returnClicked();
    void returnFinished();
    void goToHelpLink();
    void showDetails(bool isInstant);
    Routine tweenBenefits(bool isShowing, bool isInstant);
    void createBenefitsPanel(Ref<SceneObject> panel, int index);
    /// One panel on or back, never past either end.
    void scrollBySwipe(bool isTowardsEnd);

    Ref<RichText> titleLabel;
    Ref<SceneObject> introducingParent;
    Ref<VIPDialogGamePanel> earlyAccessPanel;
    Ref<SceneObject> gamePanelTemplate;
    Ref<FacebookFriendInfo> friendInfo;
    Ref<RichText> statusLabel;
    Ref<RichText> pointsLabel;
    Ref<SceneObject> visitVIPRoomButton;
    Ref<Transform> playerInfoTextSizer;
    Ref<SceneObject> overviewParent;
    Ref<SceneObject> benefitsParent;
    Ref<PageScroller> benefitsPageScroller;
    Ref<SceneObject> returnButton;
    Ref<SceneObject> VIPGames4;
    Ref<Grid> VIPGames4Grid;
    Ref<SceneObject> VIPGames5;
    Ref<Grid> VIPGames5Grid;
    Ref<SceneObject> linkedVIPBadge;

protected:
    void update() override;

private:
    void placeGames();
    static void count(const char* kingdom, const char* genus);
};

} // namespace casino
