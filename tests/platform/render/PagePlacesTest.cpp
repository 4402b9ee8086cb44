#include "platform/render/backend/PagePlaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <vector>

namespace platform {
namespace {

/// A picture's size as the canvas asks for its place: with its repeated edge all round.
struct Size {
    int width = 0;
    int height = 0;
};

/// The sizes of the pictures that the lobby of the live game and a machine draw at 1280x720, as a session uploads them,
/// each with how many of its size there are.
struct Sizes {
    Size size;
    int count = 1;
};

const std::vector<Sizes> lobbysPictures = {{{8, 8}, 2}, {{11, 11}, 2}, {{13, 13}}, {{14, 14}}, {{16, 16}},
    {{17, 17}, 2}, {{19, 19}}, {{20, 20}}, {{22, 22}}, {{24, 24}, 3}, {{26, 26}}, {{29, 29}, 2}, {{31, 31}}, {{32, 32}},
    {{32, 160}}, {{34, 34}, 2}, {{37, 31}}, {{40, 40}, 2}, {{49, 49}}, {{54, 54}}, {{62, 62}, 3}, {{64, 64}, 3},
    {{73, 73}}, {{80, 80}}, {{83, 83}}, {{96, 64}, 2}, {{96, 640}}, {{114, 95}}, {{128, 128}, 16}, {{136, 113}},
    {{148, 123}}, {{192, 160}, 7}, {{193, 275}, 6}, {{220, 220}}, {{235, 235}}, {{256, 256}, 3}, {{512, 384}},
    {{640, 200}}, {{768, 448}}, {{914, 234}, 4}, {{960, 540}}};

const std::vector<Sizes> machinesPictures = {{{16, 256}}, {{32, 32}}, {{34, 34}}, {{40, 40}}, {{64, 64}}, {{91, 91}},
    {{117, 117}}, {{128, 128}}, {{140, 140}, 3}, {{160, 160}, 13}, {{256, 256}}, {{304, 304}}, {{960, 540}}};

std::vector<Size> all(std::initializer_list<const std::vector<Sizes>*> lists)
{
    std::vector<Size> sizes;
    for (const std::vector<Sizes>* list : lists) {
        for (const Sizes& each : *list)
            sizes.insert(sizes.end(), each.count, {each.size.width + 2, each.size.height + 2});
    }
    return sizes;
}

/// Pages of the two sides that the canvas shares among pictures, placed on as it places them: on the page whose place
/// wastes least, else on a new page. Every place is checked against the others on its page.
class Pages {
public:
    struct Placed {
        int page = -1;
        int x = 0;
        int y = 0;
        Size size;
    };

    Placed place(Size size)
    {
        const int side = std::max(size.width, size.height) <= 258 ? 2064 : 2052;
        int chosen = -1;
        std::optional<PagePlaces::Fit> best;
        for (int index = 0; index < static_cast<int>(m_pages.size()); ++index) {
            if (m_pages[index].side() != side)
                continue;
            const std::optional<PagePlaces::Fit> here = m_pages[index].fit(size.width, size.height);
            if (here && (!best || here->waste < best->waste))
                chosen = index, best = here;
        }
        if (!best) {
            m_pages.emplace_back(side);
            chosen = static_cast<int>(m_pages.size()) - 1;
            best = m_pages.back().fit(size.width, size.height);
        }
        EXPECT_TRUE(best.has_value());
        const PagePlaces::Corner corner = m_pages[chosen].take(*best, size.width, size.height);
        const Placed placed{chosen, corner.x, corner.y, size};
        EXPECT_LE(corner.x + size.width, side);
        EXPECT_LE(corner.y + size.height, m_pages[chosen].rowsInUse());
        for (const Placed& other : m_placed) {
            const bool overlaps = other.page == placed.page && placed.x < other.x + other.size.width
                && other.x < placed.x + size.width && placed.y < other.y + other.size.height
                && other.y < placed.y + size.height;
            EXPECT_FALSE(overlaps) << size.width << "x" << size.height << " at " << placed.x << "," << placed.y
                                   << " over " << other.size.width << "x" << other.size.height << " at " << other.x
                                   << "," << other.y;
        }
        m_placed.push_back(placed);
        return placed;
    }

    void give(const Placed& placed)
    {
        m_pages[placed.page].give(placed.x, placed.y, placed.size.width);
        std::erase_if(m_placed,
            [&](const Placed& each) { return each.page == placed.page && each.x == placed.x && each.y == placed.y; });
    }

    /// What the rows that pictures cover take, as the canvas counts a page it keeps itself.
    int64_t rowBytes() const
    {
        int64_t bytes = 0;
        for (const PagePlaces& page : m_pages) {
            int rows = page.rowsInUse();
            for (const PagePlaces::Rows& empty : page.emptyRows())
                rows -= empty.count;
            bytes += int64_t{4} * page.side() * rows;
        }
        return bytes;
    }

