#pragma once

#include "core/Prelude.h"
#include "core/math/Vector2int.h"
#include "platform/base/OrderedMap.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/tween/Ease.h"

namespace platform {
class ImageButton;
class RichText;
} // namespace platform

namespace casino {

class DialogBase;
class PageIndicator;
class SwipeArea;

/// Shows a long sequence of panels as pages, and keeps only those near the view. Its own object is the moving strip.
///
/// A looping scroller has one panel to a page, with a copy of the last page before the first and of the first after
/// the last.
class PageScroller : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PageScroller>& type);

    using PageChangeDelegate = Delegate<void(int)>;
    using PanelDelegate = Delegate<void(Ref<SceneObject>, int)>;
    /// Takes the panel, its group and its index within the group.
    using PanelGroupDelegate = Delegate<void(Ref<SceneObject>, int, int)>;

    static constexpr const char* SOUND_MOVE_PREVIOUS = "FriendsLeftArrow";
    static constexpr const char* SOUND_MOVE_NEXT = "FriendsRightArrow";

    void init(int panelCount, PanelDelegate createPanel, PanelGroupDelegate createGroupPanel = {},
        PanelDelegate createGroupHeaderPanel = {}, PanelDelegate destroyPanel = {});

    /// Removes the panels and the dots, but not the scroller.
    void destroy();
    void setPanelCounts(int overridePanelsPerRow, int overrideRowsPerPage);

    /// Makes each page one column of headers and items. The counts are used up, and end at 0.
    void setGroupPanelCounts(List<int>& counts);

    int totalPanels() const { return m_totalPanels; }
    void setTotalPanels(int count);

    /// The index of the first panel shown.
    int scrollPos() const { return m_scrollPos; }
    int scrollPosQuietly() const { return m_scrollPos; }
    int scrollPosImmediate() const { return m_scrollPos; }
    void setScrollPos(int position) { moveTo(position, Move::Normal); }
    void setScrollPosQuietly(int position) { moveTo(position, Move::Quiet); }
    void setScrollPosImmediate(int position) { moveTo(position, Move::Immediate); }

    int page() const { return m_scrollPos / panelsPerPage; }
    /// The number of pages.
    int maxPage() const { return (m_totalPanels + panelsPerPage - 1) / panelsPerPage; }
    /// With nothing that counts pages, the scroller may rest on any panel.
    bool allowSingleScrolling() const { return !pageIndicatorsParent && !pageNumberLabel; }
    float pageSpacing() const { return actualPanelsPerRow * effectiveSpacingX(); }
    float getScrollTime(int absDiff) const { return baseScrollTime * static_cast<float>(columnsIn(absDiff)); }
    float effectiveSpacingX() const;
    float effectiveSpacingY() const;
    Ref<SceneObject> effectivePanelTemplate() const;
    void clickPageIndicator(int pageIndex);
    void clickArrowButton(int offset);
    void clickDecrementButton();
    void clickIncrementButton();
    void clickDecrementPageButton();
    void clickIncrementPageButton();

    void decrementPage() { clickArrowButton(-panelsPerPage); }
    void incrementPage() { clickArrowButton(panelsPerPage); }

    void scrollToFirstPage();
    void scrollToLastPage();

    /// Runs through the pages in between, silently and at twice the speed.
    Routine scrollToPage(int finalPage);
    void resetToFirstPage();
    void stopScrollingImmediately();

    /// Slides the strip back to where the drag began.
    void resetScrollPos();
    void enableScrollButtons();
    void disableScrollButtons();
    void createPageIndicators();
    void setPageIndicators();
    void cleanupPageIndicators();
    void forEachShownPanel(const PanelDelegate& doFunction);
    void createVisiblePanels();
    void createPanel(int index);

    /// On the page shown or on one of its neighbours.
    bool isPanelInView(int index) const;
    void cleanupPanel(int index);
    void cleanupShownPanels(bool includeInView);

    int panelsPerRow = 1;
    int rowsPerPage = 1;
    /// Seconds for each column of panels.
    float baseScrollTime = 0.1f;
    float spacingX = 310;
    float spacingY = 300;
    /// 0 leaves the spacing as it is.
    float spacingSmallDeviceX = 0;
    float spacingSmallDeviceY = 0;
    float scalePage = 1;
    Ref<SceneObject> panelTemplate;
    Ref<SceneObject> panelSmallDeviceTemplate;
    Ref<SceneObject> panelHeaderTemplate;
    float headerSpacingX = 0;
    float headerSpacingY = 0;
    Ref<Transform> pageIndicatorsParent;
    Ref<SceneObject> pageIndicatorTemplate;
    float pageIndicatorSpacing = 60;
    Ref<ImageButton> incrementPageButton;
    Ref<ImageButton> decrementPageButton;
    Ref<ImageButton> incrementButton;
    Ref<ImageButton> decrementButton;
    Ref<RichText> pageNumberLabel;
    Ease easeType = Ease::InOutQuad;
    Ref<SwipeArea> swipeArea;
    bool isLooping = false;
    /// Empty for a scroller outside the dialogs.
    Ref<DialogBase> dialog;

    GenericDelegate onStartDrag;
    GenericDelegate onBeforeScroll;
    GenericDelegate onAfterScroll;
    PageChangeDelegate onClickPageIndicator;
    PageChangeDelegate onSwipeScrollLeft;
    PageChangeDelegate onSwipeScrollRight;
    PageChangeDelegate onClickScrollLeft;
    PageChangeDelegate onClickScrollRight;
    PanelDelegate onCreatePanel;
    PanelDelegate onCreateGroupHeaderPanel;
    PanelDelegate onDestroyPanel;
    PanelGroupDelegate onCreateGroupPanel;

    /// One slot for each panel, empty while it is out of view.
    List<Ref<SceneObject>> panels;
    OrderedMap<Ref<SceneObject>, int> shownPanels;
    List<Ref<PageIndicator>> pageIndicators;
    bool isScrolling = false;
    bool isMultiScrolling = false;
    bool isDragging = false;
    bool shouldPlaySound = true;

