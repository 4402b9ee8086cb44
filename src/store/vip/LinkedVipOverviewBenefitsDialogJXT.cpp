/*
 * Runs a dialog with two views, overview and benefits, and switches between them by activating one
 * parent and deactivating the other. init reads the player's level and points, fills the labels
 * and progress gems, picks the opening view from the dialog arguments and builds one list item per
 * level. The items call back into configureLevelPanel to fill their panels. Opening the benefits
 * view starts a routine that scrolls the list to the player's own level, and the list gets its
 * dialog reference back when that scroll ends.
 */
#include "store/vip/LinkedVipOverviewBenefitsDialogJXT.h"

#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "dialogs/scrollers/ListScroller.h"
#include "dialogs/scrollers/ListScrollerItem.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Axes.h"
#include "platform/tween/Tween.h"
#include "store/vip/VIPBenefitsPanel.h"
#include "store/vip/VIPLevel.h"
#include "store/vip/VIPNewIcon.h"
#include "store/vip/VIPProgressView.h"

namespace casino {

REGISTER_COMPONENT(LinkedVipOverviewBenefitsDialogJXT, DialogBase);

void LinkedVipOverviewBenefitsDialogJXT::describe(Description<LinkedVipOverviewBenefitsDialogJXT>& type)
{
    type.field("backgroundRenderer", &LinkedVipOverviewBenefitsDialogJXT::backgroundRenderer)
        .field("benefitsParent", &LinkedVipOverviewBenefitsDialogJXT::benefitsParent)
        .field("overviewParent", &LinkedVipOverviewBenefitsDialogJXT::overviewParent)
        .field("vipBenefitsLevelInfo", &LinkedVipOverviewBenefitsDialogJXT::vipBenefitsLevelInfo)
        .field("currentVIPPoints", &LinkedVipOverviewBenefitsDialogJXT::currentVIPPoints)
        .field("levelListScroller", &LinkedVipOverviewBenefitsDialogJXT::levelListScroller)
        .field("vipLevelBenefitsPanelTemplate", &LinkedVipOverviewBenefitsDialogJXT::vipLevelBenefitsPanelTemplate)
        .field("overviewFillObject", &LinkedVipOverviewBenefitsDialogJXT::overviewFillObject)
        .field("gemProgressParent", &LinkedVipOverviewBenefitsDialogJXT::gemProgressParent)
        .field("gemMaxLevelParent", &LinkedVipOverviewBenefitsDialogJXT::gemMaxLevelParent)
        .field("gemCurrent", &LinkedVipOverviewBenefitsDialogJXT::gemCurrent)
        .field("gemNext", &LinkedVipOverviewBenefitsDialogJXT::gemNext)
        .field("gemMaxLevel", &LinkedVipOverviewBenefitsDialogJXT::gemMaxLevel)
        .field("vipPercentLabel", &LinkedVipOverviewBenefitsDialogJXT::vipPercentLabel)
        .method("benefitsClicked", &LinkedVipOverviewBenefitsDialogJXT::benefitsClicked)
        .method("overviewClicked", &LinkedVipOverviewBenefitsDialogJXT::overviewClicked)
        .method("clickClose", &LinkedVipOverviewBenefitsDialogJXT::clickClose)
        .method("finishIntroScroll", &LinkedVipOverviewBenefitsDialogJXT::finishIntroScroll);
}

void LinkedVipOverviewBenefitsDialogJXT::showDialog(bool shouldGoDirectToBenefitsMode)
{
    // The flag travels in the dialog arguments as OPTION1, where init reads it back; if it is
    // absent, init opens the overview.
    Dialog::instance()->showDialogAfterDownloadingTextures(
        TYPE_KEY, BACKGROUND_PATH, Dict::create(D::OPTION1, shouldGoDirectToBenefitsMode), false, false);
}

void LinkedVipOverviewBenefitsDialogJXT::init()
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // The level may be null, and the code allows for it: the level label goes blank and the intro
    // scroll aims at level 0.
    currentLevel = VIPBenefitsPanel::findLevel(player->vipNewLevel, "LinkedVipOverviewBenefitsDialogJXT");
    SafeSet::labelText(currentVIPPoints,
        Localize::text("vip_points_{0}", "<#ffffff>" + CommonText::formatNumber(player->vipPoints) + "</color>"));
    SafeSet::labelText(vipBenefitsLevelInfo, currentLevel ? Localize::text("{0}_level", currentLevel->name) : "");
    // Index 0 is BACKGROUND_PATH, the one texture that showDialog requests.
    downloadedTextureToRenderer(backgroundRenderer, 0);
    VIPProgressView{
        gemProgressParent, gemMaxLevelParent, gemCurrent, gemNext, gemMaxLevel, overviewFillObject, vipPercentLabel}
        .show(currentLevel, "LinkedVipOverviewBenefitsDialogJXT");
    // The routine may start before buildLevelList has run, because it lets INTRO_SCROLL_FRAMES
    // frames pass before it reads vipLevelItemMap.
    if (dialogArgs->getWithDefault<bool>(D::OPTION1, false))
        startRoutine(viewBenefits());
    else
        overviewClicked();
    buildLevelList();
}

