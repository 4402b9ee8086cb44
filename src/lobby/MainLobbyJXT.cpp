/*
 * Builds the lobby's scrolling list of tiles and moves the lobby in and out of view.
 * organizeOptions() merges pinned and unpinned options into one list, picks a template for each
 * and gives them to the scroller, which calls back to configure a tile. preAwake() starts the
 * entrance, which holds until loading is over and the pictures are in or their time has run out.
 * The transitions slide the bars away, create the next lobby and then destroy this one. The scroll
 * position is saved on the way out and restored after the slider has reported its first value.
 */
#include "lobby/MainLobbyJXT.h"

#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/data/DisposableObject.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "dialogs/scrollers/ListScroller.h"
#include "dialogs/scrollers/ListScrollerItem.h"
#include "features/campaigns/LikelyToLapse.h"
#include "features/campaigns/VOZLobby.h"
#include "features/friends/MFSDialog.h"
#include "lobby/Lobby3DEnvironmentJXT.h"
#include "lobby/LobbyLoader.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LobbyInfo.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/data/Pinned.h"
#include "lobby/options/LobbyOptionButton.h"
#include "lobby/options/LobbyOptionButtonGeneric.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTopJXT.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Rounding.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Axes.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Slider.h"
#include "store/sales/SubscriptionEvent.h"
#include "store/sales/SubscriptionManager.h"
#include "store/vip/VIPNewIcon.h"
#include "ui/WidgetExt.h"
#include "ui/effects/fades/BlackFaderScript.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(MainLobbyJXT, MainLobby);

REGISTER_RESET(MainLobbyJXT);

namespace {

// The scroll position is kept as a whole number of thousandths: 0.437 is saved as 437 and comes
// back as 0.437. Being a float, it also keeps the division on restoring from being a whole-number
// one.
constexpr float SCROLL_STEPS = 1000;
constexpr float LIST_TOP = 1;

// Shows the holder and plays the animation according to the event's state. If the event or the
// animator is missing, the holder is left as it was.
void updateBurner(SubscriptionEvent::Type type, const Ref<SceneObject>& holder, const Ref<Animator>& animator)
{
    const Shared<SubscriptionEvent> event = SubscriptionManager::getEventByType(type);
    if (!event || !animator)
        return;
    SafeSet::sceneObjectActive(holder, event->isActive());
    animator->play(event->isActive() ? "on intro" : "off");
}

} // namespace

void MainLobbyJXT::describe(Description<MainLobbyJXT>& type)
{
    type.method("sliderChanged", &MainLobbyJXT::sliderChanged)
        .method("friendsClicked", &MainLobbyJXT::friendsClicked)
        .method("friendsMaskClicked", &MainLobbyJXT::friendsMaskClicked)
        .method("inviteFriendsClicked", &MainLobbyJXT::inviteFriendsClicked)
        .field("scroller", &MainLobbyJXT::scroller)
        .field("scrollerViewportSizer", &MainLobbyJXT::scrollerViewportSizer)
        .field("slider", &MainLobbyJXT::slider)
        .field("top", &MainLobbyJXT::top)
        .field("bottom", &MainLobbyJXT::bottom)
        .field("backgroundTint", &MainLobbyJXT::backgroundTint)
        .field("friendsListPopout", &MainLobbyJXT::friendsListPopout)
        .field("inviteFriendsIncentivized", &MainLobbyJXT::inviteFriendsIncentivized)
        .field("inviteFriendsOld", &MainLobbyJXT::inviteFriendsOld)
        .field("inviteFriendsText", &MainLobbyJXT::inviteFriendsText)
        .field("friendsList", &MainLobbyJXT::friendsList)
        .field("friendPanel", &MainLobbyJXT::friendPanel)
        .field("friendPanelSmallDevice", &MainLobbyJXT::friendPanelSmallDevice)
        .field("friendsIcon", &MainLobbyJXT::friendsIcon)
        .field("friendsIconSparkle", &MainLobbyJXT::friendsIconSparkle)
        .field("friendsIconTooltip", &MainLobbyJXT::friendsIconTooltip)
        .field("viewportCamera", &MainLobbyJXT::viewportCamera)
        .field("vipIcon", &MainLobbyJXT::vipIcon)
        .field("optionTemplate1X1Container", &MainLobbyJXT::optionTemplate1X1Container)
        .field("optionButtonTemplateGeneric1X2", &MainLobbyJXT::optionButtonTemplateGeneric1X2)
        .field("sneakPreviewIconTemplate", &MainLobbyJXT::sneakPreviewIconTemplate)
        .field("sparklesParticle", &MainLobbyJXT::sparklesParticle)
        .field("autoCollectBurnerParent", &MainLobbyJXT::autoCollectBurnerParent)
        .field("inboxBurnerParent", &MainLobbyJXT::inboxBurnerParent)
        .field("autoCollectBurnerAnimation", &MainLobbyJXT::autoCollectBurnerAnimation)
        .field("inboxBurnerAnimation", &MainLobbyJXT::inboxBurnerAnimation);
}

