#pragma once

#include "standin/slots/Symbols.h"

namespace standin {

struct Spin;

/// What a word of the word game pays, by the rule that the client's bar adds it up with: each letter's score times
/// the letter multipliers that it has taken, summed, times the word multipliers since the word was laid out.
class WordPrices {
public:
    static constexpr const char* PLAY = "SC";
    static constexpr const char* specials[] = {"WD2", "WD3", "W2", "W3", PLAY};
    static constexpr const char* multipliers[] = {"WD2", "WD3", "W2", "W3"};
    static constexpr double usualLetterBets = 0.1;

    WordPrices(int64_t baseWager, double letterBets);

    /// At a bet multiplier of 1, and never nothing.
    int64_t scoreOf(char letter) const;
    /// Letter to score, as the client reads it.
    DataNode describeScores() const;
    int64_t award(const std::string& word, const List<int64_t>& letterMultipliers, int64_t wordFactor) const;

    static bool isSpecial(const std::string& symbol);
    /// The number at the end of a multiplier's name.
    static int64_t multiplierOf(const std::string& symbol);

private:
    int64_t baseWager;
    double letterBets;
};

/// The special symbols of a word bar on the reels. Keeps them all out of view, then lands the play symbol on one reel
/// when asked and, once in `multipliersEvery` spins, one of the multipliers on a reel left of it, so that each reel
/// shows one special at most and a spin's multiplier always works on what its play symbol pays.
void landWordSymbols(Spin& spin, bool isPlayLanding, double multipliersEvery, const List<std::string>& multipliers);
/// Turns each special in view into the wild, as the client does once it has flown to the bar, and tells which landed,
/// reel by reel from the left and each reel from the top, which is the order the client meets them in.
struct LandedSpecial {
    std::string symbol;
    int reel = 0;
};
List<LandedSpecial> takeWordSymbols(Spin& spin, const Symbol* wild);

} // namespace standin
