#include "platform/render/backend/PagePlaces.h"

#include <algorithm>

namespace platform {

PagePlaces::PagePlaces(int side, int stretch)
    : m_side(side)
    , m_stretch(stretch)
{
}

bool PagePlaces::liesAcross(int x, int width) const
{
    return m_stretch > 0 && width <= m_stretch && x / m_stretch != (x + width - 1) / m_stretch;
}

int PagePlaces::Shelf::depth() const
{
    int deepest = 0;
    for (const Column& column : columns) {
        if (!column.cells.empty())
            deepest = std::max(deepest, column.cells.back().top + column.cells.back().height);
    }
    return deepest;
}

int PagePlaces::rowsInUse() const
{
    return m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
}

bool PagePlaces::isEmpty() const
{
    return m_shelves.empty();
}

void PagePlaces::consider(std::optional<Fit>& best, const Fit& candidate) const
{
    if (!best || candidate.waste < best->waste)
        best = candidate;
}

// Waste counts the texels that a place leaves unused beside and beneath the picture, and those of rows that the page
// would take anew for it, so that a picture stacks under one of its width before it stands in a shelf much taller,
// and either comes before rows added across the page. A column holds what fits within its shelf; the last shelf may
// grow taller for a picture beside the others, as nothing lies below it, and a new shelf opens below the last only
// where no shelf has room.
std::optional<PagePlaces::Fit> PagePlaces::fit(int width, int height) const
{
    if (width <= 0 || height <= 0 || width > m_side)
        return std::nullopt;
    std::optional<Fit> best;
    for (int index = 0; index < static_cast<int>(m_shelves.size()); ++index) {
        const Shelf& shelf = m_shelves[index];
        const bool isLast = index + 1 == static_cast<int>(m_shelves.size());
        const int reach = isLast ? m_side - shelf.y : shelf.height;
        if (height > reach)
            continue;
        const auto grown = [&](int foot) { return std::max(0, foot - shelf.height) * m_side; };
        for (int c = 0; c < static_cast<int>(shelf.columns.size()); ++c) {
            const Column& column = shelf.columns[c];
            if (column.width < width)
                continue;
            int top = 0;
            for (const Cell& cell : column.cells) {
                if (cell.top - top >= height)
                    break;
                top = cell.top + cell.height;
            }
            if (top + height > shelf.height)
                continue;
            consider(best, {index, c, column.x, top, (column.width - width) * height});
        }
        // The leftmost room between columns that is wide enough and lies within a memory page's stretch of the rows,
        // moved on to where the next stretch begins if it fits there. A place across two stretches counts the rows
        // of the second as waste: the hall of a lobby laid across the first two took both for its 448 rows.
        int x = 0;
        for (size_t c = 0; c <= shelf.columns.size(); ++c) {
            const int end = c < shelf.columns.size() ? shelf.columns[c].x : m_side;
            if (end - x >= width) {
                const int waste =
                    shelf.isEmpty() ? height * m_side : std::max(0, shelf.height - height) * width + grown(height);
                const int next = liesAcross(x, width) ? (x / m_stretch + 1) * m_stretch : x;
                const int at = next + width <= end ? next : x;
                const bool isAcross = liesAcross(at, width);
                consider(best, {index, -1, at, 0, waste + (isAcross ? height * m_stretch : 0)});
                if (!isAcross)
                    break;
            }
            if (c < shelf.columns.size())
                x = shelf.columns[c].x + shelf.columns[c].width;
        }
    }
    if (best)
        return best;
    if (rowsInUse() + height > m_side)
        return std::nullopt;
    return Fit{static_cast<int>(m_shelves.size()), -1, 0, 0, height * m_side};
}

PagePlaces::Corner PagePlaces::take(const Fit& fit, int width, int height)
{
    if (fit.shelf == static_cast<int>(m_shelves.size()))
        m_shelves.push_back({rowsInUse(), height, {}});
    // An empty shelf much taller than the picture gives the rows below it to a shelf of their own.
    if (fit.column < 0 && m_shelves[fit.shelf].isEmpty() && m_shelves[fit.shelf].height > height
        && fit.shelf + 1 < static_cast<int>(m_shelves.size())) {
        Shelf& empty = m_shelves[fit.shelf];
        const Shelf rest{empty.y + height, empty.height - height, {}};
        empty.height = height;
        m_shelves.insert(m_shelves.begin() + fit.shelf + 1, rest);
    }
    Shelf& shelf = m_shelves[fit.shelf];
    if (fit.column < 0) {
        const auto after = std::ranges::find_if(shelf.columns, [&](const Column& each) { return each.x > fit.x; });
        shelf.columns.insert(after, Column{fit.x, width, {{0, height}}});
        shelf.height = std::max(shelf.height, height);
        return {fit.x, shelf.y};
    }
    Column& column = shelf.columns[fit.column];
    const auto below = std::ranges::find_if(column.cells, [&](const Cell& each) { return each.top > fit.top; });
    column.cells.insert(below, {fit.top, height});
    shelf.height = std::max(shelf.height, fit.top + height);
    return {column.x, shelf.y + fit.top};
}

void PagePlaces::give(int x, int y, int width)
{
    const auto shelf =
        std::ranges::find_if(m_shelves, [y](const Shelf& each) { return y >= each.y && y < each.y + each.height; });
    if (shelf == m_shelves.end())
        return;
    const auto column =
        std::ranges::find_if(shelf->columns, [&](const Column& each) { return each.x == x && width <= each.width; });
    if (column == shelf->columns.end())
        return;
    const int top = y - shelf->y;
    const auto cell = std::ranges::find_if(column->cells, [top](const Cell& each) { return each.top == top; });
    if (cell == column->cells.end())
        return;
    column->cells.erase(cell);
    if (column->cells.empty())
        shelf->columns.erase(column);
    tidy();
}

std::vector<PagePlaces::Rows> PagePlaces::emptyRows() const
{
    std::vector<Rows> empty;
    const auto add = [&](int top, int count) {
        if (count <= 0)
            return;
        if (!empty.empty() && empty.back().top + empty.back().count == top)
            empty.back().count += count;
        else
            empty.push_back({top, count});
    };
    std::vector<Cell> taken;
    for (const Shelf& shelf : m_shelves) {
        taken.clear();
        for (const Column& column : shelf.columns)
            taken.insert(taken.end(), column.cells.begin(), column.cells.end());
        std::ranges::sort(taken, {}, &Cell::top);
        int row = 0;
        for (const Cell& cell : taken) {
            add(shelf.y + row, cell.top - row);
            row = std::max(row, cell.top + cell.height);
        }
        add(shelf.y + row, shelf.height - row);
    }
    return empty;
}

std::vector<PagePlaces::Area> PagePlaces::taken() const
{
    std::vector<Area> areas;
    for (const Shelf& shelf : m_shelves) {
        for (const Column& column : shelf.columns) {
            for (const Cell& cell : column.cells)
                areas.push_back({column.x, shelf.y + cell.top, column.width, cell.height});
        }
    }
    return areas;
}

// Empty shelves side by side become one, empty shelves at the bottom give their rows back, and the last shelf ends at
// the foot of its lowest picture, so that the page can shrink to it.
void PagePlaces::tidy()
{
    for (size_t i = 0; i + 1 < m_shelves.size();) {
        if (m_shelves[i].isEmpty() && m_shelves[i + 1].isEmpty()) {
            m_shelves[i].height += m_shelves[i + 1].height;
            m_shelves.erase(m_shelves.begin() + static_cast<ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
    while (!m_shelves.empty() && m_shelves.back().isEmpty())
        m_shelves.pop_back();
    if (!m_shelves.empty())
        m_shelves.back().height = m_shelves.back().depth();
}

} // namespace platform
