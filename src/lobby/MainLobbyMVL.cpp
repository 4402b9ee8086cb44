/*
 * Runs a lobby whose game tiles sit on swipeable pages. As the page scroller makes a page,
 * onCreatePagePanel works out which option belongs at each spot, builds the tiles and starts
 * loading pictures for that page and its neighbours. displayedOptions records which options have a
 * live tile; after a scroll, those two or more pages away are dropped from it so that they can be
 * built anew. preAwake has to measure the layout before it scales it, and scale it before it
 * starts the scroller. The transitions cover the screen before they create the next lobby and
 * destroy this one.
 */
#include "lobby/MainLobbyMVL.h"

#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/CustomPlayerData.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "core/time/GameTimer.h"
#include "dialogs/ToDoList.h"
#include "dialogs/scrollers/PageScroller.h"
#include "features/campaigns/PlayerLoveWeek.h"
#include "features/campaigns/VOZLobby.h"
#include "features/friends/MFSDialog.h"
#include "features/promotions/carousel/LobbyCarousel.h"
#include "lobby/LobbyCurtainsTransition.h"
#include "lobby/LobbyLoader.h"
#include "lobby/MainLobbyBottomOverlayMVL.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyInfo.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/data/Pinned.h"
#include "lobby/options/LobbyOptionButton.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTopMVL.h"
#include "media/assets/DisplayAsset.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/input/TouchArea.h"
#include "platform/math/Vector.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Axes.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/layout/Stretch.h"
#include "sdk/analytics/StatsManager.h"
#include "server/actions/NetworkAction.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/CreditsEconomy.h"
#include "store/HyperEconomyIntroBuy.h"
#include "store/sales/BRAQSale.h"
#include "store/sales/BRAQSaleDialog.h"
#include "store/sales/RainyDayEvent.h"
#include "store/sales/RainyDayJarOverlayButton.h"
#include "store/vip/LinkedVipProgram.h"
#include "store/vip/LinkedVipProgramDialog.h"
#include "ui/WidgetExt.h"
#include "ui/effects/fades/BlackFaderScript.h"
#include "ui/touch/TouchInput.h"

#include <algorithm>
#include <cmath>