void LinkedVipOverviewBenefitsDialogJXT::buildLevelList()
{
    vipLevelItemMap.clear();
    // With no top level the map stays empty, and viewBenefits then skips the scroll.
    if (!VIPLevel::maxLevel)
        return;
    // Counts from 0 up to and including the top level, so that an item's index equals its level
    // number. A top level of 8 gives 9 items, and index 3 holds level 3. viewBenefits looks up the
    // player's item by level number and relies on this.
    for (int number = 0; number <= VIPLevel::maxLevel->levelNumber; ++number)
        vipLevelItemMap.push_back(makeShared<ListScrollerItem>(vipLevelBenefitsPanelTemplate,
            ListScrollerItemDelegate{this, &LinkedVipOverviewBenefitsDialogJXT::configureLevelPanel},
            VIPBenefitsPanel::findLevel(number, "LinkedVipOverviewBenefitsDialogJXT")));
    if (levelListScroller)
        levelListScroller->setItemMap(vipLevelItemMap);
}

Routine LinkedVipOverviewBenefitsDialogJXT::configureLevelPanel(Shared<ListScrollerItem> item)
{
    const Shared<VIPLevel> level = item->data.valueOr(Shared<VIPLevel>());
    if (const Ref<VIPBenefitsPanel> panel = item->panel ? item->panel->component<VIPBenefitsPanel>() : nullptr)
        panel->setVIPLevel(level);
    // Nothing here waits; the statement makes the function a coroutine, which its Routine return
    // type needs.
    co_return;
}

void LinkedVipOverviewBenefitsDialogJXT::benefitsClicked()
{
    startRoutine(viewBenefits());
}

void LinkedVipOverviewBenefitsDialogJXT::overviewClicked()
{
    SafeSet::sceneObjectActive(benefitsParent, false);
    SafeSet::sceneObjectActive(overviewParent, true);
}

void LinkedVipOverviewBenefitsDialogJXT::clickClose()
{
    Dialog::close(this);
}

Routine LinkedVipOverviewBenefitsDialogJXT::viewBenefits()
{
    // The list takes touches only while its dialog is set, so that the intro scroll cannot be dragged.
    if (levelListScroller)
        levelListScroller->dialog = nullptr;
    SafeSet::sceneObjectActive(overviewParent, false);
    SafeSet::sceneObjectActive(benefitsParent, true);
    // These frames pass between activating the benefits view and moving its list. They also let
    // init finish building the items when it started this routine.
    for (int frame = 0; frame < INTRO_SCROLL_FRAMES; ++frame)
        co_yield nextFrame;
    // Each way out has to end in finishIntroScroll, or the list would stay closed to touches. This
    // exit calls it directly; the other passes it to the animation as its callback.
    if (!levelListScroller || vipLevelItemMap.empty())
        co_return finishIntroScroll();
    // An unknown level counts as 0. If the number has no item, the list is not moved, and its
    // present position becomes the target of the scroll.
    const int own = currentLevel ? currentLevel->levelNumber : 0;
    if (vipLevelItemMap.hasIndex(own))
        levelListScroller->scrollToItem(vipLevelItemMap[own]);
    // The jump to the player's item serves only to read its scroll position. The list then jumps
    // to the last item with no yield in between, so the intro starts from the top level and ends
    // at the position read here.
    const float ownPosition = levelListScroller->normalizedScroll();
    levelListScroller->scrollToItem(vipLevelItemMap.back());
    co_yield WaitSeconds{INTRO_SCROLL_PAUSE};
    co_yield startRoutine(levelListScroller->animateScroll(
        ownPosition, LEVEL_LIST_INTO_SCROLL_TIME, {this, &LinkedVipOverviewBenefitsDialogJXT::finishIntroScroll}));
}

void LinkedVipOverviewBenefitsDialogJXT::finishIntroScroll()
{
    if (levelListScroller)
        levelListScroller->dialog = this;
}

} // namespace casino
