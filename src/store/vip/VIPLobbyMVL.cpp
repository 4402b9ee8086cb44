/*
 * Lays the VIP room out as pages of machines with a separate early-access slot and a panel about
 * the player. The page scroller calls back to create and drop panels, and createdPanels tracks the
 * live ones so that those outside the visible row can be switched off between scrolls. The scroll
 * position is saved in a static after each such pass, and the next room opens there. Leaving
 * closes curtains, swaps the lobbies behind them and opens them again. The status of the linked
 * program selects which group of badges is in use.
 */
#include "store/vip/VIPLobbyMVL.h"

#include "app/player/SlotsPlayer.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "dialogs/scrollers/PageScroller.h"
#include "features/friends/FacebookFriendInfo.h"
#include "lobby/LobbyCurtainsTransition.h"
#include "lobby/LobbyLoader.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButtonVIP.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/text/Localize.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Widgets.h"
#include "store/vip/LinkedVipProgram.h"
#include "store/vip/VIPDialog.h"
#include "store/vip/VIPLevel.h"
#include "store/vip/VIPNewIcon.h"
#include "ui/WidgetExt.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(VIPLobbyMVL, VIPLobby);

namespace {

// Badges 0 and 1 serve players outside the linked program; linked players use those from index 2
// on.
constexpr int LINKED_BADGES = 2;

} // namespace

void VIPLobbyMVL::describe(Description<VIPLobbyMVL>& type)
{
    type.field("vipBackButton", &VIPLobbyMVL::vipBackButton)
        .field("vipFriendInfo", &VIPLobbyMVL::vipFriendInfo)
        .field("vipEarlyAccessParent", &VIPLobbyMVL::vipEarlyAccessParent)
        .field("vipPlayerNameLabel", &VIPLobbyMVL::vipPlayerNameLabel)
        .field("vipPlayerStatusLabel", &VIPLobbyMVL::vipPlayerStatusLabel)
        .field("vipPlayerPointsLabel", &VIPLobbyMVL::vipPlayerPointsLabel)
        .field("vipPlayerInfo", &VIPLobbyMVL::vipPlayerInfo)
        .field("vipPageScroller", &VIPLobbyMVL::vipPageScroller)
        .field("transitionTemplate", &VIPLobbyMVL::transitionTemplate)
        .field("progressParent", &VIPLobbyMVL::progressParent)
        .field("nextElementsParent", &VIPLobbyMVL::nextElementsParent);
}

void VIPLobbyMVL::onCreate()
{
    const bool isLinked = LinkedVipProgram::isEligible();
    // Has to precede the base onCreate, which calls refreshUI and there picks badges by this
    // offset.
    vipIconIndexOffset = isLinked ? LINKED_BADGES : 0;
    VIPLobby::onCreate();

    if (optionButtonTemplate && vipEarlyAccessParent) {
        const Ref<SceneObject> slot = Widgets::addChild(vipEarlyAccessParent, optionButtonTemplate);
        // The slot is filled either way: when the layout offers no early-access option, a
        // coming-soon one is made up here, so setup and loadImages below have an option to work
        // on.
        if (!earlyAccessOption) {
            logError("VIPLobbyMVL.onCreate: no early-access option, showing the coming-soon slot.");
            earlyAccessOption = makeShared<LobbyOption>();
            earlyAccessOption->type = LobbyOption::Type::VIP_EARLY_ACCESS_COMING_SOON;
        }
        if (const auto button = slot->component<LobbyOptionButton>()) {
            button->setup(earlyAccessOption);
            startRoutine(earlyAccessOption->loadImages());
        }
    }

    if (WidgetExt::aspectRatio() > IPAD_ASPECT)
        SafeSet::sceneObjectActive(vipBackButton, false);
    // An anonymous player has no name to show, so the name label goes and the rest of the panel
    // moves to y 0.
    if (SlotsPlayer::isAnonymous()) {
        SafeSet::componentSceneObjectActive(vipPlayerNameLabel, false);
        if (vipPlayerInfo)
            CommonTransform::setY(vipPlayerInfo->transform(), 0);
    } else if (vipFriendInfo) {
        vipFriendInfo->setMember(SlotsPlayer::instance()->socialMember);
    }

    if (vipPageScroller) {
        // The panel count comes from options, which the base onCreate has sorted and stripped of
        // the early-access machine by now.
        vipPageScroller->init(options.count(), {this, &VIPLobbyMVL::onCreateVIPPagePanel}, {}, {},
            {this, &VIPLobbyMVL::onDestroyVIPPagePanel});
        // Every panel is switched on before a drag or scroll moves it into view, and those outside
        // the row go off again once the scroll ends.
        vipPageScroller->onStartDrag = {this, &VIPLobbyMVL::showOffscreenVIPPanels};
        vipPageScroller->onBeforeScroll = {this, &VIPLobbyMVL::showOffscreenVIPPanels};
        vipPageScroller->onAfterScroll = {this, &VIPLobbyMVL::hideOffscreenVIPPanels};
        vipPageScroller->setScrollPosImmediate(openingPosition());
        // Read back from the scroller, so the saved value is the position it actually took.
        pageBeforeGame = vipPageScroller->scrollPos();
        hideOffscreenVIPPanels();
    }

    const Shared<VIPLevel> level = VIPLevel::find(SlotsPlayer::instance()->vipNewLevel);
    const bool isTop = level && level == VIPLevel::maxLevel;
    SafeSet::sceneObjectActive(progressParent, true);
    SafeSet::sceneObjectActive(nextElementsParent, !isTop);
    for (int i = 0; i < vipNewIcons.count(); ++i) {
        // An unlinked player sees badges 0 and 1. A linked one sees badge 2 and, below the top
        // level, those after it; at the top badge 2 stands alone.
        const bool shown = i < LINKED_BADGES ? !isLinked : (isLinked && (i == LINKED_BADGES || !isTop));
        SafeSet::componentSceneObjectActive(vipNewIcons[i], shown);
    }
}

