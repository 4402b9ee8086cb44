#pragma once

#include <optional>
#include <vector>

namespace platform {

/// Where pictures lie on one square shared page: on shelves across it, from the top down, each as tall as the
/// tallest picture that opened it. Within a shelf, pictures stand in columns, each as wide as the picture that opened
/// it, and those no wider that come later stack below it, so that the rows beside and beneath a tall picture hold the
/// short ones rather than stand empty. A picture let go frees its place in its column, a column left empty gives its
/// stretch back to the shelf, and a shelf left empty can be taken by pictures of another height, so that pictures
/// which come and go, as a machine's and the lobby's do, reuse the rows in use rather than add more.
class PagePlaces {
public:
    /// A place that a picture could take, and how many texels around it that place leaves unused.
    struct Fit {
        int shelf = 0;
        /// The column that the picture stacks in, or -1 for a column of its own at `x`.
        int column = -1;
        int x = 0;
        /// Rows from the shelf's top.
        int top = 0;
        int waste = 0;
    };

    struct Corner {
        int x = 0;
        int y = 0;
    };

    PagePlaces() = default;
    /// With a `stretch`, the texels of a row that one memory page holds, where the page's rows are whole memory pages:
    /// a picture no wider than a stretch is placed within one where it can, since one that lies across two takes
    /// twice the memory pages for its rows.
    explicit PagePlaces(int side, int stretch = 0);

    int side() const { return m_side; }
    int stretch() const { return m_stretch; }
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
    /// The rows above the last in use that no picture covers anywhere across the page: they hold nothing until others
    /// come, whether a whole shelf was left or only the pictures low in its columns went.
    std::vector<Rows> emptyRows() const;

    /// A place that a picture takes, as wide as its column, so that it holds the picture whatever its width.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    /// Every place that pictures take, from the top down.
    std::vector<Area> taken() const;

private:
    /// A picture's rows in its column, from the shelf's top.
    struct Cell {
        int top = 0;
        int height = 0;
    };

    struct Column {
        int x = 0;
        int width = 0;
        /// From the top down, none overlapping.
        std::vector<Cell> cells;
    };

    struct Shelf {
        int y = 0;
        int height = 0;
        /// From the left, none overlapping.
        std::vector<Column> columns;

        bool isEmpty() const { return columns.empty(); }
        /// The rows from the shelf's top down to the foot of its lowest picture.
        int depth() const;
    };

    void consider(std::optional<Fit>& best, const Fit& candidate) const;
    /// Whether a picture of this width at x, no wider than a stretch, would lie across two.
    bool liesAcross(int x, int width) const;
    void tidy();

    int m_side = 0;
    int m_stretch = 0;
    std::vector<Shelf> m_shelves;
};

} // namespace platform
