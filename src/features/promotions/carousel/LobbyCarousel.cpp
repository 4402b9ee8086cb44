/*
 * Runs the lobby's strip of slides from CarouselData::looped, where an index is both a page and a
 * slide. init hands the page count to the scroller, whose callback onCreatePagePanel copies the
 * template for the slide's type, gives it the data and starts it. delayTimer drives the movement:
 * update advances when it expires, and while it is null the strip stands still. A touch clears the
 * timer, and the page indicator or the arrows start it again with a pause length of its own.
 */
#include "features/promotions/carousel/LobbyCarousel.h"

#include "core/scene/CommonTransform.h"
#include "core/time/GameTimer.h"
#include "dialogs/scrollers/PageScroller.h"
#include "features/promotions/DoSomething.h"
#include "features/promotions/carousel/CarouselPanelBase.h"
#include "platform/base/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"
#include "services/ads/SupersonicAdManager.h"
#include "services/ads/WatchToEarnLinks.h"
#include "store/rewards/WatchToEarn.h"
#include "ui/touch/SwipeArea.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(LobbyCarousel, RuxoCoroutineBehaviour);
REGISTER_RESET(LobbyCarousel);

namespace {

constexpr const char* watchToEarnAction = "watch_to_earn";

} // namespace

void LobbyCarousel::describe(Description<LobbyCarousel>& type)
{
    type.field("pageScroller", &LobbyCarousel::pageScroller)
        .field("carouselPanelTemplates", &LobbyCarousel::carouselPanelTemplates)
        .method("slideClicked", &LobbyCarousel::slideClicked)
        .method("startTouchingCarousel", &LobbyCarousel::startTouchingCarousel);
}

void LobbyCarousel::onCreate()
{
    current = this;
    qadeCooldown = makeShared<GameTimer>(QADE_CHECK_COOLDOWN);
    // Must be read before init, which moves the scroller back to this place. Read later, it could
    // be a position in the middle of scrolling.
    defaultX = pageScroller->transform()->localPosition().x;
    init();
}

// Can be run again for a new set of slides: scrolling is stopped before the position is reset, so
// that a running scroll does not move it away again. The callbacks are in place before the
// scroller starts on its pages.
void LobbyCarousel::init()
{
    pageScroller->stopScrollingImmediately();
    CommonTransform::setX(pageScroller->transform(), defaultX);
    pageScroller->onAfterScroll = {this, &LobbyCarousel::onAfterScroll};
    pageScroller->onClickPageIndicator = {this, &LobbyCarousel::onClickPageIndicator};
    pageScroller->onClickScrollLeft = {this, &LobbyCarousel::onClickScrollLeft};
    pageScroller->onClickScrollRight = {this, &LobbyCarousel::onClickScrollRight};
    pageScroller->init(CarouselData::looped.count(), {this, &LobbyCarousel::onCreatePagePanel});
    startAutoSlideTimer();
}

// With one slide or none there is nowhere to go, so the timer is null. Otherwise the wait is that
// of the slide at the scroller's present position.
void LobbyCarousel::startAutoSlideTimer()
{
    delayTimer =
        CarouselData::looped.count() > 1 ? makeShared<GameTimer>(displaySecondsAt(pageScroller->scrollPos())) : nullptr;
}

int LobbyCarousel::displaySecondsAt(int position) const
{
    const List<Shared<CarouselData>>& looped = CarouselData::looped;
    return looped.hasIndex(position) ? looped[position]->seconds : DISPLAY_SECONDS_DEFAULT;
}

void LobbyCarousel::update()
{
    if (delayTimer && delayTimer->isExpired()) {
        // The strip moves before the timer is made, so the new wait is looked up after the change
        // of page.
        advance();
        startAutoSlideTimer();
    }
}

// With a maxPage of 4, position 2 moves on to 3, and position 3 returns to the first page, as 3 +
// 1 equals 4.
void LobbyCarousel::advance()
{
    // The last page is the copy of the first slide, from which the strip jumps back without a sound.
    if (pageScroller->scrollPos() + 1 == pageScroller->maxPage())
        pageScroller->resetToFirstPage();
    else
        pageScroller->setScrollPosQuietly(pageScroller->scrollPos() + 1);
}

void LobbyCarousel::slideClicked()
{
    const List<Shared<CarouselData>>& looped = CarouselData::looped;
    if (looped.empty())
        return;
    // currentPage is written when a scroll ends, so a tap during a scroll counts for the page
    // where the strip last came to rest.
    const int index = pageScroller->isScrolling ? currentPage : pageScroller->scrollPos();
    if (!looped.hasIndex(index))
        return;
    // Held by a pointer of its own, so the slide lives on even if its action changes the list.
    const Shared<CarouselData> slide = looped[index];
    // Logged before the action runs, and also for slides that have no action.
    StatsManager::Instance()->LogCount(
        "bottom_nav", "carousel", "carousel_item", slide->getTrackingInfo(index), "", "click", 1);
    if (!slide->action().empty())
        DoSomething::now(slide->action());
}

