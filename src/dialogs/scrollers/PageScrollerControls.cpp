// The ways in which the player turns pages: arrows, dots and drags.

#include "dialogs/scrollers/PageScroller.h"

#include "core/scene/CommonSceneObject.h"
#include "dialogs/scrollers/PageIndicator.h"
#include "dialogs/scrollers/ScrollerInput.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/text/RichText.h"
#include "platform/widgets/PointerRouter.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "ui/WidgetExt.h"
#include "ui/touch/TouchInput.h"

#include <cmath>

namespace casino {

void PageScroller::clickPageIndicator(int pageIndex)
{
    if (isScrolling)
        return;
    // The dot's page becomes a panel index: with 3 panels to a page, dot 2 leads to position 6.
    setScrollPos(pageIndex * panelsPerPage);
    report(onClickPageIndicator);
    setPageIndicators();
}

// The offset counts panels, not pages, so the same path serves single steps and whole pages. A
// press during a scroll, or within ARROW_PAUSE of the last accepted one, changes neither the
// position nor the stored time.
void PageScroller::clickArrowButton(int offset)
{
    if (isScrolling || (lastPageButtonTouchTime && Time::realTime() - *lastPageButtonTouchTime < ARROW_PAUSE))
        return;
    lastPageButtonTouchTime = Time::realTime();
    setScrollPos(m_scrollPos + offset);
}

void PageScroller::clickDecrementButton()
{
    clickArrowButton(-1);
    report(onClickScrollLeft);
}

void PageScroller::clickIncrementButton()
{
    clickArrowButton(1);
    report(onClickScrollRight);
}

void PageScroller::clickDecrementPageButton()
{
    decrementPage();
    report(onClickScrollLeft);
}

void PageScroller::clickIncrementPageButton()
{
    incrementPage();
    report(onClickScrollRight);
}

// Arrows vanish when everything fits on one page. Otherwise each side goes dead at its end: with
// 10 panels and 3 to a page, forward works up to position 6 and stops at 7.
void PageScroller::enableScrollButtons()
{
    for (const auto& arrow : {incrementPageButton, decrementPageButton, incrementButton, decrementButton}) {
        if (arrow)
            arrow->sceneObject()->setActive(hasSeveralPages());
    }
    if (hasSeveralPages())
        setArrowsClickable(m_scrollPos != 0, m_scrollPos < m_totalPanels - panelsPerPage);
}

void PageScroller::disableScrollButtons()
{
    if (hasSeveralPages())
        setArrowsClickable(false, false);
}

void PageScroller::setArrowsClickable(bool back, bool forward)
{
    for (const auto& arrow : {decrementPageButton, decrementButton}) {
        if (arrow)
            arrow->setClickable(back);
    }
    for (const auto& arrow : {incrementPageButton, incrementButton}) {
        if (arrow)
            arrow->setClickable(forward);
    }
}

void PageScroller::createPageIndicators()
{
    cleanupPageIndicators();
    const int count = maxPage();
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> dot = instantiate(pageIndicatorTemplate, pageIndicatorsParent);
        dot->transform()->setLocalScale(Vec3::one());
        // Centres the row on the parent; dividing by 2.0f keeps the half step. Four dots spaced 60
        // apart lie at -90, -30, 30 and 90.
        dot->transform()->setLocalPosition({pageIndicatorSpacing * (i - (count - 1) / 2.0f), 0, 0});
        CommonSceneObject::setLayerRecursively(dot, pageIndicatorsParent->sceneObject()->layer());

        const auto indicator = dot->component<PageIndicator>();
        indicator->page = i;
        indicator->pageScroller = this;
        pageIndicators.push_back(indicator);
        // The first and last pages of a looping scroller are copies, so their dots are hidden.
        // They stay in the list, and five pages show three dots, still centred.
        if (wraps() && (i == 0 || i == count - 1))
            dot->setActive(false);
    }
}

void PageScroller::setPageIndicators()
{
    for (const Ref<PageIndicator>& indicator : pageIndicators)
        indicator->button->setClickable(indicator->page != page());
}

void PageScroller::cleanupPageIndicators()
{
    for (const Ref<PageIndicator>& indicator : std::exchange(pageIndicators, {})) {
        if (indicator)
            platform::destroy(indicator->sceneObject());
    }
}

void PageScroller::showPageNumber()
{
    if (pageNumberLabel)
        pageNumberLabel->setText(maxPage() < 2 ? "" : formatText("{0}/{1}", page() + 1, maxPage()));
}

// Passes on the position in panels, not the page number: page index 2 with 3 panels to a page is
// reported as 6.
void PageScroller::report(const PageChangeDelegate& callback) const
{
    if (callback)
        callback(m_scrollPos);
}

void PageScroller::update()
{
    if (isScrolling || !hasSeveralPages() || !ScrollerInput::reaches(dialog))
        return;

    // Any drag begun on the strip's area takes it along; the release snaps one that went mostly upright back.
    if (!isDragging && TouchInput::isDragging && TouchInput::swipeArea == swipeArea)
        beginDrag();
    if (!isDragging)
        return;
    if (TouchInput::isDragging)
        followDrag();
    else
        endDrag();
}

void PageScroller::beginDrag()
{
    isDragging = true;
    downScrollX = stripX();
    lastScrollX = downScrollX;
    downTouchPos = TouchInput::downPosition;
    lastScrollDirection = 0;
    // The finger turns the pages now, so lifting it taps nothing on them.
    PointerRouter::instance().claimPresses();
    if (onStartDrag)
        onStartDrag();
}

void PageScroller::followDrag()
{
    // Compares with the strip as the previous frame left it, before this frame moves it. A strip
    // at rest leaves the last direction standing.
    if (lastScrollX != stripX())
        lastScrollDirection = lastScrollX < stripX() ? -1 : 1;
    lastScrollX = stripX();

    // Touch pixels become strip units, held to one page either way, so that a drag can't run past
    // the panels built on the neighbouring pages.
    const float offset = clampTo(TouchInput::dragDistanceX() / WidgetExt::pixelFactor(), -pageSpacing(), pageSpacing());
    placeStrip(clampTo(downScrollX + offset, scrollMinPos, scrollBasePos));
}

// A strip moved right means an earlier page, hence -1. Pulled from 0 to -200 and let back to -150,
// it has direction 1 but a last movement of -1, which counts as a change of mind and slides it
// back.
void PageScroller::endDrag()
{
    isDragging = false;
    const Vector2int touchTravel = TouchInput::position - downTouchPos;
    const int direction = stripX() > downScrollX ? -1 : 1;
    const bool turnedBack = lastScrollDirection == -direction;
    if (std::abs(touchTravel.y) > std::abs(touchTravel.x) || stripX() == downScrollX || turnedBack) {
        resetScrollPos();
        return;
    }
    setScrollPos(m_scrollPos + direction * panelsPerPage);
    report(direction < 0 ? onSwipeScrollLeft : onSwipeScrollRight);
}

void PageScroller::resetScrollPos()
{
    // The time shrinks with the distance left: with 3 columns at 0.1 seconds each, a strip a third
    // of a page away takes 0.1 seconds. The test for 0 avoids a division by zero.
    const float pageFraction = pageSpacing() == 0 ? 0 : std::abs((downScrollX - stripX()) / pageSpacing());
    slideStrip(downScrollX, getScrollTime(panelsPerPage) * pageFraction, easeType);
}

} // namespace casino
