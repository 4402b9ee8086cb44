#pragma once

#include "dialogs/DialogBase.h"
#include "platform/scene/Routine.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class ListScroller;
class ListScrollerItem;
class VIPLevel;
class VIPNewIcon;

/// The JXT VIP dialog while the linked program's branding shows: the player's progress, and a list of every level
/// that opens with a scroll from the top level down to the player's.
class LinkedVipOverviewBenefitsDialogJXT : public DialogBase {
public:
    static void describe(Description<LinkedVipOverviewBenefitsDialogJXT>& type);

    static constexpr const char* TYPE_KEY = "linked_vip_overview_benefits";
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/linked_vip/Linked_VIP_Connect_BG.png";
    static constexpr float LEVEL_LIST_INTO_SCROLL_TIME = 1;
    static constexpr float INTRO_SCROLL_PAUSE = 0.5f;
    static constexpr int INTRO_SCROLL_FRAMES = 3;

    static void showDialog(bool shouldGoDirectToBenefitsMode);

    void init() override;
    void close() override {}
    void benefitsClicked();
    void overviewClicked();
    void clickClose();
    Routine configureLevelPanel(Shared<ListScrollerItem> item);
    void finishIntroScroll();

    Ref<Renderer> backgroundRenderer;
    Ref<SceneObject> benefitsParent;
    Ref<SceneObject> overviewParent;
    Ref<RichText> vipBenefitsLevelInfo;
    Ref<RichText> currentVIPPoints;
    Ref<ListScroller> levelListScroller;
    Ref<SceneObject> vipLevelBenefitsPanelTemplate;
    Ref<SceneObject> overviewFillObject;
    Ref<SceneObject> gemProgressParent;
    Ref<SceneObject> gemMaxLevelParent;
    Ref<VIPNewIcon> gemCurrent;
    Ref<VIPNewIcon> gemNext;
    Ref<VIPNewIcon> gemMaxLevel;
    Ref<RichText> vipPercentLabel;
    Shared<VIPLevel> currentLevel;
    /// By level number.
    List<Shared<ListScrollerItem>> vipLevelItemMap;

private:
    Routine viewBenefits();
    void buildLevelList();
};

} // namespace casino
