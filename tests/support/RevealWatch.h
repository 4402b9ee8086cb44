#pragma once

#include "tests/support/ScreenWatch.h"

#include <map>
#include <optional>
#include <set>

namespace casino {

class BonusSummary;

/// Reads the figures that a bonus shows, every few frames, as a player would: the credits, multipliers and spins that
/// its picks reveal. It keeps each place once where a figure that revealed something reads nothing of it later while
/// it still shows ("+2X" turned to "0"), where a multiplier of 0 shows, and where what a pick adds ("+500", "+2X",
/// "+3 SPINS"), standing as it first showed, is no amount that the bonus's outcome or its pay table holds at the bet
/// played. Ladders, pools and meters, which show what may be won or what has been, are no pick's reveal. Free spins,
/// whose counters count down to 0 as they should, are left to their own watch.
///
/// It also reads what the bonus pays: each rise of the bonus's payout, a multiple of what it held among them, must show
/// as a figure somewhere on the screen, what it adds or what the payout comes to, as written and not over the bet, from
/// a few seconds before it is paid, as a pick's face shows it first, until the payout next rises or the bonus ends, as
/// a rollup that ends on it does; two or three picks paid between two looks may show it between them, each amount
/// once, as a face, its shadow and the box it lands in show one. A rise that no
/// figure ever shows is a pick that pays what it never shows. A value that stands before it is paid, a wheel's slice
/// or a prize, must be what it pays at the bet even where the bonus pays once, at its end: one that shows the rise
/// over the bet, with nothing showing the rise itself before it is paid, shows a fraction of the win until the summary.
/// Only what still shows as the payout rises stands for it: the values of a row or a floor cleared away before are
/// no longer in front of the player.
/// A value that the payout has already risen by showed that rise, as a pick's face shows what it paid, and stands for
/// no later one that comes by chance to the bet's multiple of it, and a win that counts up from it as the bet's
/// multiplier, shown by the bonus, flies in, and comes to rest on what is paid, shows the step from the one to the
/// other, as Tycoon's Wheel multiplies its slice on the screen. A win that moves as the bonus counts, or comes to the
/// payout as it is paid, after a single rise as well, and reads the payout in credits of the smallest bet at a bet
/// above it, shows a fraction of what is paid, however true the picks.
///
/// What the outcome holds is what it holds as amounts: numbers standing as values, not those within names nor under
/// keys of place or order, which a reveal of a pick's index would match by chance.
///
/// And it reads the bonus's summary once its figures are all in: its total must be what is paid, and a base win times
/// the bet's multiplier, where it shows them, must come to that total. A base that the board showed as a payout at the
/// bet, or a base times the bet over a board that showed the total paid and never that base, multiplies again a win
/// that was already paid at the bet: the player reads a second, bigger sum, or a sum that does not add up. A summary
/// tells no rise of the payout that the bonus's own figures should have shown, only a prize that a portal pays as its
/// own, as a credit prize picked from its cards, which ends in the summary.
///
/// The meter of free spins shows what they have won so far, and the figure that it stands at as their summary opens
/// over it must be what the summary pays, or the base win that the summary multiplies: a meter a spin behind leaves
/// the last spin's win for the summary alone to tell.
class RevealWatch : public ScreenWatch {
public:
    /// How the payout is read: as the player is paid, or, for a bonus that still counts in credits of the smallest
    /// bet and is paid the bet's multiple of what it shows, as it counts; or left unread, for a bonus that pays what it
    /// shows no figure of.
    enum class Payout { AsPaid, AsCounted, Unread };

    /// `slicesShowTheSmallestBet`: the bonus's wheel writes its slices in credits of the smallest bet, as it should
    /// where it multiplies its win by the bet's multiplier as a step the player sees, so its slices are not read.
    explicit RevealWatch(Payout payout = Payout::AsPaid, bool slicesShowTheSmallestBet = false)
        : reading(payout)
        , isReadingSlices(!slicesShowTheSmallestBet)
    {
    }

    /// The amounts that a bonus's outcome or pay table, written as JSON, holds.
    static std::set<double> amountsIn(const std::string& json);
    /// The amounts that a spin's outcome holds as prizes of its own: those of `amountsIn`, less the bet it was played
    /// at.
    static std::set<double> prizesIn(const std::string& json);

protected:
    void lookAtScreen() override;

private:
    /// A rise of the payout not yet shown: the figures shown since a little before it was paid, and those that
    /// appeared within a few seconds of it, which two or three picks paid between two looks may add up to. A rise may
    /// wait to show until the payout next rises, as a win booked at the start shows as the rollup at the end.
    struct Rise {
        int64_t amount = 0;
        /// What the payout came to with it, which a win that counts the whole bonus shows.
        int64_t total = 0;
        /// A whole multiple of what the payout held before.
        bool isMultiple = false;
        /// A prize that a portal pays as its own, as a credit prize picked from its cards: the summary that ends the
        /// portal tells it. Any other rise is shown by the bonus, whose summary only tells the total again.
        bool isAPortalsPrize = false;
        int looks = 0;
        bool isOvertaken = false;
        std::set<double> shown;
        /// The amounts that appeared, each once: a pick's face, its shadow and the box that it lands in showing one
        /// amount show one figure, not three that add up to three times it.
        List<double> fresh;