// Only keeps the template. The environment itself is made by create3DEnvironment(), which
// preAwake() calls.
void MainLobbyJXT::lobby3DBundleLoadSuccess(std::string assetPath, Value obj, Shared<Dict> data)
{
    environment3DTemplate = obj.valueOr(Ref<SceneObject>());
}

void MainLobbyJXT::lobby3DBundleLoadFailure(std::string assetPath, Shared<Dict> data)
{
    logWarning("Failed to download Lobby 3D asset bundle. Lobby background will be empty.");
}

// Can be called repeatedly: an environment that already exists is kept, and without a downloaded
// template nothing is made.
void MainLobbyJXT::create3DEnvironment()
{
    if (!environment3DAnim && environment3DTemplate)
        environment3DAnim = instantiate(environment3DTemplate)->component<Lobby3DEnvironmentJXT>();
}

// Drops the shared template and environment, so a lobby made after a reset does not pick up
// objects from before it.
void MainLobbyJXT::resetStaticClassData()
{
    environment3DTemplate = nullptr;
    environment3DAnim = nullptr;
}

Shared<LobbyOption> MainLobbyJXT::findLobbyOptionForGame(const std::string& gameKey) const
{
    for (const Shared<LobbyOption>& option : options) {
        // Some options, such as the portal, have no game and are passed over. The search covers
        // the list left by collectOptions(), so a coming soon option is not found and gives null.
        if (option->game && option->game->keyName == gameKey)
            return option;
    }
    return nullptr;
}

// While the player is choosing a machine both bars are hidden and the selection template is
// loaded. Leaving the mode brings the bars back and removes the selection template from each tile
// in the scroller.
void MainLobbyJXT::enableLikelyToLapseSelectMode(bool bEnable)
{
    Overlay::instance()->topJXT->sceneObject()->setActive(!bEnable);
    bottom->setActive(!bEnable);
    if (bEnable)
        return LikelyToLapse::instance()->loadLobbySelectInfoTemplate();
    for (const Ref<SceneObject>& tile : scroller->sceneObject()->children())
        LikelyToLapse::instance()->deleteMachineSelectTemplate(tile);
}

void MainLobbyJXT::updateSubscriptionItems()
{
    updateBurner(SubscriptionEvent::Type::AUTO_COLLECT, autoCollectBurnerParent, autoCollectBurnerAnimation);
    updateBurner(SubscriptionEvent::Type::GIFT_MULTIPLIER, inboxBurnerParent, inboxBurnerAnimation);
}

// Applies one state to both burners and to the objects of their animators, without looking at the
// separate events as updateSubscriptionItems() does.
void MainLobbyJXT::onSubscriptionStateChange(bool active)
{
    SafeSet::sceneObjectActive(autoCollectBurnerParent, active);
    SafeSet::sceneObjectActive(inboxBurnerParent, active);
    SafeSet::componentSceneObjectActive(autoCollectBurnerAnimation, active);
    SafeSet::componentSceneObjectActive(inboxBurnerAnimation, active);
}

