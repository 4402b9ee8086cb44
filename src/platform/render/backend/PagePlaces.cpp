#include "platform/render/backend/PagePlaces.h"

#include <algorithm>

namespace platform {

PagePlaces::PagePlaces(int side)
    : m_side(side)
{
}

int PagePlaces::rowsInUse() const
{
    return m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
}

bool PagePlaces::isEmpty() const
{
    return m_shelves.empty();
}

// The shelf whose height is nearest above the picture's wins. The last shelf may grow taller, as nothing lies below
// it, and a new shelf opens below the last only where no shelf has room.
std::optional<PagePlaces::Fit> PagePlaces::fit(int width, int height) const
{
    std::optional<Fit> best;
    for (int index = 0; index < static_cast<int>(m_shelves.size()); ++index) {
        const Shelf& shelf = m_shelves[index];
        const bool isLast = index + 1 == static_cast<int>(m_shelves.size());
        if (shelf.height < height && (!isLast || shelf.y + height > m_side))
            continue;
        const auto stretch =
            std::ranges::find_if(shelf.free, [width](const Stretch& each) { return each.width >= width; });
        if (stretch == shelf.free.end())
            continue;
        const int waste = shelf.height >= height ? shelf.height - height : height - shelf.height;
        if (!best || waste < best->waste)
            best = Fit{index, static_cast<int>(stretch - shelf.free.begin()), waste};
    }
    if (best)
        return best;
    if (width > m_side || rowsInUse() + height > m_side)
        return std::nullopt;
    return Fit{static_cast<int>(m_shelves.size()), 0, 0};
}

PagePlaces::Corner PagePlaces::take(const Fit& fit, int width, int height)
{
    if (fit.shelf == static_cast<int>(m_shelves.size()))
        m_shelves.push_back({rowsInUse(), height, {{0, m_side}}});
    Shelf& shelf = m_shelves[fit.shelf];
    // An empty shelf much taller than the picture gives the rows below it to a shelf of their own.
    if (shelf.isEmpty(m_side) && shelf.height > height && fit.shelf + 1 < static_cast<int>(m_shelves.size())) {
        const Shelf rest{shelf.y + height, shelf.height - height, {{0, m_side}}};
        shelf.height = height;
        m_shelves.insert(m_shelves.begin() + fit.shelf + 1, rest);
    }
    Shelf& chosen = m_shelves[fit.shelf];
    chosen.height = std::max(chosen.height, height);
    Stretch& stretch = chosen.free[fit.stretch];
    const Corner corner{stretch.x, chosen.y};
    stretch.x += width;
    stretch.width -= width;
    if (stretch.width == 0)
        chosen.free.erase(chosen.free.begin() + fit.stretch);
    return corner;
}

void PagePlaces::give(int x, int y, int width)
{
    const auto shelf =
        std::ranges::find_if(m_shelves, [y](const Shelf& each) { return y >= each.y && y < each.y + each.height; });
    if (shelf == m_shelves.end())
        return;
    std::vector<Stretch>& free = shelf->free;
    const auto after = std::ranges::find_if(free, [x](const Stretch& each) { return each.x > x; });
    auto placed = free.insert(after, {x, width});
    if (placed + 1 != free.end() && placed->x + placed->width == (placed + 1)->x) {
        placed->width += (placed + 1)->width;
        free.erase(placed + 1);
    }
    if (placed != free.begin() && (placed - 1)->x + (placed - 1)->width == placed->x) {
        (placed - 1)->width += placed->width;
        free.erase(placed);
    }
    joinEmptyShelves();
}

std::vector<PagePlaces::Rows> PagePlaces::emptyShelves() const
{
    std::vector<Rows> empty;
    for (const Shelf& shelf : m_shelves) {
        if (shelf.isEmpty(m_side))
            empty.push_back({shelf.y, shelf.height});
    }
    return empty;
}

// Empty shelves side by side become one, and an empty shelf at the bottom gives its rows back.
void PagePlaces::joinEmptyShelves()
{
    for (size_t i = 0; i + 1 < m_shelves.size();) {
        if (m_shelves[i].isEmpty(m_side) && m_shelves[i + 1].isEmpty(m_side)) {
            m_shelves[i].height += m_shelves[i + 1].height;
            m_shelves.erase(m_shelves.begin() + static_cast<ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
    if (!m_shelves.empty() && m_shelves.back().isEmpty(m_side))
        m_shelves.pop_back();
}

} // namespace platform