        void addFresh(const List<double>& values)
        {
            for (const double value : values) {
                if (!fresh.contains(value))
                    fresh.push_back(value);
            }
        }
    };

    void lookAtThePayout(int64_t payout);
    /// Whether the running win of free spins that play below the bet, their bonus paying their win times the bet as it
    /// ends, reads their win as they count it, in credits of the smaller bet.
    void lookAtTheFreeSpinsWin();
    /// Whether a value that stood before the rise showed it over the bet, where nothing showed it at the bet.
    /// `carried` is what a portal that led to the bonus won, which the bonus pays with its own; `shownByTheBonus` the
    /// credits that each of its places shows now.
    void lookForAFigureOverTheBet(
        const Rise& rise, double carried, const std::map<std::string, double>& shownByTheBonus);
    /// Whether a figure that read the value stood over the bet when it was paid has since counted up and come to rest
    /// on what was paid, the bet's multiplier shown beside it: such a value is let go. `shownByTheBonus`: the credits
    /// that each of the bonus's places shows now.
    void lookForACountUpByTheBet(const std::map<std::string, double>& shownByTheBonus);
    /// Keeps each value over the bet that no figure counted up from in time.
    void keepValuesNotCountedUp();
    /// Whether a win of the bonus's own that moves as it counts reads the payout in credits of the smallest bet, where
    /// the bet's multiplier is above 1. `shownByTheBonus`: the credits that each of its places shows now.
    void lookForAWinCountedAtTheSmallestBet(const std::map<std::string, double>& shownByTheBonus);
    /// The bonus has ended or dealt itself anew: keeps each rise that has stood unshown for a few seconds, and lets go
    /// of the rest, which its summary may still show.
    void keepUnshownRises();
    void keep(const Rise& rise);
    /// Reads a bonus summary whose figures are all in, once, against what is paid and what the board showed.
    void lookAtTheSummary();
    /// Notes the free spins' meter while their reels are in front, and under their summary until it is read.
    void lookAtTheFreeSpinsMeter();
    /// Notes what the bonus's own figures show at this look, which its summary is read against.
    void keepTheBoardsFigures(const std::map<std::string, double>& shownByTheBonus);

    int64_t paid() const;
    /// Credits that the bonus counts, as the player is paid them.
    int64_t asPaid(int64_t counted) const;

    Payout reading;
    bool isReadingSlices = true;
    /// What the payout held at the last look, and the rises of it that no figure has shown yet.
    std::optional<int64_t> lastPayout;
    List<Rise> unshownRises;
    /// What each place showed at the last look, and the figures of the last few looks, the newest last, each with
    /// those that appeared where no figure stood before.
    std::map<std::string, double> lastShown;
    List<std::pair<std::set<double>, List<double>>> recentFigures;
    /// The credits that each place has shown since the bonus was dealt, the looks at which it first and last showed,
    /// and whether it has moved since, as a rollup does and a slice does not.
    struct Standing {
        double value = 0;
        int firstLook = 0;
        int lastLook = 0;
        bool hasChanged = false;
    };
    std::map<std::string, Standing> standing;
    /// The payouts, as the bonus counts them, that each of its places has shown as the payout stood at them.
    std::map<std::string, std::set<int64_t>> countedShown;
    /// What each of the bonus's places shows now and the look at which it came to it, and the look at which the
    /// payout, as the bonus counts it, came to what it holds now.
    std::map<std::string, std::pair<double, int>> shownSince;
    std::optional<std::pair<int64_t, int>> countedSince;
    /// A value that stood over the bet when the payout rose by its multiple, waiting for a figure that read it then
    /// to count up to what was paid: the amounts it may rest on, the places that read the value, and those of them
    /// that had stood at it unmoved, as a pick's face does.
    struct OverTheBet {
        double value = 0;
        int64_t paid = 0;
        List<double> restsOn;
        List<std::string> places;
        List<std::string> faces;
    };
    List<OverTheBet> awaitingCountUps;
    /// The multipliers that the bonus has shown since it was dealt.
    std::set<double> multipliersShown;
    /// What each rise of the payout since the bonus was dealt added, as the player is paid it.
    std::set<int64_t> risesPaid;
    int looksAtThePayout = 0;
    /// What a place showed first, whether it has changed since, and the marked reveal that it showed last, if any.
    struct Read {
        double first = 0;
        std::optional<std::pair<double, std::string>> lost;
        bool hasChanged = false;
    };
    std::map<std::string, Read> reads;
    /// The figures that the bonus's outcome and pay table hold, as written there.
    std::set<double> held;
    /// Those of them that are prizes, which a slice's column is read against.
    std::set<double> prizes;
    std::string heldFor;
    /// Every credits figure that the bonus's own places have shown since it began, and those of them that read the
    /// payout as the player is paid it, at a bet whose multiplier makes that more than the bonus counts.
    std::set<int64_t> boardFigures;
    std::set<int64_t> paidTotalsShown;
    /// The figure that the free spins' meter showed at the last look, and the text it was written as.
    std::optional<std::pair<int64_t, std::string>> meterRead;
    /// The summary read last, which is read once, and the one open now, if any.
    Ref<BonusSummary> summaryRead;
    Ref<SceneObject> summaryOpen;
};

} // namespace casino
