/*
 * Shows the player's VIP progress on an overview page and a table of all levels on a second page,
 * with one of the two active after each switch. init looks up the player's level and keeps it in
 * currentLevel; the table is filled only when backToBenefits first opens it, and it reads that
 * stored level to size its fill bar. init must therefore run before the table is opened.
 */
#include "store/vip/VIPBenefitsDialog.h"

#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Axes.h"
#include "platform/tween/Tween.h"
#include "store/vip/LinkedVipOverviewBenefitsDialogJXT.h"
#include "store/vip/LinkedVipProgram.h"
#include "store/vip/VIPBenefitsColumn.h"
#include "store/vip/VIPBenefitsPanel.h"
#include "store/vip/VIPDialog.h"
#include "store/vip/VIPLevel.h"
#include "store/vip/VIPNewIcon.h"
#include "store/vip/VIPProgressView.h"

namespace casino {

REGISTER_COMPONENT(VIPBenefitsDialog, DialogBase);

void VIPBenefitsDialog::describe(Description<VIPBenefitsDialog>& type)
{
    type.field("benefitsParent", &VIPBenefitsDialog::benefitsParent)
        .field("overviewParent", &VIPBenefitsDialog::overviewParent)
        .field("overviewFillObject", &VIPBenefitsDialog::overviewFillObject)
        .field("benefitsFillObject", &VIPBenefitsDialog::benefitsFillObject)
        .field("goldSlider", &VIPBenefitsDialog::goldSlider)
        .field("gemProgressParent", &VIPBenefitsDialog::gemProgressParent)
        .field("gemMaxLevelParent", &VIPBenefitsDialog::gemMaxLevelParent)
        .field("gemCurrent", &VIPBenefitsDialog::gemCurrent)
        .field("gemNext", &VIPBenefitsDialog::gemNext)
        .field("gemMaxLevel", &VIPBenefitsDialog::gemMaxLevel)
        .field("vipPercentLabel", &VIPBenefitsDialog::vipPercentLabel)
        .field("vipBenefitsLevelInfo", &VIPBenefitsDialog::vipBenefitsLevelInfo)
        .field("currentVIPPoints", &VIPBenefitsDialog::currentVIPPoints)
        .field("benefitsColumns", &VIPBenefitsDialog::benefitsColumns)
        .method("backToBenefits", &VIPBenefitsDialog::backToBenefits)
        .method("backToOverview", &VIPBenefitsDialog::backToOverview)
        .method("clickClose", &VIPBenefitsDialog::clickClose);
}

// isIntro reaches only VIPDialog; the linked program's dialog is given the status flag alone.
void VIPBenefitsDialog::showDialog(bool shouldGoDirectToStatusMode, bool isIntro)
{
    if (LinkedVipProgram::shouldSurfaceBranding())
        LinkedVipOverviewBenefitsDialogJXT::showDialog(shouldGoDirectToStatusMode);
    else
        VIPDialog::showDialog(shouldGoDirectToStatusMode, isIntro);
}

void VIPBenefitsDialog::init()
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // May be null when the ladder lacks the player's number; the name label is then emptied, and
    // later code tests the pointer.
    currentLevel = VIPBenefitsPanel::findLevel(player->vipNewLevel, "VIPBenefitsDialog");
    SafeSet::labelText(currentVIPPoints, Localize::text("vip_points_{0}", CommonText::formatNumber(player->vipPoints)));
    SafeSet::labelText(vipBenefitsLevelInfo, currentLevel ? currentLevel->name : std::string());
    VIPProgressView{
        gemProgressParent, gemMaxLevelParent, gemCurrent, gemNext, gemMaxLevel, overviewFillObject, vipPercentLabel}
        .show(currentLevel, "VIPBenefitsDialog");
}

void VIPBenefitsDialog::backToBenefits()
{
    SafeSet::sceneObjectActive(overviewParent, false);
    SafeSet::sceneObjectActive(benefitsParent, true);
    // Filling once is more than a saving: fillBenefitsColumns takes the bar's current x scale as
    // its full size, and it ends by changing that scale.
    if (!benefitsHasInitialized)
        fillBenefitsColumns();
}

void VIPBenefitsDialog::fillBenefitsColumns()
{
    // The position in the list is the level number, so column 0 shows level 0. An empty slot is
    // skipped without shifting the others.
    for (int i = 0; i < benefitsColumns.count(); ++i) {
        if (benefitsColumns[i])
            benefitsColumns[i]->init(i);
    }
    benefitsHasInitialized = true;

    const int own = SlotsPlayer::instance()->vipNewLevel;
    // A level outside the list gives an empty Ref, which leaves the slider where it is and lets
    // the bar grow to its full size.
    const Ref<VIPBenefitsColumn> column =
        own >= 0 && own < benefitsColumns.count() ? benefitsColumns[own] : Ref<VIPBenefitsColumn>();
    if (benefitsFillObject) {
        const Ref<Transform> fill = benefitsFillObject->transform();
        // Read before the bar is shrunk below, as this is the only record of its authored size.
        const float fullScale = fill->localScale().x;
        const bool isAtMax = currentLevel && currentLevel == VIPLevel::maxLevel;
        float target = fullScale;
        // The bar ends a fixed distance past the player's column: with the column at x 200 the
        // target is 200 + 88 = 288. At the top level it keeps the full size instead.
        if (!isAtMax && column)
            target = column->transform()->localPosition().x + BENEFITS_FILL_ADJUSTMENT;
        // The bar starts narrow so that the tween has something to grow from.
        CommonTransform::setWidth(fill, BENEFITS_FILL_START);
        Tween::scaleTo(benefitsFillObject, Axes::x(target), {.time = BENEFITS_FILL_TIME, .ease = Ease::OutSine});
    }
    if (goldSlider && column) {
        // The slider is moved under the column first and then set to x 0 there.
        goldSlider->setParent(column->transform(), Keep::Local);
        CommonTransform::setX(goldSlider, 0);
    }
}

// The table is only hidden, and its initialized flag stays set, so reopening it shows the same
// columns without replaying the fill.
void VIPBenefitsDialog::backToOverview()
{
    SafeSet::sceneObjectActive(benefitsParent, false);
    SafeSet::sceneObjectActive(overviewParent, true);
}

void VIPBenefitsDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &VIPBenefitsDialog::clickClose});
}

// Shared by the close control and the back key that update checks.
void VIPBenefitsDialog::clickClose()
{
    Dialog::close(this);
}

} // namespace casino
