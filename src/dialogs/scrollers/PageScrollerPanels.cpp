// Which panels exist, and where they lie.

#include "dialogs/scrollers/PageScroller.h"

#include "core/scene/CommonSceneObject.h"
#include "platform/base/Log.h"
#include "platform/text/RichText.h"
#include "platform/widgets/buttons/ImageButton.h"

#include <algorithm>

namespace casino {

// Every page opens with a header, so a group that runs over a page break gets its header again.
// With 4 panels to a page, counts of 4 and 1 give header 0 and items 0 to 2, then header 0, item
// 3, header 1 and item 0: 8 entries.
void PageScroller::setGroupPanelCounts(List<int>& counts)
{
    panelInfo.clear();
    if (panelsPerPage < 2) {
        logError("PageScroller.setGroupPanelCounts(): a page needs room for a header and an item.");
        return;
    }

    const auto isAtPageStart = [this] { return panelInfo.count() % panelsPerPage == 0; };
    for (int group = 0; group < counts.count(); ++group) {
        // At a page start the item loop adds the header; adding one here as well would double it.
        if (!isAtPageStart())
            panelInfo.push_back({.headerGroup = group});
        for (int item = 0; counts[group] > 0; ++item, --counts[group]) {
            if (isAtPageStart())
                panelInfo.push_back({.headerGroup = group});
            panelInfo.push_back({.itemGroup = group, .itemIndex = item});
        }
    }
    setTotalPanels(panelInfo.count());
}

void PageScroller::forEachShownPanel(const PanelDelegate& doFunction)
{
    // Walks a copy, so that the function may create or clean up panels meanwhile.
    for (const auto& [panel, index] : OrderedMap(shownPanels))
        doFunction(panel, index);
}

void PageScroller::createVisiblePanels()
{
    // Covers the page before, the page shown and the one after: position 6 with 3 to a page gives
    // 3 to 11. createPanel drops indexes outside the list and those already filled.
    for (int index = m_scrollPos - panelsPerPage; index < m_scrollPos + 2 * panelsPerPage; ++index)
        createPanel(index);

    // The page behind a wrap has to be ready before the jump.
    if (wraps() && m_scrollPos == 1)
        createPanel(maxPage() - 2);
    if (wraps() && m_scrollPos == maxPage() - 2)
        createPanel(1);
}

void PageScroller::createPanel(int index)
{
    if (!panels.hasIndex(index) || panels[index])
        return;
    const PanelInfo info = panelInfo.hasIndex(index) ? panelInfo[index] : PanelInfo();
    const Ref<SceneObject> original = info.isHeader() ? panelHeaderTemplate : effectivePanelTemplate();
    if (!original)
        return;

    const Ref<SceneObject> panel = instantiate(original, transform());
    panels[index] = panel;
    // Both records are in place before the callbacks run, so these can already look the panel up.
    shownPanels.set(panel, index);
    panel->transform()->setLocalScale({scalePage, scalePage, 1});
    panel->transform()->setLocalPosition(panelPosition(index));
    CommonSceneObject::setLayerRecursively(panel, sceneObject()->layer());

    if (info.isHeader()) {
        if (onCreateGroupHeaderPanel)
            onCreateGroupHeaderPanel(panel, info.headerGroup);
    } else if (info.itemGroup >= 0) {
        if (onCreateGroupPanel)
            onCreateGroupPanel(panel, info.itemGroup, info.itemIndex);
    } else if (onCreatePanel) {
        onCreatePanel(panel, index);
    }
}

// A grouped page is a column, each entry lying below the summed heights of those above it. Without
// page controls the panels form one row; otherwise they fill a grid: with 2 rows of 3, index 10 is
// slot 4 of page 1, so 4 spacings right and 1 down.
Vec3 PageScroller::panelPosition(int index) const
{
    const int pageIndex = index / panelsPerPage;
    const int slot = index % panelsPerPage;
    if (panelInfo.hasIndex(index)) {
        float y = 0;
        for (int above = index - slot; above < index; ++above)
            y -= panelInfo[above].isHeader() ? headerSpacingY : effectiveSpacingY();
        return {pageIndex * std::max(effectiveSpacingX(), headerSpacingX), y, 0};
    }
    if (allowSingleScrolling())
        return {index * effectiveSpacingX(), 0, 0};

    const int row = slot / actualPanelsPerRow;
    const int column = slot % actualPanelsPerRow;
    return {pageIndex * pageSpacing() + column * effectiveSpacingX(), -row * effectiveSpacingY(), 0};
}

// Has to cover all that createVisiblePanels builds, wrap panels included, or cleanupShownPanels
// would remove them again.
bool PageScroller::isPanelInView(int index) const
{
    if (wraps() && index == maxPage() - 2 && m_scrollPos <= 1)
        return true;
    if (wraps() && index == 1 && m_scrollPos >= maxPage() - 2)
        return true;
    return index >= m_scrollPos - panelsPerPage && index < m_scrollPos + 2 * panelsPerPage;
}

void PageScroller::cleanupPanel(int index)
{
    if (!panels.hasIndex(index))
        return;
    const Ref<SceneObject> panel = panels[index];
    // The callback runs first, while the panel still exists.
    if (panel && onDestroyPanel)
        onDestroyPanel(panel, index);
    platform::destroy(panel);
    panels[index] = nullptr;
    shownPanels.remove(panel);
}

void PageScroller::cleanupShownPanels(bool includeInView)
{
    for (const int index : shownPanels.values()) {
        if (includeInView || !isPanelInView(index))
            cleanupPanel(index);
    }
}

} // namespace casino
