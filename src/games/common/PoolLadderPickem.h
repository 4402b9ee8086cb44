#pragma once

#include "games/common/RoundBasedPickem.h"

#include <map>

namespace casino {

class PickGameButtonData;

/// A ladder of multipliers read from the pay table's pool, played over one round: a pick that shifts vertically
/// moves the applied multiplier one place along the row shown, one that does not raises the row to the pool's next,
/// and credits end the bonus, paid at the multiplier reached. The machines' classes say how each step looks.
class PoolLadderPickem : public RoundBasedPickem {
public:
    static void describe(Description<PoolLadderPickem>& type);

    /// Position of the applied multiplier in the row.
    int verticalMultiplierIndex = 0;
    /// The row of the pool shown.
    int horizontalMultiplierIndex = 1;
    /// The pool's rows by their number, each from the lowest.
    std::map<int, List<int>> paytableMultipliers;

protected:
    /// Reads the pool's rows and takes the round's first entry as the one that the first pick shows.
    void startLadder(const std::string& poolName);

    /// The entry decides what a pick does; which object was picked only decides where it shows.
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> button) override;

    /// Shows a vertical shift, which has already moved `verticalMultiplierIndex` on.
    virtual Routine advance(Shared<PickGameButtonData> pick) = 0;
    /// Shows a raise of the row, which has already moved `horizontalMultiplierIndex` on.
    virtual Routine increase(Shared<PickGameButtonData> pick) = 0;
    /// Ends the bonus on the credits picked; `pick` may be absent.
    virtual Routine endOnCredits(Shared<PickGameButtonData> pick, int64_t credits) = 0;

    /// The multiplier that the credits are paid at.
    int activeMultiplier() const;
    /// The row shown's value at that position, 0 where the pool has none.
    int shownMultiplier(int position) const;
    /// Adds the credits at the multiplier reached to the payout.
    void payAtActiveMultiplier(int64_t credits) const;

    enum class Entry { Credits, Advance, Increase, Nothing };
    static Entry kindOf(const BasePick& entry);

    Shared<RoundPicks> currentRoundPick;
    /// The entry that the next pick shows; while the others are revealed, the reveal being shown.
    Shared<BasePick> currentPick;
};

} // namespace casino
