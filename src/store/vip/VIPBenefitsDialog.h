#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class VIPBenefitsColumn;
class VIPLevel;
class VIPNewIcon;

/// The JXT edition's VIP dialog: how far the player is from the next level, and a table of what every level gives.
class VIPBenefitsDialog : public DialogBase {
public:
    static void describe(Description<VIPBenefitsDialog>& type);

    static constexpr const char* TYPE_KEY = "vip";
    /// How far right of the player's column the table's fill reaches.
    static constexpr float BENEFITS_FILL_ADJUSTMENT = 88;
    static constexpr float BENEFITS_FILL_TIME = 1;
    static constexpr float BENEFITS_FILL_START = 10;

    /// The linked program's overview takes this dialog's place while its branding shows.
    static void showDialog(bool shouldGoDirectToStatusMode, bool isIntro);

    void init() override;
    void close() override {}
    /// The back key leaves as the close control does.
    void update() override;
    void backToBenefits();
    void backToOverview();
    void clickClose();

    Ref<SceneObject> benefitsParent;
    Ref<SceneObject> overviewParent;
    Ref<SceneObject> overviewFillObject;
    Ref<SceneObject> benefitsFillObject;
    Ref<Transform> goldSlider;
    Ref<SceneObject> gemProgressParent;
    Ref<SceneObject> gemMaxLevelParent;
    Ref<VIPNewIcon> gemCurrent;
    Ref<VIPNewIcon> gemNext;
    Ref<VIPNewIcon> gemMaxLevel;
    Ref<RichText> vipPercentLabel;
    Ref<RichText> vipBenefitsLevelInfo;
    Ref<RichText> currentVIPPoints;
    /// One for each level, by its number.
    List<Ref<VIPBenefitsColumn>> benefitsColumns;
    Shared<VIPLevel> currentLevel;
    bool benefitsHasInitialized = false;

private:
    void fillBenefitsColumns();
};

} // namespace casino