namespace casino {

REGISTER_COMPONENT(MainLobbyMVL, MainLobby);

namespace {

constexpr float FADE_TIME = 0.5f;
// A 16:9 screen, about 1.78, passes this limit and gets the arrows; a 4:3 screen, about 1.33, does
// not.
constexpr float ARROWS_ASPECT = 1.7f;
constexpr float ECONOMY_INTRO_DELAY = 5;
constexpr const char* POPCORN_VIEWED_KEY = "braq_sale_last_viewed_popcorn";

// Pages count from 0 in the scroller and from 1 in the statistics, so page 0 is logged as 1, in
// line with getTrackedScrollPosition.
void countPageChange(const char* control, const char* direction, const char* gesture, int newScrollPos)
{
    StatsManager::Instance()->LogCount("lobby", control, direction, "", "", gesture, newScrollPos + 1);
}

} // namespace

void MainLobbyMVL::describe(Description<MainLobbyMVL>& type)
{
    type.field("pageScroller", &MainLobbyMVL::pageScroller)
        .field("bottomOverlay", &MainLobbyMVL::bottomOverlay)
        .field("pageScrollerArrows", &MainLobbyMVL::pageScrollerArrows)
        .field("viewportSizerStretch", &MainLobbyMVL::viewportSizerStretch)
        .field("featureButtonsSizer", &MainLobbyMVL::featureButtonsSizer)
        .field("transitionTemplate", &MainLobbyMVL::transitionTemplate)
        .field("optionButtonTemplateGeneric", &MainLobbyMVL::optionButtonTemplateGeneric)
        .field("optionButtonTemplateComingSoon", &MainLobbyMVL::optionButtonTemplateComingSoon)
        .field("optionButtonTemplateAction", &MainLobbyMVL::optionButtonTemplateAction);
}

void MainLobbyMVL::refreshUserPanel()
{
    if (bottomOverlay)
        bottomOverlay->refreshUserPanel();
}

bool MainLobbyMVL::isOnFirstPage() const
{
    return pageScroller->page() == 0;
}

void MainLobbyMVL::scrollToFirstPage()
{
    pageScroller->scrollToFirstPage();
}

void MainLobbyMVL::scrollToLastPage()
{
    pageScroller->scrollToLastPage();
}

int MainLobbyMVL::getTrackedScrollPosition() const
{
    return pageScroller->page() + 1;
}

void MainLobbyMVL::refreshFriendsList()
{
    if (bottomOverlay)
        bottomOverlay->initializeFriendsPageScroller(0);
}

void MainLobbyMVL::updateFBConnectBonus()
{
    if (!bottomOverlay)
        return;
    const std::string bonus = CreditsEconomy::convertCredits(SlotsPlayer::instance()->mergeBonus);
    SafeSet::labelText(bottomOverlay->fbConnectLabelHalf, Localize::text("facebook_for_coins_{0}", bonus));
}

Routine MainLobbyMVL::resolutionChangeHandler()
{
    adjustForResolution();
    co_yield nextFrame;
    co_yield nextFrame;
    // Forcing forgets the near tiles too. An unforced clear would keep options within one page of
    // the current one, and onCreatePagePanel skips an option that still has its button, so a
    // rebuilt page would lack those tiles.
    clearDisplayedOptions(true);
    pageScroller->setScrollPos(pageScroller->scrollPos());
}

void MainLobbyMVL::pauseHandler(bool isPaused)
{
    // The handler runs on pausing and on resuming; the work below is for resuming alone.
    if (isPaused)
        return;
    if (const auto carousel = LobbyCarousel::instance())
        carousel->qadeReset();
    // The player may have come back from linking the account elsewhere, so the state is asked for
    // again while a link is pending.
    if (LinkedVipProgram::isPending && LinkedVipProgram::isEligible()) {
        NetworkAction::getNetworkState(&LinkedVipProgramDialog::onUnpauseCheck);
        NetworkAction::getVipStatus();
    }
}

Routine MainLobbyMVL::transitionToVIPLobby()
{
    co_yield startRoutine(MainLobby::transitionToVIPLobby());
    const auto curtains = instantiate(transitionTemplate)->component<LobbyCurtainsTransition>();
    // Waits until the curtains are shut, so that the swap of lobbies happens behind them.
    co_yield startRoutine(curtains->closeCurtains());
    LobbyLoader::instance()->createVIPLobby();
    // Started on RoutineRunner and not awaited, because this lobby is destroyed just below and the
    // opening has to carry on without it.
    RoutineRunner::instance()->startRoutine(curtains->openCurtains());
    cleanupBeforeDestroy();
    destroy(sceneObject());
}

Routine MainLobbyMVL::transitionToVOZLobby()
{
    // The steps of this transition run on RoutineRunner instead of on the lobby itself. The new
    // lobby is created once the fade to black has finished.
    co_yield RoutineRunner::instance()->startRoutine(MainLobby::transitionToVOZLobby());
    Audio::play("TransitionZIZU");
    co_yield RoutineRunner::instance()->startRoutine(BlackFaderScript::instance()->fadeTo(1, FADE_TIME));
    LobbyLoader::instance()->createVOZLobby();
    cleanupBeforeDestroy();
    destroy(sceneObject());
}

void MainLobbyMVL::slideFeatureButtonsOff(float time)
{
    if (const auto carousel = LobbyCarousel::instance())
        carousel->stopCarousel();
    // Moves in local space, as FEATURE_BUTTONS_ON_Y was read from the local position. The carousel
    // is stopped before the slide and started again only when the slide back on has completed.
    Tween::moveTo(featureArea(), Axes::y(FEATURE_BUTTONS_OFF_Y), {.time = time, .ease = Ease::InQuad, .local = true});
}

void MainLobbyMVL::slideFeatureButtonsOn(float time)
{
    Tween::moveTo(featureArea(), Axes::y(FEATURE_BUTTONS_ON_Y),
        {.time = time,
            .ease = Ease::InQuad,
            .local = true,
            .onComplete = {this, &MainLobbyMVL::startCarouselAfterSlide}});
}

Routine MainLobbyMVL::showHyperEconomyIntroWhenReady()
{
    // With music muted the intro comes at once; otherwise it waits five seconds first.
    if (!Audio::muteMusic())
        co_yield WaitSeconds(ECONOMY_INTRO_DELAY);
    Overlay::instance()->topMVL->createHyperEconomyIntro();
}

void MainLobbyMVL::preAwake()
{
    WidgetExt::attachToAnchor(sceneObject(), WidgetExt::SceneAnchor::CENTER, transform()->localPosition());
    MainLobby::preAwake();
    if (const auto fader = BlackFaderScript::instance())
        startRoutine(fader->fadeTo(0, FADE_TIME));
    // Taken here as the resting height, before a slide can move the area; slideFeatureButtonsOn
    // returns to it.
    FEATURE_BUTTONS_ON_Y = featureArea()->transform()->localPosition().y;
    // Must come before adjustForResolution, which overwrites spacingX with a scaled value. Each
    // later change of resolution multiplies this original, so the scales do not pile up.
    originalPageScrollerSpacingX = pageScroller->spacingX;
    adjustForResolution();
    // Comes after the scaling, so that the scroller starts with the right page scale and spacing.
    initPageScroller();
    if (bottomOverlay) {
        if (didLaunchGameSinceLastLobby)
            bottomOverlay->showDailyRaceTooltip(true);
        bottomOverlay->hideMask();
    }
    PlayerLoveWeek::getData();
}

void MainLobbyMVL::postAwake()
{
    // On a first visit the lobby starts on the second page, index 1, and glides back to the first,
    // which shows that there is more to scroll to. With a single page there is nothing to glide
    // from.
    if (isFirstTime && lobbyInfo->pages >= 2) {
        pageScroller->setScrollPosImmediate(1);
        startRoutine(queueSlideToPageOne());
    }
    updateFBConnectBonus();
    if (const auto jar = RainyDayJarOverlayButton::instance(); jar && !isFirstTime && RainyDayEvent::isActive())
        jar->showEventTooltip();
    MainLobby::postAwake();
    if (HyperEconomyIntroBuy::shouldShow())
        Overlay::instance()->topMVL->createHyperEconomyIntro();
    resurfacePopcornSale();
    // Warms the cache, so that the curtains never close bare.
    DisplayAsset::loadTextureToRenderer(nullptr, LobbyCurtainsTransition::CURTAIN_IMAGE_PATH);
}

void MainLobbyMVL::update()
{
    // The sparkle emits only while a touch is down. When the finger lifts, the emitter stays where
    // it last was and its rate drops to 0.
    touchSparkle->emissionRate = TouchInput::isTouchDown ? TOUCH_SPARKLE_EMISSION_RATE : 0;
    if (const auto camera = Camera::main(); camera && TouchInput::isTouchDown) {
        const Ref<Transform> sparkle = touchSparkle->transform();
        const Vec2 touch = TouchInput::position.toVec2();
        sparkle->setPosition(camera->screenToWorldPoint({touch.x, touch.y, sparkle->position().z}));
    }
    MainLobby::update();
    if (bottomOverlay)
        bottomOverlay->update();
}

bool MainLobbyMVL::shouldShowMFS() const
{
    return MainLobby::shouldShowMFS() && MFSDialog::shouldSurfaceAskForCredits();
}

void MainLobbyMVL::restorePreviousScrollPosition()
{
    // Page 0 needs no jump. clearDisplayedOptions is what records the position, after each scroll.
    if (pageBeforeGame > 0)
        pageScroller->setScrollPosImmediate(pageBeforeGame);
}

Ref<SceneObject> MainLobbyMVL::featureArea() const
{
    // The parent is what slides, while adjustForResolution scales the child. The two therefore do
    // not disturb each other.
    return featureButtonsSizer->sceneObject()->parent();
}

void MainLobbyMVL::startCarouselAfterSlide()
{
    if (const auto carousel = LobbyCarousel::instance())
        carousel->startAutoSlideTimer();
}

void MainLobbyMVL::initPageScroller()
{
    pageScroller->init(lobbyInfo->pages, {this, &MainLobbyMVL::onCreatePagePanel});
    pageScroller->onAfterScroll = {this, &MainLobbyMVL::onAfterGamesScroll};
    pageScroller->onClickPageIndicator = {this, [](int page) { countPageChange("page_dot", "", "click", page); }};
    pageScroller->onSwipeScrollLeft = {this, [](int page) { countPageChange("scroll_swipe", "left", "", page); }};
    pageScroller->onSwipeScrollRight = {this, [](int page) { countPageChange("scroll_swipe", "right", "", page); }};
    pageScroller->onClickScrollLeft = {
        this, [](int page) { countPageChange("page_scroll_arrow", "left", "click", page); }};
    pageScroller->onClickScrollRight = {
        this, [](int page) { countPageChange("page_scroll_arrow", "right", "click", page); }};
}

void MainLobbyMVL::resurfacePopcornSale()
{
    using Experiment = ExperimentWrapper::PopcornSaleExtraSurfacing;
    if (isFirstTime || !Experiment::isInExperiment() || !Experiment::shouldShowRTL())
        return;
    const int now = GameTimer::currentTime();
    // The earliest time for another showing: the last viewing plus the cooldown, converted to the
    // units of the clock.
    const int due = CustomPlayerData::getInt(POPCORN_VIEWED_KEY) + Experiment::cooldownTime() * SEC_TO_HOUR;
    const auto sale = BRAQSale::getSale(BRAQSale::SaleType::POPCORN);
    if (now >= 1 && sale && now >= due) {
        // Stored only when the dialog is about to open, so a visit without a sale does not start a
        // new cooldown.
        CustomPlayerData::setValue(POPCORN_VIEWED_KEY, now);
        BRAQSaleDialog::showDialog(sale, "");
    }
}

Routine MainLobbyMVL::queueSlideToPageOne()
{
    co_yield nextFrame;
    // The slide goes through the to-do list, so it takes its turn with the other things queued
    // there.
    ToDoList::addFunction(&slideToPageOne);
}

// Static, because the list may call it after the lobby that queued it has gone; the lobby is
// looked up afresh through mvl().
void MainLobbyMVL::slideToPageOne(Shared<Dict> args)
{
    // Removed before the checks, so the entry leaves the list even when there is no lobby to
    // slide.
    ToDoList::removeFunction(&slideToPageOne);
    const auto lobby = mvl();
    if (!lobby || !lobby->pageScroller)
        return;
    // The scroll time is doubled just for this call and then put back: 0.5 becomes 1 for the glide
    // and 0.5 again for later scrolls.
    lobby->pageScroller->baseScrollTime *= 2;
    lobby->pageScroller->setScrollPosQuietly(0);
    lobby->pageScroller->baseScrollTime /= 2;
}

void MainLobbyMVL::adjustForResolution()
{
    const float aspect = WidgetExt::aspectRatio();
    const float relative = aspect / IPAD_ASPECT;
    // The scale follows the screen's width relative to an iPad until it meets the cap.
    const float scale = std::min(relative, MAX_VIEWPORT_SCALE);
    pageScrollerArrows->setActive(aspect > ARROWS_ASPECT);
    pageScroller->scalePage = scale;
    pageScroller->spacingX = scale * originalPageScrollerSpacingX;
    // Below the cap this is 1, the full width. If relative were 1.5 and the cap 1.2, it would be
    // 0.8, so the viewport narrows as the screen outgrows the tiles.
    viewportSizerStretch->relativeSize.x = scale / relative;
    featureButtonsSizer->setLocalScale({scale, scale, scale});
    // A page grows from its top left corner, so its holder moves to keep it centred.
    CommonTransform::setX(pageScroller->transform()->parent(), -scale * getFrameWidth(MAIN_BUTTON_SPOTS_PER_ROW) / 2);
}

// Maps each spot of a page to its option. Pinned spots take their own option; the others take the
// unpinned options in order, beginning at the page's starting index.
OrderedMap<int, Shared<LobbyOption>> MainLobbyMVL::optionsBySpot(int page) const
{
    OrderedMap<int, Shared<LobbyOption>> options;
    List<Shared<LobbyOption>> placed;
    int next = lobbyInfo->pageStartingIndexes[page];
    for (int spot = 0; spot < MAIN_BUTTON_SPOTS_PER_PAGE; ++spot) {
        // Spots run along a row before going down: with four to a row, spot 6 is column 2, row 1.
        const int column = spot % MAIN_BUTTON_SPOTS_PER_ROW;
        const int row = spot / MAIN_BUTTON_SPOTS_PER_ROW;
        const bool isPinned = lobbyInfo->pinnedSpots[page].contains(spot);
        // The index advances only at unpinned spots. If the page starts at 10 and spot 1 is
        // pinned, spot 0 takes option 10 and spot 2 takes option 11.
        const auto option = isPinned ? getPinnedOption(page, column, row) : lobbyInfo->unpinnedOptions[next++];
        if (isPinned && !option)
            logWarning(formatText("Couldn't find option at {0}, {1}, {2}, {3}", page, spot, column, row));
        // An option that turns up at several spots keeps the first, so it gets one tile. Spots
        // without an option are left out of the map.
        if (option && !placed.contains(option)) {
            placed.push_back(option);
            options[spot] = option;
        }
    }
    return options;
}

void MainLobbyMVL::onCreatePagePanel(Ref<SceneObject> pagePanel, int page)
{
    for (const auto& [spot, option] : optionsBySpot(page)) {
        // A jump can drop a page and build it again before its options have been forgotten.
        if (!displayedOptions.contains(option) || !option->button)
            createTile(option, pagePanel, page, spot);
    }
    // The range is clamped at both ends: of five pages, page 0 loads 0 and 1, page 2 loads 1 to 3,
    // and page 4 loads 3 and 4.
    for (int near = std::max(page - 1, 0); near <= std::min(page + 1, lobbyInfo->pages - 1); ++near)
        loadOptionImages(near);
}

void MainLobbyMVL::createTile(const Shared<LobbyOption>& option, const Ref<SceneObject>& pagePanel, int page, int spot)
{
    const Ref<SceneObject> tileTemplate = chooseTemplate(*option);
    // Without a template the option gets no button and is not listed as displayed, so it is tried
    // again when its page is next made.
    if (!tileTemplate)
        return;
    const bool isPinned = lobbyInfo->pinnedSpots[page].contains(spot);
    // Only a pinned option can span several frames; an unpinned one measures one by one.
    const float width = getFrameWidth(isPinned ? option->pinned->width : 1);
    const float height = getFrameHeight(isPinned ? option->pinned->height : 1);
    const Ref<SceneObject> tile = Widgets::addChild(pagePanel, tileTemplate);
    option->panel = tile;
    option->button = tile->component<LobbyOptionButton>();
    option->button->setup(option, page, width, height);
    if (const auto area = tile->component<TouchArea>()) {
        area->size = {width, height, 1};
        // The tile's origin is its top left corner, so the middle lies to the right and below: a
        // tile of 200 by 100 has its centre at (100, -50).
        area->center = {width / 2, -height / 2, 0};
    }
    const float x = spot % MAIN_BUTTON_SPOTS_PER_ROW * BUTTON_SPACING_X();
    // The integer division comes first and gives the row, so tiles of the same row share one y,
    // and lower rows are further down.
    const float y = spot / MAIN_BUTTON_SPOTS_PER_ROW * -BUTTON_SPACING_Y();
    tile->transform()->setLocalPosition({x, y, 0});
    CommonSceneObject::setLayerRecursively(tile, pagePanel->layer());
    // A rebuilt option can still be listed from before, and a second entry would make it count
    // twice.
    if (!displayedOptions.contains(option))
        displayedOptions.push_back(option);
}

Ref<SceneObject> MainLobbyMVL::chooseTemplate(const LobbyOption& option) const
{
    // Feature tiles are tried first and so override the choice by type. The last line reads
    // option.game, which is why the types handled before it must return earlier.
    if (const Ref<SceneObject> tile = featureTileTemplate(option))
        return tile;
    if (option.type == LobbyOption::Type::COMING_SOON)
        return optionButtonTemplateComingSoon;
    if (option.type == LobbyOption::Type::ACTION)
        return option.action == "voz_lobby" ? VOZLobby::optionTemplatePortal : optionButtonTemplateAction;
    return option.game->xp->isSkuGameUnlock ? optionButtonTemplateLearnMore1X2 : optionButtonTemplateGeneric;
}

void MainLobbyMVL::loadOptionImages(int page)
{
    // Works from the options, not from tiles, so a neighbouring page can load its pictures before
    // it has been built.
    for (const auto& [spot, option] : optionsBySpot(page))
        startRoutine(option->loadImages());
}

void MainLobbyMVL::onAfterGamesScroll()
{
    clearDisplayedOptions(false);
}

void MainLobbyMVL::clearDisplayedOptions(bool doForce)
{
    for (const Shared<LobbyOption>& option : displayedOptions) {
        // The empty test has to precede the distance test, which reads the button. On page 3, a
        // tile of page 1 is forgotten and one of page 2 is kept.
        if (doForce || !option->button || std::abs(option->button->page - pageScroller->page()) >= 2)
            option->button = nullptr;
    }
    // Entries are removed in a second pass, because erasing inside the loop above would disturb
    // its iteration.
    std::erase_if(displayedOptions, [](const Shared<LobbyOption>& option) { return !option->button; });
    pageBeforeGame = pageScroller->scrollPos();
}

} // namespace casino