// Leaves in stages: the base class's part, the bars and tint moving away, the list switched off,
// and the environment's own animation if there is one. Only then is the next lobby created.
Routine MainLobbyJXT::transitionToVIPLobby()
{
    co_yield startRoutine(MainLobby::transitionToVIPLobby());
    co_yield nextFrame;
    fadeBackground(0);
    slideObject(top, WidgetExt::uiScreenHeight());
    slideObject(bottom, -WidgetExt::uiScreenHeight());
    // The fade and slides above run on their own, so this wait of the same length lets them finish
    // before the list disappears.
    co_yield WaitSeconds(TRANSITION_TIME);
    // With only its camera off, the list would be drawn by the UI camera above it.
    viewportCamera->sceneObject()->setActive(false);
    if (environment3DAnim)
        co_yield startRoutine(environment3DAnim->mainToVIP());

    LobbyLoader::instance()->createVIPLobby();
    // The new lobby gets a frame before this one goes. cleanupBeforeDestroy() has to come ahead of
    // destroy(), as it reads the scroller to save the position.
    co_yield nextFrame;
    cleanupBeforeDestroy();
    destroy(sceneObject());
    WidgetExt::enableAllMouseInput();
}

Routine MainLobbyJXT::transitionToVOZLobby()
{
    co_yield startRoutine(MainLobby::transitionToVOZLobby());
    Audio::play("TransitionZIZU");
    slideObject(top, WidgetExt::uiScreenHeight());
    slideObject(bottom, -WidgetExt::uiScreenHeight());
    // The fade takes as long as the bars need to slide out, and without a fader the same time is
    // simply waited. The screen is left black for the next lobby to clear.
    if (const auto fader = BlackFaderScript::instance())
        co_yield startRoutine(fader->fadeTo(1, TRANSITION_TIME));
    else
        co_yield WaitSeconds(TRANSITION_TIME);
    viewportCamera->sceneObject()->setActive(false);

    LobbyLoader::instance()->createVOZLobby();
    co_yield nextFrame;
    cleanupBeforeDestroy();
    destroy(sceneObject());
}

void MainLobbyJXT::cleanupBeforeDestroy()
{
    MainLobby::cleanupBeforeDestroy();
    // restorePreviousScrollPosition() reads this back and takes a negative value to mean that
    // there is nothing to restore.
    pageBeforeGame = roundToInt(scroller->normalizedScroll() * SCROLL_STEPS);
}

// Passes the slider's value on to the list. The first call also releases
// restoreWhenSliderReports(), which waits for didInitSlider.
void MainLobbyJXT::sliderChanged(float val)
{
    scroller->setNormalizedScroll(val);
    didInitSlider = true;
}

// Sets the lobby up out of sight. The viewport camera is off when this ends, and slideIntoView(),
// started last, turns it on again when the lobby is ready.
void MainLobbyJXT::preAwake()
{
    const Ref<SceneObject> sparkle = touchSparkle->sceneObject();
    WidgetExt::attachToAnchor(sparkle, WidgetExt::SceneAnchor::OVERLAY_CENTER, transform()->localPosition());
    // The sparkle is attached to the overlay's anchor and not left with the lobby, so it is
    // registered for disposal in its own right.
    DisposableObject::registerObject(sparkle);
    sparkle->setActive(false);

    create3DEnvironment();
    if (environment3DAnim)
        environment3DAnim->idleInMain();
    refreshFriendsList();
    slider->sceneObject()->setActive(false);
    mfsMode = MFSDialog::Mode::CREDITS;
    // Selection mode applies only until a machine has been chosen.
    if (const auto event = LikelyToLapse::instance(); event && !event->isSlotGameSelected)
        enableLikelyToLapseSelectMode(true);

    MainLobby::preAwake();
    // Coming back from the themed lobby, which left the screen black.
    if (const auto fader = BlackFaderScript::instance())
        startRoutine(fader->fadeTo(0, TRANSITION_TIME));
    // A hidden slider never starts, and so would never report a value of its own accord.
    slider->setValue(LIST_TOP);
    viewportCamera->setEnabled(false);
    SafeSet::vipIconLevel(vipIcon, SlotsPlayer::instance()->vipNewLevel);
    startRoutine(slideIntoView());
}

