#pragma once

#include <optional>
#include <vector>

namespace platform {

/// Where pictures lie on one square shared page: on shelves across it, from the top down, each as tall as the
/// tallest picture that opened it. A picture let go frees its stretch of the shelf for the next that fits there, and
/// a shelf left empty can be taken by a row of other pictures, so that pictures which come and go, as a machine's and
/// the lobby's do, reuse the rows in use rather than add more.
class PagePlaces {
public:
    /// A place that a picture could take, and how many rows of its shelf it would leave unused.
    struct Fit {
        int shelf = 0;
        int stretch = 0;
        int waste = 0;
    };

    struct Corner {
        int x = 0;
        int y = 0;
    };

    PagePlaces() = default;
    explicit PagePlaces(int side);

    int side() const { return m_side; }
    /// The rows from the top that shelves take: the page needs at least these.
    int rowsInUse() const;
    bool isEmpty() const;

    /// The best place for a picture of this size, if the page has room.
    std::optional<Fit> fit(int width, int height) const;
    /// The top left corner of the place.
    Corner take(const Fit& fit, int width, int height);
    /// Frees the place of a picture `width` wide whose corner is at (x, y).
    void give(int x, int y, int width);

    /// Rows from `top` on, `count` of them, that no picture takes.
    struct Rows {
        int top = 0;
        int count = 0;
    };
    /// The shelves above the last that pictures have left: their rows hold nothing until others come.
    std::vector<Rows> emptyShelves() const;

private:
    /// Free columns of a shelf, from `x` on.
    struct Stretch {
        int x = 0;
        int width = 0;
    };

    struct Shelf {
        int y = 0;
        int height = 0;
        /// In order, none touching the next.
        std::vector<Stretch> free;

        bool isEmpty(int side) const { return free.size() == 1 && free[0].width == side; }
    };

    void joinEmptyShelves();

    int m_side = 0;
    std::vector<Shelf> m_shelves;
};

} // namespace platform
