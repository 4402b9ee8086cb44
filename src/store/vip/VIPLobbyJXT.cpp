/*
 * Lays the VIP room out as one scrolling list between two bars, over a 3D hall shared with the
 * main lobby. Creation runs the base set-up, which calls back into organizeOptions and refreshUI
 * here, and then starts the slide-in. That slide waits for loading to end before it moves the bars
 * and turns the viewport camera on. Leaving reverses it: the bars slide out, the hall plays its
 * way back, and the main lobby replaces the room. The state of the linked program decides what the
 * details button says and opens.
 */
#include "store/vip/VIPLobbyJXT.h"

#include "app/loading/Loading.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "dialogs/scrollers/ListScroller.h"
#include "dialogs/scrollers/ListScrollerItem.h"
#include "lobby/Lobby3DEnvironmentJXT.h"
#include "lobby/LobbyLoader.h"
#include "lobby/MainLobbyJXT.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButton.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/text/Localize.h"
#include "platform/render/Camera.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Axes.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "store/vip/LinkedVipConnectDialog.h"
#include "store/vip/LinkedVipProgram.h"
#include "store/vip/VIPBenefitsDialog.h"
#include "store/vip/VIPLevel.h"
#include "store/vip/VIPNewIcon.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(VIPLobbyJXT, VIPLobby);

void VIPLobbyJXT::describe(Description<VIPLobbyJXT>& type)
{
    type.field("scroller", &VIPLobbyJXT::scroller)
        .field("scrollerViewportSizer", &VIPLobbyJXT::scrollerViewportSizer)
        .field("top", &VIPLobbyJXT::top)
        .field("bottom", &VIPLobbyJXT::bottom)
        .field("viewportCamera", &VIPLobbyJXT::viewportCamera)
        .field("progressUI", &VIPLobbyJXT::progressUI)
        .field("topTierUI", &VIPLobbyJXT::topTierUI)
        .field("topTierPercentLabel", &VIPLobbyJXT::topTierPercentLabel)
        .field("topTierIcon", &VIPLobbyJXT::topTierIcon)
        .field("ulmaryDenLabel", &VIPLobbyJXT::ulmaryDenLabel)
        .field("ulmaryDenInfoIcon", &VIPLobbyJXT::ulmaryDenInfoIcon)
        .field("earlyAccessButtonTemplate", &VIPLobbyJXT::earlyAccessButtonTemplate)
        .method("vipDetailsClicked", &VIPLobbyJXT::vipDetailsClicked)
        .method("vipInfoIconClicked", &VIPLobbyJXT::vipInfoIconClicked);
}

void VIPLobbyJXT::onCreate()
{
    // Comes first: it fills the list and the standing through the overrides below, before anything
    // slides in.
    VIPLobby::onCreate();
    MainLobbyJXT::create3DEnvironment();
    if (const auto hall = MainLobbyJXT::environment3DAnim)
        hall->idleInVIP();
    // Kept off until slideIntoView turns it on, so this camera does not draw while the bars are
    // still waiting outside the screen.
    if (viewportCamera)
        viewportCamera->setEnabled(false);
    updateUDState();
    RoutineRunner::instance()->startRoutine(slideIntoView());
}

void VIPLobbyJXT::organizeOptions()
{
    VIPLobby::organizeOptions();
    // The base took this option out before sorting; put back at index 0, it leads the list
    // whatever its sort key.
    if (earlyAccessOption)
        options.insertAt(0, earlyAccessOption);
    if (!scroller)
        return;
    List<ListScroller::Item> items;
    for (const Shared<LobbyOption>& option : options) {
        // The premium tile needs a real game behind the early-access option. A coming-soon entry
        // without a game, or a room without the premium template, falls back to the ordinary tile.
        const bool isPremium = option == earlyAccessOption && option->game && earlyAccessButtonTemplate;
        items.push_back(makeShared<ListScrollerItem>(isPremium ? earlyAccessButtonTemplate : optionButtonTemplate,
            ListScrollerItemDelegate{this, &VIPLobbyJXT::configureOptionPanel}, option));
    }
    scroller->setItemMap(items);
}

// Fills one tile from the option that organizeOptions stored in the item. The item is taken by
// value, so the coroutine holds its own reference for as long as it runs.
Routine VIPLobbyJXT::configureOptionPanel(Shared<ListScrollerItem> item)
{
    const auto option = item->data.as<Shared<LobbyOption>>();
    const auto button = item->panel->component<LobbyOptionButton>();
    if (!button)
        co_return logError("VIPLobbyJXT: the machine's tile has no LobbyOptionButton.");
    option->button = button;
    button->setup(option);
    startRoutine(option->loadImages());
}

