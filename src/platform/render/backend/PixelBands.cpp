#include "platform/render/backend/PixelBands.h"

#include "platform/render/Screen.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <sys/mman.h>
#include <unistd.h>

namespace platform {

namespace {

/// Below this many pixels in all, waking the other threads costs more than it saves.
constexpr int64_t pixelsWorthSharing = 64 * 1024;
/// How far ahead the comparison of two frames looks for a shape of one in the other, past shapes that came or went.
constexpr size_t shapesLookedAhead = 48;
/// Half a second at 60 frames a second. A square keeps more of what lies beneath its changes only once they have all
/// stood above it that long: sparkles that come and go over a backdrop would otherwise have it kept anew every time.
constexpr int framesBeforeKeepingMore = 30;

int64_t pixelsOf(const PixelFill& fill)
{
    return static_cast<int64_t>(std::max(0, fill.area.width)) * std::max(0, fill.area.height);
}

int64_t pixelsOf(const PixelCopy& copy)
{
    const CanvasRect area = copy.place.intersection(copy.clip);
    return area.isEmpty() ? 0 : static_cast<int64_t>(area.width) * area.height;
}

int64_t pixelsOf(const PixelTriangle& triangle)
{
    const auto [left, right] = std::minmax({triangle.corners[0].x, triangle.corners[1].x, triangle.corners[2].x});
    const auto [top, bottom] = std::minmax({triangle.corners[0].y, triangle.corners[1].y, triangle.corners[2].y});
    return static_cast<int64_t>(right - left) * (bottom - top) / 8;
}

int64_t pixelsOf(const PixelField& field)
{
    const auto [left, right] = std::minmax({field.corners[0].x, field.corners[1].x, field.corners[2].x});
    const auto [top, bottom] = std::minmax({field.corners[0].y, field.corners[1].y, field.corners[2].y});
    // Filtering and the edge take several times the work of a plain pixel.
    return static_cast<int64_t>((right - left) * (bottom - top) * 2);
}

} // namespace

PixelBands::PixelBands(const PixelPlane& target, int threads)
    : m_target(target)
    , m_bandCount(std::clamp(threads, 1, std::max(1, target.height)))
    , m_scaled(ScaledPictures::bytesFor(int64_t{target.width} * target.height))
    , m_fields(FieldCoverage::bytesFor(int64_t{target.width} * target.height))
{
}

PixelBands::~PixelBands()
{
    {
        std::lock_guard lock(m_mutex);
        m_isStopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void PixelBands::finish()
{
    if (m_painted == m_shapes.size())
        return;
    m_paintsChangesOnly = false;
    m_top = 0;
    m_bottom = m_target.height;
    paint();
    // A frame that is kept holds what was painted of it before it ended, as before a picture's pixels are written
    // anew: painted whole, it is as good a last frame as any.
    if (m_keepsFrames && m_isWholeFrame) {
        m_painted = m_shapes.size();
    } else {
        m_shapes.clear();
        m_sources.clear();
        m_painted = 0;
    }
}

void PixelBands::setKeepsFrames(bool keepsFrames)
{
    m_keepsFrames = keepsFrames;
    m_kept.reset();
    m_scaled.clear();
    m_fields.clear();
    m_hasLastFrame = false;
    m_sources.assign(keepsFrames ? m_shapes.size() : 0, PixelSource{});
}

void PixelBands::beginFrame()
{
    m_isWholeFrame = true;
    m_source = {};
}

void PixelBands::finishFrame(bool isShown)
{
    const CanvasRect whole{0, 0, m_target.width, m_target.height};
    m_changed.clear();
    if (!isShown && m_keepsFrames && m_isWholeFrame && m_hasLastFrame && m_painted == 0) {
        m_isWholeFrame = false;
        m_shapes.clear();
        m_sources.clear();
        m_shapesPainted = 0;
        return;
    }
    m_paintsChangesOnly = m_keepsFrames && m_isWholeFrame && m_hasLastFrame && m_painted == 0;
    m_shapesPainted = 0;
    if (m_paintsChangesOnly) {
        findChanges();
        planSquares();
        m_nextSquare = 0;
    } else {
        m_changed.add(whole);
        forgetKept();
    }

    m_top = m_target.height;
    m_bottom = 0;
    for (const CanvasRect& area : m_changed.areas()) {
        m_top = std::min(m_top, area.y);
        m_bottom = std::max(m_bottom, area.y + area.height);
    }
    if (!m_changed.isEmpty())
        paint();

    giveBackScratch();
    const bool isNewScreen = std::exchange(m_isNewScreen, false);
    if (m_keepsFrames) {
        m_scaled.endFrame(isNewScreen);
        m_fields.endFrame(isNewScreen);
    }
    m_hasLastFrame = m_keepsFrames && m_isWholeFrame;
    m_isWholeFrame = false;
    if (m_hasLastFrame) {
        std::swap(m_shapes, m_lastShapes);
        std::swap(m_sources, m_lastSources);
    }
    m_shapes.clear();
    m_sources.clear();
    m_painted = 0;
    if (isNewScreen)
        giveBackShapes();
}

// The shapes of this frame and the last keep the room of the busiest frame that the game has painted, as a machine's
// free spins with their lines and particles, some 1.6 MiB, through every quieter screen after it. A new screen keeps
// room for as many shapes as its first frame had, and the lists grow from there.
void PixelBands::giveBackShapes()
{
    const auto fit = [](auto& vector, size_t wanted) {
        if (vector.capacity() <= 2 * wanted)
            return;
        std::remove_reference_t<decltype(vector)> fresh;
        fresh.reserve(wanted);
        fresh.assign(vector.begin(), vector.end());
        vector.swap(fresh);
    };
    const size_t wanted = std::max(m_shapes.size(), m_lastShapes.size());
    fit(m_shapes, wanted);
    fit(m_sources, wanted);
    fit(m_lastShapes, m_lastShapes.size());
    fit(m_lastSources, m_lastSources.size());
}

// Any run of shapes that both frames share, in the same order, paints the same pixels wherever no other shape
// reaches; so each shape that either frame has and the other does not, or that differs, marks where it reaches.
void PixelBands::findChanges()
{
    const auto reach = [this](const Shape& shape) {
        return std::visit([this](const auto& each) { return pixelsReached(m_target, each); }, shape);
    };
    m_reaches.resize(m_shapes.size());
    for (size_t i = 0; i < m_shapes.size(); ++i)
        m_reaches[i] = reach(m_shapes[i]);

    const auto isSame = [this](size_t last, size_t now) {
        return m_lastSources[last] == m_sources[now] && m_lastShapes[last] == m_shapes[now];
    };
    const size_t lastCount = m_lastShapes.size();
    const size_t count = m_shapes.size();
    m_changes.clear();
    m_shapesNowOf.assign(lastCount + 1, 0);
    size_t last = 0;
    size_t now = 0;
    const auto went = [&] {
        m_changes.push_back({reach(m_lastShapes[last]), now, false, last});
        m_shapesNowOf[++last] = now;
    };
    const auto came = [&](std::optional<size_t> was) {
        m_changes.push_back({m_reaches[now], now, true, was});
        ++now;
    };
    while (last < lastCount && now < count) {
        if (isSame(last, now)) {
            m_shapesNowOf[++last] = ++now;
            continue;
        }
        // Shapes that came or went are passed over to the nearest shape that both have; failing that, the two
        // differ in place.
        size_t skipped = 0;
        bool isNewOnes = false;
        for (size_t ahead = 1; ahead <= shapesLookedAhead && skipped == 0; ++ahead) {
            if (now + ahead < count && isSame(last, now + ahead)) {
                skipped = ahead;
                isNewOnes = true;
            } else if (last + ahead < lastCount && isSame(last + ahead, now)) {
                skipped = ahead;
            }
        }
        if (skipped == 0) {
            const size_t was = last;
            went();
            came(was);
            m_shapesNowOf[last] = now;
        } else if (isNewOnes) {
            for (size_t i = 0; i < skipped; ++i)
                came(std::nullopt);
        } else {
            for (size_t i = 0; i < skipped; ++i)
                went();
        }
    }
    while (last < lastCount)
        went();
    while (now < count)
        came(std::nullopt);
    hideCoveredChanges();
    for (const Shown& shown : m_shown)
        m_changed.add(shown.part);
}

namespace {

/// Where a shape surely paints every pixel opaque, whatever lies below: a rectangle that holds all of `within` that
/// it does, or an empty one. A fill is opaque where it is, a picture laid over what is below where each texel that
/// its pixels there may sample is opaque; triangles, fields and added pictures never are.
CanvasRect opaqueWithin(const PixelFill& fill, const PixelPlane& target, const CanvasRect& within)
{
    if (!fill.isOpaque && (fill.color.a != 255 || fill.blending != Blending::Alpha))
        return {};
    return pixelsReached(target, fill).intersection(within);
}

CanvasRect opaqueWithin(const PixelCopy& copy, const PixelPlane& target, const CanvasRect& within)
{
    if (copy.blending != Blending::Alpha || copy.tint.a != 255 || copy.mirrorsX || copy.mirrorsY || copy.from.isEmpty()
        || copy.place.isEmpty())
        return {};
    // The place may be cut and rounded by less than a pixel, which moves the texels that a pixel samples by up to a
    // pixel's worth of them; each pixel samples two texels each way besides.
    const auto inset = [](const CanvasRect& area) {
        return CanvasRect{area.x + 1, area.y + 1, area.width - 2, area.height - 2};
    };
    const CanvasRect area = inset(copy.place)
                                .intersection(inset(copy.clip))
                                .intersection(within)
                                .intersection({0, 0, target.width, target.height});
    if (area.isEmpty())
        return {};
    const double columnScale = static_cast<double>(copy.from.width) / copy.place.width;
    const double rowScale = static_cast<double>(copy.from.height) / copy.place.height;
    const int columnsBeside = 2 + static_cast<int>(std::ceil(columnScale));
    const int rowsBeside = 2 + static_cast<int>(std::ceil(rowScale));
    const auto texels = [](int start, int length, int placeStart, double scale, int beside, int fromLength) {
        const int first = static_cast<int>(std::floor((start - placeStart) * scale)) - beside;
        const int last = static_cast<int>(std::ceil((start + length - placeStart) * scale)) + beside;
        return std::pair{std::clamp(first, 0, fromLength - 1), std::clamp(last, 0, fromLength - 1)};
    };
    const auto [firstColumn, lastColumn] =
        texels(area.x, area.width, copy.place.x, columnScale, columnsBeside, copy.from.width);
    const auto [firstRow, lastRow] = texels(area.y, area.height, copy.place.y, rowScale, rowsBeside, copy.from.height);
    // Pictures with rounded or shaded edges, such as a button's face, are most often opaque in a band of rows: the
    // longest run of rows whose texels are all opaque, and the pixels that sample only those.
    const auto isOpaqueRow = [&](int row) {
        const uint32_t* texel =
            copy.source.pixels + static_cast<ptrdiff_t>(copy.from.y + row) * copy.source.pitch + copy.from.x;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (texel[column] >> 24 != 255)
                return false;
        }
        return true;
    };
    int runStart = firstRow;
    int bestStart = 0;
    int bestEnd = -1;
    for (int row = firstRow; row <= lastRow + 1; ++row) {
        if (row <= lastRow && isOpaqueRow(row))
            continue;
        if (row - runStart > bestEnd - bestStart + 1)
            bestStart = runStart, bestEnd = row - 1;
        runStart = row + 1;
    }
    if (bestStart == firstRow && bestEnd == lastRow)
        return area;
    if (bestEnd < bestStart)
        return {};
    // The rows of pixels whose texels, with those beside them, all lie in the run.
    const int top = copy.place.y + static_cast<int>(std::ceil((bestStart + rowsBeside) / rowScale));
    const int bottom = copy.place.y + static_cast<int>(std::floor((bestEnd - rowsBeside) / rowScale)) - 1;
    if (bottom < top)
        return {};
    return area.intersection({area.x, top, area.width, bottom - top + 1});
}

CanvasRect opaqueWithin(const PixelTriangle&, const PixelPlane&, const CanvasRect&)
{
    return {};
}

CanvasRect opaqueWithin(const PixelField&, const PixelPlane&, const CanvasRect&)
{
    return {};
}

/// What is left of an area once a part of it is taken out: up to four rectangles.
void addRest(const CanvasRect& area, const CanvasRect& taken, std::vector<CanvasRect>& rest)
{
    const CanvasRect pieces[] = {
        {area.x, area.y, area.width, taken.y - area.y},
        {area.x, taken.y + taken.height, area.width, area.y + area.height - taken.y - taken.height},
        {area.x, taken.y, taken.x - area.x, taken.height},
        {taken.x + taken.width, taken.y, area.x + area.width - taken.x - taken.width, taken.height},
    };
    for (const CanvasRect& piece : pieces) {
        if (!piece.isEmpty())
            rest.push_back(piece);
    }
}

} // namespace

// What a later shape paints opaque over a change hides it: those pixels come out as they were. A change hidden whole
// by one shape changes nothing that is kept beneath a later shape either.
void PixelBands::hideCoveredChanges()
{
    constexpr size_t mostParts = 16;
    m_shown.clear();
    std::vector<CanvasRect>& parts = m_parts;
    std::vector<CanvasRect>& rest = m_rest;
    for (Change& change : m_changes) {
        parts.assign(1, change.reach);
        change.hiddenBy.reset();
        for (size_t j = change.isNew ? change.shape + 1 : change.shape; j < m_shapes.size() && !parts.empty(); ++j) {
            if (!m_reaches[j].overlaps(change.reach))
                continue;
            rest.clear();
            for (const CanvasRect& part : parts) {
                const CanvasRect hidden =
                    std::visit([&](const auto& each) { return opaqueWithin(each, m_target, part); }, m_shapes[j]);
                if (hidden.isEmpty())
                    rest.push_back(part);
                else
                    addRest(part, hidden, rest);
            }
            if (rest.empty() && parts.size() == 1 && parts[0] == change.reach)
                change.hiddenBy = j;
            if (rest.size() > mostParts)
                break;
            std::swap(parts, rest);
        }
        for (const CanvasRect& part : parts)
            m_shown.push_back({part, change.shape});
    }
}

PixelBands::KeptPixels::~KeptPixels()
{
    if (pixels)
        munmap(pixels, bytes);
}

// What a frame in which everything changed, as at a change of scene, needed to find and hide its changes is let go
// with it: the frames that wait for their player need a few hundred.
void PixelBands::giveBackScratch()
{
    constexpr size_t mostKept = 4096;
    const auto giveBack = [](auto& vector) {
        if (vector.capacity() > mostKept)
            std::remove_reference_t<decltype(vector)>().swap(vector);
    };
    giveBack(m_changes);
    giveBack(m_shown);
    giveBack(m_shapesNowOf);
    giveBack(m_parts);
    giveBack(m_rest);
}

// The blocks keep their memory until they have kept nothing for a while, since a frame painted whole, as at a new
// picture's upload, is most often followed by frames that keep the same squares again.
void PixelBands::forgetKept()
{
    for (KeptSquare& square : m_keptSquares)
        square = {.holdsPixels = square.holdsPixels, .framesEmpty = square.framesEmpty};
}

uint32_t* PixelBands::keptBlock(size_t square) const
{
    return m_kept->pixels + square * keptSide * keptSide;
}

void PixelBands::giveBackBlock(size_t square)
{
    madvise(keptBlock(square), sizeof(uint32_t) * keptSide * keptSide, MADV_DONTNEED);
    m_keptSquares[square].holdsPixels = false;
}

int64_t PixelBands::keptBytesResident() const
{
    if (!m_kept || !m_kept->pixels)
        return 0;
    const size_t memoryPage = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> resident((m_kept->bytes + memoryPage - 1) / memoryPage);
    if (mincore(m_kept->pixels, m_kept->bytes, resident.data()) != 0)
        return -1;
    return static_cast<int64_t>(std::ranges::count_if(resident, [](unsigned char page) { return page & 1; }))
        * static_cast<int64_t>(memoryPage);
}

// A square keeps what the shapes before its first change painted for as long as none of those shapes changes there:
// counted in this frame's shapes, they may stand further on or back where shapes elsewhere came or went. A square
// with nothing kept, or only the first shape, keeps what lies beneath its first change at once; one whose changes have
// all stood later than what it keeps for a while keeps up to the earliest of them anew. So a square whose backdrop
// waits under a turning burst keeps the backdrop, and gets it back a while after a sparkle that went by has gone.
void PixelBands::planSquares()
{
    const int columns = (m_target.width + keptSide - 1) / keptSide;
    const int rows = (m_target.height + keptSide - 1) / keptSide;
    if (!m_kept) {
        m_kept = std::make_unique<KeptPixels>();
        m_kept->bytes = sizeof(uint32_t) * keptSide * keptSide * static_cast<size_t>(columns) * rows;
        void* room =
            mmap(nullptr, m_kept->bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        m_kept->pixels = room == MAP_FAILED ? nullptr : static_cast<uint32_t*>(room);
        m_keptSquares.assign(static_cast<size_t>(columns) * rows, {});
    }
    const CanvasRect whole{0, 0, m_target.width, m_target.height};
    m_squares.clear();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const size_t index = static_cast<size_t>(row) * columns + column;
            KeptSquare& kept = m_keptSquares[index];
            const CanvasRect square =
                CanvasRect{column * keptSide, row * keptSide, keptSide, keptSide}.intersection(whole);
            size_t keptNow = kept.shapes > 0 ? m_shapesNowOf[kept.shapes] : 0;
            size_t lowest = kept.lowestFirst > 0 ? m_shapesNowOf[kept.lowestFirst] : 0;
            for (const Change& change : m_changes) {
                if (!change.reach.overlaps(square) || (change.hiddenBy && *change.hiddenBy < keptNow))
                    continue;
                if (change.isNew ? change.shape < keptNow : *change.was < kept.shapes)
                    keptNow = 0;
            }
            std::optional<size_t> first;
            for (const Shown& shown : m_shown) {
                if (shown.part.overlaps(square))
                    first = std::min(first.value_or(shown.shape), shown.shape);
            }
            kept.shapes = keptNow;
            // A square that has kept no more than the clearing for a while gives its block back, and is painted
            // from the clearing on.
            kept.framesEmpty = keptNow > 1 ? 0 : kept.framesEmpty + 1;
            if (kept.holdsPixels && kept.framesEmpty >= framesBeforeGivingBackASquare) {
                giveBackBlock(index);
                keptNow = kept.shapes = 0;
            }
            if (first)
                lowest = kept.steadyFrames > 0 ? std::min(lowest, *first) : *first;
            kept.lowestFirst = lowest;
            ++kept.steadyFrames;
            if (!first)
                continue;
            SquareWork work{square, keptNow, keptNow};
            // What the frame's first shape alone paints, the clearing of the canvas, is no more worth waiting for
            // than nothing: a loading screen's backdrop under its turning light is kept from its second frame.
            const bool keepsMore = keptNow <= 1 ? *first > keptNow : kept.steadyFrames >= framesBeforeKeepingMore;
            if (keepsMore && lowest > keptNow && m_kept->pixels) {
                work.keptUpTo = kept.shapes = lowest;
                kept.steadyFrames = 0;
                kept.holdsPixels = true;
                kept.framesEmpty = 0;
            }
            m_squares.push_back(work);
        }
    }
}

// The area lies within one square, whose block holds its rows one after another.
void PixelBands::copyRows(const CanvasRect& area, bool toKept)
{
    const int columns = (m_target.width + keptSide - 1) / keptSide;
    const size_t square = static_cast<size_t>(area.y / keptSide) * columns + area.x / keptSide;
    uint32_t* block = keptBlock(square);
    for (int y = area.y; y < area.y + area.height; ++y) {
        uint32_t* shown = m_target.pixels + static_cast<ptrdiff_t>(y) * m_target.pitch + area.x;
        uint32_t* kept = block + static_cast<ptrdiff_t>(y % keptSide) * keptSide + area.x % keptSide;
        std::memcpy(toKept ? kept : shown, toKept ? shown : kept, sizeof(uint32_t) * area.width);
    }
}

// A square kept anew is painted whole: outside the frame's changes its pixels come out as they were.
void PixelBands::paintSquare(const SquareWork& work)
{
    int64_t painted = 0;
    const auto paintShapes = [&](size_t from, size_t to, const CanvasRect& within) {
        for (size_t i = from; i < to; ++i) {
            if (m_reaches[i].overlaps(within)) {
                paintShape(i, within);
                ++painted;
            }
        }
    };
    if (work.keptUpTo > work.from) {
        if (work.from > 0)
            copyRows(work.square, false);
        paintShapes(work.from, work.keptUpTo, work.square);
        copyRows(work.square, true);
        paintShapes(work.keptUpTo, m_shapes.size(), work.square);
    } else {
        for (const CanvasRect& area : m_changed.areas()) {
            const CanvasRect within = area.intersection(work.square);
            if (within.isEmpty())
                continue;
            if (work.from > 0)
                copyRows(within, false);
            paintShapes(work.from, m_shapes.size(), within);
        }
    }
    m_shapesPainted += painted;
}

void PixelBands::paintShape(size_t index, const CanvasRect& within)
{
    const Shape& shape = m_shapes[index];
    if (m_keepsPainting && std::holds_alternative<PixelCopy>(shape))
        return paintPixels(m_target, std::get<PixelCopy>(shape), within, m_scaled, m_sources[index]);
    if (m_keepsPainting && std::holds_alternative<PixelField>(shape))
        return paintPixels(m_target, std::get<PixelField>(shape), within, m_fields, m_sources[index]);
    std::visit([&](const auto& each) { paintPixels(m_target, each, within); }, shape);
}

void PixelBands::paint()
{
    int64_t pixels = 0;
    if (m_paintsChangesOnly) {
        pixels = m_changed.pixelCount();
    } else {
        for (size_t i = m_painted; i < m_shapes.size(); ++i)
            pixels += std::visit([](const auto& each) { return pixelsOf(each); }, m_shapes[i]);
    }

    // Where only changes are painted, most of what the frame paints lies in what is kept: the threads' waking and
    // waiting would cost more than they save, and a busy machine makes them wait longer. A screen that covers the
    // game, as a loading screen whose light turns over most of the window does, paints all it changes on one thread:
    // only there are the pictures that it scales and its texts' coverage kept from one frame to the next, which leaves
    // it a third less to do than bands that scale them afresh in every frame.
    const int64_t worthSharing = !m_paintsChangesOnly ? pixelsWorthSharing
        : Screen::isCovered()                         ? std::numeric_limits<int64_t>::max()
                                                      : int64_t{m_target.width} * m_target.height / 3;
    if (m_bandCount == 1 || pixels < worthSharing) {
        const int bandCount = std::exchange(m_bandCount, 1);
        // Kept frames know what each shape is painted from, which tells a picture or a field kept from another.
        m_keepsPainting = m_keepsFrames;
        paintBand(0);
        m_keepsPainting = false;
        m_bandCount = bandCount;
        return;
    }

    // The threads start on the first frame that needs them, so that a canvas that paints little costs none.
    if (m_threads.empty()) {
        for (int band = 1; band < m_bandCount; ++band)
            m_threads.emplace_back([this, band] { work(band); });
    }
    {
        std::lock_guard lock(m_mutex);
        ++m_round;
        m_busy = m_bandCount - 1;
    }
    m_wake.notify_all();
    paintBand(0);
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_busy == 0; });
}

void PixelBands::paintBand(int band)
{
    if (m_paintsChangesOnly) {
        for (size_t square = m_nextSquare++; square < m_squares.size(); square = m_nextSquare++)
            paintSquare(m_squares[square]);
        return;
    }
    const int height = m_bottom - m_top;
    const CanvasRect rows{0, m_top + height * band / m_bandCount, m_target.width,
        height * (band + 1) / m_bandCount - height * band / m_bandCount};
    for (size_t i = m_painted; i < m_shapes.size(); ++i)
        paintShape(i, rows);
    if (band == 0)
        m_shapesPainted += static_cast<int64_t>(m_shapes.size() - m_painted);
}

void PixelBands::work(int band)
{
    long seenRound = 0;
    while (true) {
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_isStopping || m_round != seenRound; });
            if (m_isStopping)
                return;
            seenRound = m_round;
        }
        paintBand(band);
        {
            std::lock_guard lock(m_mutex);
            --m_busy;
        }
        m_done.notify_one();
    }
}

} // namespace platform
