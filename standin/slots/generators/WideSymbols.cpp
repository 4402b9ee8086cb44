#include "standin/core/Dice.h"
#include "standin/slots/Machine.h"

namespace standin {

namespace {

constexpr int mostRedraws = 64;
/// No symbol on a strip is taller than this.
constexpr int tallest = 8;

/// Keeps symbols that span reels whole. Their parts lie at the same places on the strips of the reels that they
/// cover, so a reel that shows any part of one takes the stop of the reel that shows its first column; a reel that
/// shows a later column without its first is drawn again until it shows none.
class WideSymbols : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    /// A symbol that spans reels lands whole far more often than reels that stopped each on their own would show it,
    /// which is played for.
    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void adjustStops(Spin& spin) const override
    {
        if (spin.round.isForced(*this))
            spin.round.markPlayed(*this);
        const ReelSet& reels = *spin.reelSet;
        if (reels.shape.isIndependent)
            return;
        for (int reel = 0; reel < reels.shape.reelCount(); ++reel) {
            const Span first = firstColumnShown(reels, reel, spin.stops[reel]);
            for (int next = reel + 1; next < reel + first.width && next < reels.shape.reelCount(); ++next)
                spin.stops[next] = spin.stops[reel];
        }
        for (int reel = 0; reel < reels.shape.reelCount(); ++reel) {
            for (int draw = 0; draw < mostRedraws && isStranded(reels, spin.stops, reel); ++draw)
                spin.stops[reel] = spin.round.dice.below(reels.strips[reel].count());
        }
    }

    /// A forced bonus lands its symbol after the stops were aligned, and may have moved a reel out of line again.
    bool acceptsStops(const Spin& spin) const override
    {
        const ReelSet& reels = *spin.reelSet;
        if (reels.shape.isIndependent)
            return true;
        for (int reel = 0; reel < reels.shape.reelCount(); ++reel) {
            const Span first = firstColumnShown(reels, reel, spin.stops[reel]);
            for (int next = reel + 1; next < reel + first.width && next < reels.shape.reelCount(); ++next) {
                if (spin.stops[next] != spin.stops[reel])
                    return false;
            }
            if (isStranded(reels, spin.stops, reel))
                return false;
        }
        return true;
    }

    std::string note() const override
    {
        return "Some symbols span several reels; they land whole and pay on every reel that they cover.";
    }

private:
    /// The cells in view and those of a symbol taller than one that reaches into view from above or below.
    static List<const Symbol*> reachingIntoView(const ReelSet& reels, int reel, int stop)
    {
        const int rows = reels.shape.rows[reel];
        const int length = reels.strips[reel].count();
        List<const Symbol*> cells;
        for (int offset = -tallest; offset < rows + tallest; ++offset) {
            const Symbol* cell = reels.above(reel, stop, ((offset % length) + length) % length);
            const Span& span = cell->span;
            if (offset + span.row - 1 >= 0 && offset - (span.height - span.row) <= rows - 1)
                cells.push_back(cell);
        }
        return cells;
    }

    static Span firstColumnShown(const ReelSet& reels, int reel, int stop)
    {
        for (const Symbol* cell : reachingIntoView(reels, reel, stop)) {
            if (const Span& span = cell->span; span.isWide() && span.column == 1)
                return span;
        }
        return {};
    }

    static bool isStranded(const ReelSet& reels, const List<int>& stops, int reel)
    {
        for (const Symbol* cell : reachingIntoView(reels, reel, stops[reel])) {
            const Span& span = cell->span;
            const int firstReel = reel - span.column + 1;
            if (span.column > 1 && (firstReel < 0 || stops[firstReel] != stops[reel]))
                return true;
        }
        return false;
    }
};

} // namespace

REGISTER_GENERATOR(WideSymbols, "wide_symbols");

} // namespace standin