void LobbyCarousel::startTouchingCarousel()
{
    delayTimer = nullptr;
}

void LobbyCarousel::stopCarousel()
{
    delayTimer = nullptr;
}

// Restarts the wait with the pause length, whatever time was left. With fewer than two slides the
// timer is left as it is.
void LobbyCarousel::startPausedTimer()
{
    if (CarouselData::looped.count() >= 2)
        delayTimer = makeShared<GameTimer>(DISPLAY_PAUSED_SECONDS);
}

void LobbyCarousel::onClickPageIndicator(int)
{
    startPausedTimer();
}

void LobbyCarousel::onClickScrollLeft(int)
{
    startPausedTimer();
}

void LobbyCarousel::onClickScrollRight(int)
{
    startPausedTimer();
}

void LobbyCarousel::onAfterScroll()
{
    currentPage = pageScroller->scrollPos();
}

void LobbyCarousel::onCreatePagePanel(Ref<SceneObject> pagePanel, int index)
{
    if (!CarouselData::looped.hasIndex(index))
        return;
    const Shared<CarouselData> slide = CarouselData::looped[index];
    const Ref<CarouselPanelBase> found = findTemplate(slide->type);
    if (!found) {
        logError("Could not find template for carousel panel of type: " + enumName(slide->type));
        return;
    }
    const Ref<SceneObject> copy = instantiate(found->sceneObject(), pagePanel->transform());
    // The template may be switched off in the scene, so the copy is switched on. Scale and
    // position are then set relative to the page, whatever the template had.
    copy->setActive(true);
    copy->transform()->setLocalScale({1, 1, 1});
    copy->transform()->setLocalPosition({0, 0, 0});
    // Inactive objects are searched too, so a panel on a child that is switched off is still
    // found.
    const Ref<CarouselPanelBase> panel = copy->componentInChildren<CarouselPanelBase>(Include::Inactive);
    if (!panel) {
        logError("Could not find a CarouselPanelBase script on instantiated carousel panel.");
        return;
    }
    // The data has to be there before init, because the panels read their texts, pictures and
    // action from it.
    panel->data = slide;
    panel->init();
}

Ref<CarouselPanelBase> LobbyCarousel::findTemplate(CarouselData::Type slideType)
{
    // A lobby made again brings templates of its own.
    const bool isStale = std::any_of(
        templateDictionary.begin(), templateDictionary.end(), [](const auto& entry) { return !entry.second; });
    // One dead entry is enough to rebuild the whole table from this lobby's templates. If two
    // templates share a type, emplace keeps the first.
    if (templateDictionary.empty() || isStale) {
        templateDictionary.clear();
        for (const Ref<CarouselPanelBase>& panel : carouselPanelTemplates)
            templateDictionary.emplace(panel->panelType, panel);
    }
    const auto found = templateDictionary.find(slideType);
    return found != templateDictionary.end() && found->second ? found->second : nullptr;
}

void LobbyCarousel::qadeReset()
{
    if (const Shared<CarouselData> slide = CarouselData::findActiveByAction("qade"))
        slide->deactivate();
    // Set whether or not a slide was found, so the next check is forced in both cases.
    shouldForceQadeCheck = true;
}

void LobbyCarousel::setSwipeEnabled(bool enabled)
{
    if (pageScroller && pageScroller->swipeArea)
        pageScroller->swipeArea->setEnabled(enabled);
}

// Looks for an inactive slide to switch on and for an active one to switch off, so calling it
// again with nothing changed has no effect.
void LobbyCarousel::checkWatchToEarn()
{
    if (WatchToEarn::isEnabled()) {
        if (const Shared<CarouselData> slide = CarouselData::findInactiveByAction(watchToEarnAction))
            slide->activate(true);
    } else if (const Shared<CarouselData> slide = CarouselData::findActiveByAction(watchToEarnAction)) {
        slide->deactivate();
    }
}

void LobbyCarousel::resetStaticClassData()
{
    // The table is shared by the class and outlives a single lobby, so a reset has to empty it.
    templateDictionary.clear();
}

void WatchToEarnLinks::offersChanged()
{
    // Offers can change while no lobby is up; the slides are then left alone.
    if (LobbyCarousel::instance())
        LobbyCarousel::checkWatchToEarn();
}

} // namespace casino
