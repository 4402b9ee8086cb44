/*
 * Moves a strip of panels sideways by whole pages, or by single panels where that is allowed.
 * moveTo clamps and checks the wanted position, stores it in m_scrollPos and hands over to travel,
 * which slides the strip with a tween or places it at once. Both ways end in finishScrolling,
 * which brings the shown panels up to date and turns the buttons on again. init must come first,
 * since the strip's range is measured from the base that it records.
 */
#include "dialogs/scrollers/PageScroller.h"

#include "core/scene/CommonTransform.h"
#include "dialogs/DialogBase.h"
#include "media/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/math/Scalar.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Axes.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "ui/MobileUIUtil.h"
#include "ui/touch/SwipeArea.h"

#include <algorithm>
#include <cmath>

namespace casino {

REGISTER_COMPONENT(PageScroller, RuxoCoroutineBehaviour);

void PageScroller::describe(Description<PageScroller>& type)
{
    type.method("clickDecrementButton", &PageScroller::clickDecrementButton)
        .method("clickIncrementButton", &PageScroller::clickIncrementButton)
        .method("clickDecrementPageButton", &PageScroller::clickDecrementPageButton)
        .method("clickIncrementPageButton", &PageScroller::clickIncrementPageButton)
        .method("decrementPage", &PageScroller::decrementPage)
        .method("incrementPage", &PageScroller::incrementPage)
        .method("scrollToFirstPage", &PageScroller::scrollToFirstPage)
        .method("scrollToLastPage", &PageScroller::scrollToLastPage)
        .field("panelsPerRow", &PageScroller::panelsPerRow)
        .field("rowsPerPage", &PageScroller::rowsPerPage)
        .field("baseScrollTime", &PageScroller::baseScrollTime)
        .field("spacingX", &PageScroller::spacingX)
        .field("spacingY", &PageScroller::spacingY)
        .field("spacingSmallDeviceX", &PageScroller::spacingSmallDeviceX)
        .field("spacingSmallDeviceY", &PageScroller::spacingSmallDeviceY)
        .field("scalePage", &PageScroller::scalePage)
        .field("panelTemplate", &PageScroller::panelTemplate)
        .field("panelSmallDeviceTemplate", &PageScroller::panelSmallDeviceTemplate)
        .field("panelHeaderTemplate", &PageScroller::panelHeaderTemplate)
        .field("headerSpacingX", &PageScroller::headerSpacingX)
        .field("headerSpacingY", &PageScroller::headerSpacingY)
        .field("pageIndicatorsParent", &PageScroller::pageIndicatorsParent)
        .field("pageIndicatorTemplate", &PageScroller::pageIndicatorTemplate)
        .field("pageIndicatorSpacing", &PageScroller::pageIndicatorSpacing)
        .field("incrementPageButton", &PageScroller::incrementPageButton)
        .field("decrementPageButton", &PageScroller::decrementPageButton)
        .field("incrementButton", &PageScroller::incrementButton)
        .field("decrementButton", &PageScroller::decrementButton)
        .field("pageNumberLabel", &PageScroller::pageNumberLabel)
        .field("easeType", &PageScroller::easeType)
        .field("swipeArea", &PageScroller::swipeArea)
        .field("isLooping", &PageScroller::isLooping)
        .field("dialog", &PageScroller::dialog)
        .method("finishScrolling", &PageScroller::finishScrolling);
}

void PageScroller::init(int panelCount, PanelDelegate createPanel, PanelGroupDelegate createGroupPanel,
    PanelDelegate createGroupHeaderPanel, PanelDelegate destroyPanel)
{
    // The strip's present x becomes the base, so it has to be read before setPanelCounts works out
    // scrollMinPos from it.
    scrollBasePos = stripX();
    onCreatePanel = std::move(createPanel);
    onCreateGroupPanel = std::move(createGroupPanel);
    onCreateGroupHeaderPanel = std::move(createGroupHeaderPanel);
    onDestroyPanel = std::move(destroyPanel);
    setPanelCounts(panelsPerRow, rowsPerPage);
    m_scrollPos = 0;
    setTotalPanels(panelCount);
    // A looping list starts at 1, because position 0 stands in for a page at the other end.
    if (isLooping && panelCount > 1)
        setScrollPosQuietly(1);
}

void PageScroller::destroy()
{
    cleanupShownPanels(true);
    // Back to the base, so that a later init reads the same starting x.
    placeStrip(scrollBasePos);
    setArrowsClickable(false, false);
    cleanupPageIndicators();
}

void PageScroller::setPanelCounts(int overridePanelsPerRow, int overrideRowsPerPage)
{
    // At least 1 each, as moveTo divides by panelsPerPage; 3 per row and 2 rows give 6.
    actualPanelsPerRow = std::max(1, overridePanelsPerRow);
    actualRowsPerPage = std::max(1, overrideRowsPerPage);
    panelsPerPage = actualPanelsPerRow * actualRowsPerPage;
    setScrollMinPos();
}

void PageScroller::setTotalPanels(int count)
{
    // The shown panels go before the list that holds them is replaced by one of empty entries.
    cleanupShownPanels(true);
    m_totalPanels = std::max(0, count);
    setScrollMinPos();
    panels.assign(m_totalPanels, nullptr);
    if (pageIndicatorsParent && pageIndicatorTemplate) {
        createPageIndicators();
        setPageIndicators();
    }

    // Position 0 is kept even for an empty list. A position past the new end falls back a page:
    // with 6 to a page, position 12 on page 2 and a new count of 12, the target is 6.
    if (m_scrollPos < 1 || m_scrollPos < m_totalPanels)
        setScrollPos(m_scrollPos);
    else
        setScrollPosImmediate(panelsPerPage * (page() - 1));
    enableScrollButtons();
}

float PageScroller::effectiveSpacingX() const
{
    // Zero means that small devices have no spacing of their own and use the normal one.
    return spacingSmallDeviceX != 0 && MobileUIUtil::isSmallMobile() ? spacingSmallDeviceX : spacingX;
}

float PageScroller::effectiveSpacingY() const
{
    return spacingSmallDeviceY != 0 && MobileUIUtil::isSmallMobile() ? spacingSmallDeviceY : spacingY;
}

Ref<SceneObject> PageScroller::effectivePanelTemplate() const
{
    return panelSmallDeviceTemplate && MobileUIUtil::isSmallMobile() ? panelSmallDeviceTemplate : panelTemplate;
}

void PageScroller::scrollToFirstPage()
{
    // Played here because the steps of a multi-page scroll are silent in moveTo.
    Audio::play(SOUND_MOVE_PREVIOUS);
    StartCoroutine(scrollToPage(wraps() ? 1 : 0));
}

void PageScroller::scrollToLastPage()
{
    Audio::play(SOUND_MOVE_NEXT);
    StartCoroutine(scrollToPage(maxPage() - (wraps() ? 2 : 1)));
}

// Goes to a page one step at a time, starting the next step only after finishScrolling has cleared
// isScrolling. Page and goal are worked out anew for each step, so a changed page count is taken
// into account. Does nothing while another such scroll runs, or where single scrolling is allowed.
Routine PageScroller::scrollToPage(int finalPage)
{
    if (allowSingleScrolling() || isMultiScrolling)
        co_return;

    isMultiScrolling = true;
    while (true) {
        if (!isScrolling) {
            // A page that the scroller cannot rest on would never be reached.
            const int copies = wraps() && maxPage() > 2 ? 1 : 0;
            // With 5 pages and wrapping, the goal stays within 1 to 3: a request for 0 becomes 1,
            // and one for 4 becomes 3.
            const int goal = clampTo(finalPage, copies, std::max(0, maxPage() - 1 - copies));
            if (page() == goal)
                break;
            clickArrowButton(page() < goal ? panelsPerPage : -panelsPerPage);
        }
        co_yield nullptr;
    }
    isMultiScrolling = false;
}

void PageScroller::resetToFirstPage()
{
    placeStrip(scrollBasePos);
    setScrollPosQuietly(wraps() ? 1 : 0);
}

void PageScroller::stopScrollingImmediately()
{
    if (!isScrolling)
        return;
    Tween::stop(sceneObject());
    // With the tween stopped, the work at the end of a slide is run from here; it clears
    // isScrolling and turns the buttons on.
    finishScrolling();
}

int PageScroller::lastPosition() const
{
    // Ten panels shown 4 at a time end at 6 with single scrolling, while 3 pages of 4 end at 8.
    // Fewer panels than fit give 0, not a negative position.
    return std::max(0, allowSingleScrolling() ? m_totalPanels - panelsPerPage : panelsPerPage * (maxPage() - 1));
}

void PageScroller::setScrollMinPos()
{
    // Paged mode counts columns, not panels, since the rows of a page share their x. Four pages
    // with 3 per row are 9 columns to cross, so a spacing of 100 puts the end 900 below the base.
    const int columns = allowSingleScrolling() ? m_totalPanels - panelsPerPage : actualPanelsPerRow * (maxPage() - 1);
    scrollMinPos = scrollBasePos - effectiveSpacingX() * columns;
}

void PageScroller::moveTo(int position, Move move)
{
    // Clamped first, so that the page check works on the position that will really be used.
    position = clampTo(position, 0, lastPosition());
    const int difference = position - m_scrollPos;
    // With 6 to a page, going from 6 to 12 passes and from 6 to 9 is refused.
    if (!allowSingleScrolling() && position >= 1 && difference % panelsPerPage != 0) {
        logWarning("Tried to scroll by an amount (" + std::to_string(difference)
            + ") not evenly divisible by the number of panels on a page (" + std::to_string(panelsPerPage)
            + "), which isn't allowed for this PageScroller (except scrollPos 0).");
        return;
    }
    // Already there, so the panels are rebuilt in place, without a sound, a tween or the scroll
    // callbacks.
    if (difference == 0) {
        layOutAgain();
        return;
    }

    if (move == Move::Normal && shouldPlaySound && !isMultiScrolling)
        Audio::play(difference < 0 ? SOUND_MOVE_PREVIOUS : SOUND_MOVE_NEXT);
    // Stored before the callback, which thus finds the new position, and before travel, which
    // works out its target from it.
    m_scrollPos = position;
    if (onBeforeScroll)
        onBeforeScroll();
    showPageNumber();
    // In paged mode the buttons stay off until finishScrolling turns them on again.
    if (!allowSingleScrolling())
        disableScrollButtons();
    travel(std::abs(difference), move);
}

void PageScroller::layOutAgain()
{
    cleanupShownPanels(true);
    showPageNumber();
    placeStrip(stripXOf(m_scrollPos));
    createVisiblePanels();
}

void PageScroller::travel(int panelCount, Move move)
{
    const float targetX = stripXOf(m_scrollPos);
    // Moves of more than one page jump, as do those with no time or distance to cover. A jump runs
    // finishScrolling before moveTo returns.
    if (move == Move::Immediate || baseScrollTime == 0 || panelCount > panelsPerPage || stripX() == targetX) {
        // A slide still under way would drag the strip off again.
        Tween::stop(sceneObject());
        placeStrip(targetX);
        finishScrolling();
        return;
    }

    isScrolling = true;
    // A step of a multi-page scroll takes half the time at constant speed, so that the steps run
    // on as one motion.
    if (isMultiScrolling)
        slideStrip(targetX, getScrollTime(panelCount) / 2, Ease::Linear);
    else
        slideStrip(targetX, getScrollTime(panelCount), easeType);
}

void PageScroller::placeStrip(float x)
{
    CommonTransform::setX(transform(), x);
}

void PageScroller::slideStrip(float x, float time, Ease ease)
{
    // Two tweens on one object would pull the strip towards different targets.
    Tween::stop(sceneObject());
    Tween::moveTo(sceneObject(), Axes::x(x),
        {.time = time, .ease = ease, .local = true, .onComplete = {this, &PageScroller::finishScrolling}});
}

void PageScroller::finishScrolling()
{
    if (pageIndicatorsParent)
        setPageIndicators();
    // Cleared before onAfterScroll, so that the callback finds the scroller at rest.
    isScrolling = false;
    createVisiblePanels();
    enableScrollButtons();
    if (onAfterScroll)
        onAfterScroll();
    cleanupShownPanels(false);

    // With 5 pages, arriving at 0 moves on to 3, and arriving at 4 moves on to 1. This comes last,
    // once the callback has been told of the arrival.
    if (wraps() && m_scrollPos == 0)
        setScrollPosQuietly(maxPage() - 2);
    else if (wraps() && m_scrollPos == maxPage() - 1)
        setScrollPosQuietly(1);
}

} // namespace casino