protected:
    void update() override;

private:
    enum class Move { Normal, Quiet, Immediate };

    /// An entry of a grouped scroller; -1 where a number does not apply.
    struct PanelInfo {
        bool isHeader() const { return headerGroup >= 0; }

        int itemGroup = -1;
        int headerGroup = -1;
        int itemIndex = -1;
    };

    /// Seconds in which a second arrow press is ignored.
    static constexpr float ARROW_PAUSE = 0.25f;

    bool wraps() const { return isLooping && !allowSingleScrolling(); }
    bool hasSeveralPages() const { return m_totalPanels > panelsPerPage; }
    int columnsIn(int panelCount) const { return panelCount / actualRowsPerPage; }
    float stripX() const { return transform()->localPosition().x; }
    float stripXOf(int position) const { return scrollBasePos - effectiveSpacingX() * columnsIn(position); }

    int lastPosition() const;
    void setScrollMinPos();
    Vec3 panelPosition(int index) const;
    void moveTo(int position, Move move);
    void layOutAgain();
    void travel(int panelCount, Move move);
    void placeStrip(float x);
    void slideStrip(float x, float time, Ease ease);
    void finishScrolling();
    void showPageNumber();
    void setArrowsClickable(bool back, bool forward);
    void report(const PageChangeDelegate& callback) const;
    void beginDrag();
    void followDrag();
    void endDrag();

    int m_totalPanels = 0;
    int m_scrollPos = 0;
    /// The strip's x at the first and at the last position.
    float scrollBasePos = 0;
    float scrollMinPos = 0;
    int actualPanelsPerRow = 3;
    int actualRowsPerPage = 1;
    int panelsPerPage = 3;
    List<PanelInfo> panelInfo;
    std::optional<float> lastPageButtonTouchTime;

    float downScrollX = 0;
    float lastScrollX = 0;
    Vector2int downTouchPos;
    /// -1 towards the first page, 1 towards the last.
    int lastScrollDirection = 0;
};

} // namespace casino