// Replaces the base version without calling it, since this room swaps two whole panels where the
// base moves badges. The level is still returned, null included, as callers of the base expect.
Shared<VIPLevel> VIPLobbyJXT::refreshUI()
{
    const Shared<VIPLevel> level = playerLevel();
    const Shared<VIPLevel> max = VIPLevel::maxLevel;
    if (!level || !max) {
        // Nothing sound to show for a level the ladder lacks.
        SafeSet::sceneObjectActive(progressUI, false);
        SafeSet::sceneObjectActive(topTierUI, false);
        // The button's label does not depend on the ladder, so it is brought up to date even when
        // both panels are hidden.
        updateUDState();
        return level;
    }
    // Levels are compared by identity for the top and by number for the way there. At level 3 of 8
    // the progress panel shows and the top-tier one is hidden; at level 8 it is the other way
    // round.
    SafeSet::sceneObjectActive(progressUI, level != max && level->levelNumber < max->levelNumber);
    SafeSet::sceneObjectActive(topTierUI, level == max);
    if (level->levelNumber < max->levelNumber) {
        SafeSet::vipIconLevel(badge(0), level);
        setProgressMeter(level);
    } else {
        // A fixed 100, as the top level has no next one to measure progress against.
        SafeSet::labelText(topTierPercentLabel, Localize::text("{0}_percent", CommonText::formatNumber(100)));
        SafeSet::vipIconLevel(topTierIcon, level);
    }
    updateUDState();
    return level;
}

// One answer drives both the label and the info icon, so the icon appears exactly when the button
// offers to sign up.
void VIPLobbyJXT::updateUDState()
{
    const bool prompt = LinkedVipProgram::shouldPromptForConnect();
    SafeSet::labelText(ulmaryDenLabel, Localize::textUpper(prompt ? "vip_sign_button" : "benefits"));
    SafeSet::sceneObjectActive(ulmaryDenInfoIcon, prompt);
}

// While the button leads to the connect dialog, the benefits stay reachable through the info icon
// beside it.
void VIPLobbyJXT::vipDetailsClicked()
{
    if (LinkedVipProgram::shouldPromptForConnect() && !LinkedVipProgram::isConnected)
        LinkedVipConnectDialog::showDialog(false);
    else
        VIPBenefitsDialog::showDialog(false, false);
}

void VIPLobbyJXT::vipInfoIconClicked()
{
    // Asked again at the click, because the icon's visibility dates from the last updateUDState.
    if (LinkedVipProgram::shouldPromptForConnect())
        VIPBenefitsDialog::showDialog(false, false);
}

Routine VIPLobbyJXT::transitionToMainLobby()
{
    // Waits for the shared part, which has input switched off before anything starts to move.
    co_yield startRoutine(VIPLobby::transitionToMainLobby());
    if (const auto overlay = Overlay::instance())
        overlay->top->hideLobbyButton();
    slideObject(top, WidgetExt::uiScreenHeight());
    slideObject(bottom, -WidgetExt::uiScreenHeight());
    // As long as the tweens in slideObject take, so both bars have finished before the hall begins
    // its own move.
    co_yield WaitSeconds(SLIDE_TIME);
    if (const auto hall = MainLobbyJXT::environment3DAnim)
        co_yield startRoutine(hall->vipToMain());
    // The main lobby is created before this room is destroyed.
    LobbyLoader::instance()->createMainLobby();
    // No yield follows, so the routine still reaches the line that turns input back on within the
    // same step.
    destroy(sceneObject());
    WidgetExt::enableAllMouseInput();
}

Routine VIPLobbyJXT::slideIntoView()
{
    const float height = WidgetExt::uiScreenHeight();
    // The bars jump one screen height up and down before the first yield; the wait for loading
    // then passes with them out of view, and the slide is not spent behind a loading screen.
    if (top)
        CommonTransform::setY(top->transform(), height);
    if (bottom)
        CommonTransform::setY(bottom->transform(), -height);
    while (Loading::isLoading())
        co_yield nextFrame;
    slideObject(top, 0);
    slideObject(bottom, 0);
    co_yield nextFrame;
    if (viewportCamera)
        viewportCamera->setEnabled(true);
}

// Moves along local y alone and skips a bar that the room does not have.
void VIPLobbyJXT::slideObject(const Ref<SceneObject>& object, float y)
{
    if (object)
        Tween::moveTo(object, Axes::y(y), {.time = SLIDE_TIME, .ease = Ease::InOutQuad, .local = true});
}

} // namespace casino
