#pragma once

#include "core/Prelude.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

class WheelOutcome;
class WheelPick;

/// The prizes of a scatter pick as every scatter bonus stages them. The server has decided everything: the scatter
/// outcome's next entry is the prize won, and its wins list every prize of the pick, so the object picked shows the
/// won prize and the others show the rest in the order of the wins, skipping the won one.
class ScatterPrizes {
public:
    /// Takes the next entry of the scatter outcome. Amounts are already times the bet, so the bonus's presenter must
    /// not multiply them again.
    static ScatterPrizes take();
    /// The same for a pick that the bonus has taken itself.
    static ScatterPrizes of(const Shared<WheelPick>& pick);

    /// The layout for a number of scatters: three and four have their own, and any other number takes that of five.
    template <class Panel>
    static const Panel& panelFor(int scatterCount, const Panel& three, const Panel& four, const Panel& five)
    {
        if (scatterCount == 4)
            return four;
        return scatterCount == 3 ? three : five;
    }

    /// Tells the server that the bonus's summary has been seen, since a scatter bonus shows none of its own.
    static void markSummarySeen();

    /// The smallest x scale that a label which shrinks to fit takes for the pick's own credits and every revealed
    /// amount, so that all amounts can be shown at one size; no larger than `smallest`.
    float commonTextScale(const Ref<platform::Label>& label, float smallest) const;

    /// The next prize for an unpicked object, in object order. Call once for each unpicked object.
    int nextRevealIndex();

    Shared<WheelOutcome> wheelOutcome;
    Shared<WheelPick> wheelPick;
    /// The number of scatters that won the bonus.
    int extraInfo = 0;
    int64_t wonCredits = 0;
    std::string currentWonSymbolName;
    /// By win index; the won prize's slot stays 0 and its name empty.
    List<int64_t> revealedCredits;
    List<std::string> revealedNames;

private:
    int winIndex = -1;
    int revealIndex = 0;
};

} // namespace casino