    /// Every row that a picture covers is in use and none of them is said to be empty.
    void expectEmptyRowsHoldNoPicture() const
    {
        for (int index = 0; index < static_cast<int>(m_pages.size()); ++index) {
            for (const PagePlaces::Rows& empty : m_pages[index].emptyRows()) {
                EXPECT_LE(empty.top + empty.count, m_pages[index].rowsInUse());
                for (const Placed& placed : m_placed) {
                    EXPECT_FALSE(placed.page == index && placed.y < empty.top + empty.count
                        && empty.top < placed.y + placed.size.height)
                        << "rows " << empty.top << " to " << empty.top + empty.count << " hold a picture at "
                        << placed.y;
                }
            }
        }
    }

private:
    std::vector<PagePlaces> m_pages;
    std::vector<Placed> m_placed;
};

int64_t bytesOf(const std::vector<Size>& sizes)
{
    return std::accumulate(sizes.begin(), sizes.end(), int64_t{0},
        [](int64_t sum, const Size& size) { return sum + int64_t{4} * size.width * size.height; });
}

// The shelves of the whole pages alone held 1.66 times the pictures' own bytes in the mean of these orders, and 1.86
// at most: a column 96 wide and 640 tall opened a shelf of 642 rows across 2,052 pixels for itself.
TEST(PagePlacesTest, TheLobbysAndAMachinesPicturesTakeFewRowsBeyondTheirOwnInAnyOrder)
{
    const std::vector<Size> mix = all({&lobbysPictures, &machinesPictures});
    std::mt19937 random(81);
    double sum = 0;
    double most = 0;
    constexpr int orders = 100;
    for (int order = 0; order < orders; ++order) {
        std::vector<Size> sizes = mix;
        std::ranges::shuffle(sizes, random);
        Pages pages;
        for (const Size& size : sizes)
            pages.place(size);
        pages.expectEmptyRowsHoldNoPicture();
        const double ratio = static_cast<double>(pages.rowBytes()) / static_cast<double>(bytesOf(sizes));
        sum += ratio;
        most = std::max(most, ratio);
    }
    std::printf("the rows hold %.3f times the pictures' bytes in the mean, %.3f at most\n", sum / orders, most);
    EXPECT_LT(sum / orders, 1.5);
    EXPECT_LT(most, 1.8);
}

// A session's pictures come and go as a player goes from the lobby to machines and back; at a connect the game is
// built again, and what it kept (the pictures that every scene draws) stays where it lay while the rest comes again
// in another order. The rows that pictures leave are given back wherever they lie, so the pages after the connect
// hold about what the guest's did once the session has been through the same machines: never a page's worth more, as
// when the pictures kept held the columns of the guest's shelves and their rows were never given back.
TEST(PagePlacesTest, WhatAConnectLeavesOnThePagesIsGivenBackAndTheSessionAfterTakesNoMore)
{
    const std::vector<Size> lobby = all({&lobbysPictures});
    const std::vector<Size> machine = all({&machinesPictures});
    std::mt19937 random(89);
    constexpr int sessions = 40;
    double worst = 0;
    double mean = 0;
    for (int session = 0; session < sessions; ++session) {
        Pages pages;
        std::vector<Size> order = lobby;
        std::ranges::shuffle(order, random);
        std::vector<Pages::Placed> lobbys;
        for (const Size& size : order)
            lobbys.push_back(pages.place(size));
        // A third of the lobby's pictures are drawn by every scene and outlast the connect.
        std::vector<Pages::Placed> kept(lobbys.begin(), lobbys.begin() + static_cast<ptrdiff_t>(lobbys.size() / 3));
        std::vector<Pages::Placed> passing(lobbys.begin() + static_cast<ptrdiff_t>(lobbys.size() / 3), lobbys.end());
        const auto visitAMachine = [&] {
            for (const Pages::Placed& placed : passing)
                pages.give(placed);
            std::vector<Size> machines = machine;
            std::ranges::shuffle(machines, random);
            std::vector<Pages::Placed> shown;
            for (const Size& size : machines)
                shown.push_back(pages.place(size));
            pages.expectEmptyRowsHoldNoPicture();
            for (const Pages::Placed& placed : shown)
                pages.give(placed);
            pages.expectEmptyRowsHoldNoPicture();
            std::vector<Size> back;
            for (const Pages::Placed& placed : passing)
                back.push_back(placed.size);
            std::ranges::shuffle(back, random);
            passing.clear();
            for (const Size& size : back)
                passing.push_back(pages.place(size));
        };
        visitAMachine();
        visitAMachine();
        const int64_t guest = pages.rowBytes();
        // The connect: all but what is kept goes, and comes again in the next session's order.
        for (const Pages::Placed& placed : passing)
            pages.give(placed);
        pages.expectEmptyRowsHoldNoPicture();
        EXPECT_LE(pages.rowBytes(), guest);
        std::vector<Size> again;
        for (const Pages::Placed& placed : passing)
            again.push_back(placed.size);
        std::ranges::shuffle(again, random);
        passing.clear();
        for (const Size& size : again)
            passing.push_back(pages.place(size));
        visitAMachine();
        visitAMachine();
        const double more = static_cast<double>(pages.rowBytes() - guest) / 1048576.0;
        worst = std::max(worst, more);
        mean += more / sessions;
        EXPECT_LT(more, 6) << session;
    }
    std::printf(
        "after the connect the pages hold %.2f MiB more than the guest's in the mean, %.2f at most\n", mean, worst);
    EXPECT_LT(mean, 1);
}

// The canvas keeps a page's rows as whole memory pages, 1,024 texels of each row to a page, and a memory page stays
// while a picture covers a texel of it: a picture laid across two stretches takes two pages a row where one would do.
// Such a picture goes where the next stretch begins, if it fits there.
TEST(PagePlacesTest, APictureLiesWithinAMemoryPagesStretchOfTheRowsWhereItCan)
{
    PagePlaces page(2052, 1024);
    const auto place = [&](int width, int height) {
        const std::optional<PagePlaces::Fit> fit = page.fit(width, height);
        EXPECT_TRUE(fit.has_value());
        return page.take(*fit, width, height);
    };
    place(642, 202);
    place(195, 277);
    // Beside those, at 837, a lobby's hall would lie across the first two stretches for all its 450 rows.
    EXPECT_EQ(place(770, 450).x, 1024);
    // The room left before the stretch's end still takes a picture that fits it, and a picture wider than a stretch
    // lies across as it must.
    EXPECT_EQ(place(180, 180).x, 837);
    EXPECT_EQ(place(1026, 300).x, 0);
}

// A picture stacks below the one whose column it fits, beside a taller one; the rows between pictures that go are
// empty across the page, and the last shelf ends at its lowest picture.
TEST(PagePlacesTest, ShortPicturesStackInAColumnAndTheRowsTheyLeaveAreEmpty)
{
    PagePlaces page(1000);
    const auto place = [&](int width, int height) {
        const std::optional<PagePlaces::Fit> fit = page.fit(width, height);
        EXPECT_TRUE(fit.has_value());
        return page.take(*fit, width, height);
    };
    const PagePlaces::Corner tall = place(100, 640);
    const PagePlaces::Corner first = place(90, 200);
    const PagePlaces::Corner second = place(90, 200);
    const PagePlaces::Corner third = place(80, 200);
    EXPECT_EQ((std::vector<int>{tall.x, tall.y, first.x, first.y, second.x, second.y, third.x, third.y}),
        (std::vector<int>{0, 0, 100, 0, 100, 200, 100, 400}));
    EXPECT_EQ(page.rowsInUse(), 640);
    EXPECT_TRUE(page.emptyRows().empty());

    page.give(tall.x, tall.y, 100);
    page.give(second.x, second.y, 90);
    const std::vector<PagePlaces::Rows> empty = page.emptyRows();
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ((std::vector<int>{empty[0].top, empty[0].count}), (std::vector<int>{200, 200}));
    EXPECT_EQ(page.rowsInUse(), 600);
    // The place left comes again for a picture of its size.
    EXPECT_EQ((std::vector<int>{place(90, 200).x, page.emptyRows().size() == 0}), (std::vector<int>{100, 1}));

    page.give(third.x, third.y, 80);
    page.give(first.x, first.y, 90);
    page.give(100, 200, 90);
    EXPECT_TRUE(page.isEmpty());
    EXPECT_EQ(page.rowsInUse(), 0);
}

TEST(PagePlacesTest, APictureThatCannotFitHasNoPlace)
{
    PagePlaces page(1000);
    EXPECT_FALSE(page.fit(1001, 10).has_value());
    EXPECT_FALSE(page.fit(10, 1001).has_value());
    EXPECT_FALSE(page.fit(0, 10).has_value());
    const std::optional<PagePlaces::Fit> most = page.fit(1000, 900);
    ASSERT_TRUE(most.has_value());
    page.take(*most, 1000, 900);
    EXPECT_FALSE(page.fit(10, 101).has_value());
    EXPECT_TRUE(page.fit(10, 100).has_value());
}

} // namespace
} // namespace platform