int VIPLobbyMVL::openingPosition()
{
    // A remembered position wins over both the highlight and the player's level.
    if (pageBeforeGame >= 0)
        return pageBeforeGame;
    int target = SlotsPlayer::instance()->vipNewLevel;
    // The highlight is used up by reading it, so it steers one opening and later ones go by the
    // player's level.
    if (highlightGameLevel >= 0)
        target = std::exchange(highlightGameLevel, -1);
    int last = -1;
    // Keeps the last machine within the target level, wherever it stands in the sorted order.
    // Options without a game or a level are passed over.
    for (int i = 0; i < options.count(); ++i) {
        const Shared<LobbyGame>& game = options[i]->game;
        if (game && game->vipLevel && game->vipLevel->levelNumber <= target)
            last = i;
    }
    // Puts that machine at the end of the row. With 4 panels per row and the last match at index 6
    // the room opens at 3, showing 3 to 6; a match at index 1 gives -2 and is raised to 0, as is
    // no match at all.
    return std::max(0, last - vipPageScroller->panelsPerRow + 1);
}

void VIPLobbyMVL::onCreateVIPPagePanel(Ref<SceneObject> panel, int index)
{
    if (index < 0 || index >= options.count())
        return;
    // Recorded before the button is looked up, so even a panel without one is switched on and off
    // with the rest.
    createdPanels.set(index, panel);
    const Shared<LobbyOption>& option = options[index];
    const auto button = panel->componentInChildren<LobbyOptionButtonVIP>();
    if (!button)
        return logError("VIPLobbyMVL: the page's panel has no LobbyOptionButtonVIP.");
    button->setup(option);
    startRoutine(option->loadImages());
}

// Forgets the panel, so that the show and hide passes do not touch one the scroller has dropped.
void VIPLobbyMVL::onDestroyVIPPagePanel(Ref<SceneObject> panel, int index)
{
    createdPanels.remove(index);
}

void VIPLobbyMVL::showOffscreenVIPPanels()
{
    for (const auto& [index, panel] : createdPanels)
        SafeSet::sceneObjectActive(panel, true);
}

// With position 3 and 4 panels per row, panels 3 to 6 stay active and the other created ones are
// switched off. Needs the scroller to exist; it is called from the scroller's own set-up and
// events.
void VIPLobbyMVL::hideOffscreenVIPPanels()
{
    const int position = vipPageScroller->scrollPos();
    const int perRow = vipPageScroller->panelsPerRow;
    for (const auto& [index, panel] : createdPanels)
        SafeSet::sceneObjectActive(panel, index >= position && index < position + perRow);
    pageBeforeGame = position;
}

Shared<VIPLevel> VIPLobbyMVL::refreshUI()
{
    const Shared<VIPLevel> level = VIPLobby::refreshUI();
    if (level)
        SafeSet::labelText(vipPlayerStatusLabel, Localize::text("vip_member_{0}", level->name));
    // Points are shown even when the level is unknown and the status label keeps its old text.
    SafeSet::labelText(vipPlayerPointsLabel,
        Localize::text("vip_points_{0}", CommonText::formatNumber(SlotsPlayer::instance()->vipPoints)));
    return level;
}

void VIPLobbyMVL::benefitsClicked()
{
    VIPDialog::showDialog(false, false);
}

// The page is reported plus one; a room without a scroller reports 1.
int VIPLobbyMVL::getTrackedScrollPosition() const
{
    return vipPageScroller ? vipPageScroller->page() + 1 : 1;
}

Routine VIPLobbyMVL::transitionToMainLobby()
{
    co_yield startRoutine(VIPLobby::transitionToMainLobby());
    Ref<LobbyCurtainsTransition> curtains;
    if (transitionTemplate)
        curtains = instantiate(transitionTemplate)->component<LobbyCurtainsTransition>();
    // The curtains are fully closed before the lobbies change places, which hides the swap.
    // Without a template the swap simply happens in view.
    if (curtains)
        co_yield startRoutine(curtains->closeCurtains());
    if (const auto overlay = Overlay::instance())
        overlay->top->hideLobbyButton();
    LobbyLoader::instance()->createMainLobby();
    // Started on the shared runner and not on this room, because the room is destroyed on the next
    // step while the curtains still have to open.
    if (curtains)
        RoutineRunner::instance()->startRoutine(curtains->openCurtains());
    destroy(sceneObject());
    WidgetExt::enableAllMouseInput();
}

} // namespace casino