void MainLobbyJXT::postAwake()
{
    MainLobby::postAwake();
    startRoutine(initIncentiveIntro());
}

void MainLobbyJXT::restorePreviousScrollPosition()
{
    // After an automatic launch the lobby has not been seen yet, and opens at its top.
    if (pageBeforeGame >= 0)
        startRoutine(restoreWhenSliderReports());
}

// Turns the lobby's data into scroller items, each carrying its template, the callback that fills
// the tile, and the option as its data. Without lobby data the scroller is left as it is.
void MainLobbyJXT::organizeOptions()
{
    if (!lobbyInfo)
        return;
    collectOptions();
    List<ListScroller::Item> items;
    for (const Shared<LobbyOption>& option : options) {
        if (const Ref<SceneObject> tile = chooseTemplate(*option))
            items.push_back(makeShared<ListScrollerItem>(
                tile, ListScrollerItemDelegate{this, &MainLobbyJXT::configureOptionPanel}, option));
        else if (!option->isThemedLobbyPortal()) // A portal whose download failed is left out.
            logError("Could not find a condition to choose a lobby option template for JXT.");
    }
    scroller->setItemMap(items);
}

// Starts from the unpinned options, puts the pinned ones in at their places, then removes what may
// not be shown.
void MainLobbyJXT::collectOptions()
{
    options = lobbyInfo->unpinnedOptions;
    for (int page = 0; page < lobbyInfo->pages; ++page) {
        for (const Shared<LobbyOption>& option : lobbyInfo->pinnedOptions.valueOr(page)) {
            // Turns a place on a page into one in the whole list. With 8 spots to a page, x 2 on
            // page 1 gives 10. If the list holds only 7 options so far, the smaller number wins
            // and the option goes at the end.
            const int place = option->pinned->x + MAIN_BUTTON_SPOTS_PER_PAGE_JXT * page;
            options.insertAt(std::min(place, options.count()), option);
        }
    }
    // Removal comes after placing, so pinned places are counted with the coming soon options still
    // in, and the tiles behind a removed one move up. In selection mode a machine whose game is
    // coming soon goes too, since the player could not pick it.
    std::erase_if(options, [](const Shared<LobbyOption>& option) {
        const bool cannotBeChosen =
            LikelyToLapse::isInGameSelectionMode() && option->game && option->game->isComingSoon;
        return option->type == LobbyOption::Type::COMING_SOON || cannotBeChosen;
    });
}

// The order of the checks matters: feature tiles and the portal are settled first, as they need no
// game, and the lines after the null check read the game freely. Null tells organizeOptions() to
// leave the option out.
Ref<SceneObject> MainLobbyJXT::chooseTemplate(LobbyOption& option) const
{
    if (const Ref<SceneObject> tile = featureTileTemplate(option))
        return tile;
    if (option.isThemedLobbyPortal())
        return VOZLobby::optionTemplatePortal;
    if (!option.game) {
        logWarning("option with no game: " + option.name);
        return nullptr;
    }
    if (option.game->xp->isSkuGameUnlock)
        return optionButtonTemplateLearnMore1X2;
    // A side effect of choosing the general template: the option gets its picture's path here,
    // ahead of the loadImages() call in configureOptionPanel().
    option.imageFilename = option.game->lobbyImagePath();
    return optionButtonTemplateGeneric1X2;
}

// Called by the scroller to fill a tile for an option. The tile may have served another option
// before, so what differs between options has to be set again.
Routine MainLobbyJXT::configureOptionPanel(Shared<ListScrollerItem> item)
{
    const auto option = item->data.as<Shared<LobbyOption>>();
    const auto button = item->panel->component<LobbyOptionButton>();
    option->button = button;
    if (!button)
        co_return logError("no LobbyOptionButton found");

    // The tile may last have shown a machine that is coming soon.
    button->setSelectable(true);
    // Only a general tile pinned to more than one row is given a frame size worked out from its
    // span. Other tiles keep the size of their template.
    if (button.as<LobbyOptionButtonGeneric>() && option->isPinned && option->pinned->height > 1)
        button->setup(option, getFrameWidth(option->pinned->width), getFrameHeight(option->pinned->height));
    else
        button->setup(option);
    // Started without waiting, so the tile is usable before its picture arrives. slideIntoView()
    // does the waiting for the list as a whole.
    startRoutine(option->loadImages());
}

Routine MainLobbyJXT::restoreWhenSliderReports()
{
    // The slider's first report sets the list to the top. Restoring before it would be
    // overwritten, so this holds until sliderChanged() has run.
    while (!didInitSlider)
        co_yield nextFrame;
    scroller->setNormalizedScroll(pageBeforeGame / SCROLL_STEPS);
    scroller->refreshPanels();
}

// Places the bars one screen height above and below, waits until the lobby can be seen properly,
// then brings bars, tint and list in together.
Routine MainLobbyJXT::slideIntoView()
{
    setBackgroundTintAlpha(0);
    CommonTransform::setY(top->transform(), WidgetExt::uiScreenHeight());
    CommonTransform::setY(bottom->transform(), -WidgetExt::uiScreenHeight());
    // Both burners start hidden, and only an active subscription lets updateSubscriptionItems()
    // turn them on according to their own events.
    SafeSet::sceneObjectActive(autoCollectBurnerParent, false);
    SafeSet::sceneObjectActive(inboxBurnerParent, false);
    if (SubscriptionManager::isUserSubscriptionActive())
        updateSubscriptionItems();

    // Nothing covers the lobby on the way back from the VIP room, and with only its camera off the list would be drawn
    // by the UI camera above it, its tiles black while their pictures are painted. So the list shows as the bars slide
    // in, once the tiles' pictures are in.
    const Ref<SceneObject> list = viewportCamera->sceneObject();
    // Read before the wait below, as loading is over by the time the result is used. During
    // loading the list can stay active.
    const bool isHidden = !Loading::isLoading();
    if (isHidden)
        list->setActive(false);
    while (Loading::isLoading())
        co_yield nextFrame;
    co_yield nextFrame;
    // The limit keeps a picture that is slow or does not arrive from holding the lobby back for
    // good.
    co_yield startRoutine(LobbyOption::untilImagesLoaded(options, PICTURES_WAIT_LIMIT));
    if (isHidden)
        list->setActive(true);
    fadeBackground(BACKGROUND_FULL_ALPHA);
    slideObject(top, 0);
    slideObject(bottom, 0);
    viewportCamera->setEnabled(true);
}

// Slides an object to a local y, with 0 as the resting place for both bars. An unset object is
// skipped, and reported only in debug mode.
void MainLobbyJXT::slideObject(const Ref<SceneObject>& object, float y)
{
    if (object)
        Tween::moveTo(object, Axes::y(y), {.time = TRANSITION_TIME, .ease = Ease::InOutQuad, .local = true});
    else if (Data::debugMode)
        logError("MainLobbyJXT.slideObject :: obj is null!");
}

// Starts from the tint's present alpha, so a fade begun before the last one finished does not
// jump.
void MainLobbyJXT::fadeBackground(float alpha)
{
    Tween::value(sceneObject(), backgroundTint->alpha(), alpha, {this, &MainLobbyJXT::setBackgroundTintAlpha},
        {.time = TRANSITION_TIME});
}

void MainLobbyJXT::setBackgroundTintAlpha(float alpha)
{
    backgroundTint->setAlpha(alpha);
}

} // namespace casino
