/*
 * Names the animation states and the pool for the ladder bonus, and keeps the cells and the
 * position of the lit one. The base decides what a pick means and calls the protected overrides;
 * the private routines do the cell animation they share.
 */
#pragma once

#include "bonus/picking/configurable/MultiplierCell.h"
#include "games/common/PoolLadderPickem.h"

namespace casino {

/// The pit crew's ladder: each pick moves the lit multiplier cell up, raises every cell to the next row of the pay
/// table's pool, or ends the bonus with credits paid at the lit cell.
class Rhw02Pickem : public PoolLadderPickem {
public:
    static void describe(Description<Rhw02Pickem>& type);

    static constexpr const char* ADVANCE_ANIM_NAME = "advance";
    static constexpr const char* INCREASE_ANIM_NAME = "increase";
    static constexpr const char* ACTIVE_ANIM_NAME = "active";
    static constexpr const char* DEACTIVATE_ANIM_NAME = "deactivate";
    static constexpr const char* WINBOX_CELEBRATION_ANIM_NAME = "anim";
    static constexpr const char* PICKEM_BUTTON_PICKME_ANIM_NAME = "pickme";
    static constexpr const char* PICKEM_BUTTON_DEFAULT_ANIM_NAME = "default";
    static constexpr const char* PICKEM_BUTTON_REVEAL_CREDIT_ANIM_NAME = "revealCredit";
    static constexpr const char* PICKEM_BUTTON_REVEAL_CREDIT_GRAY_ANIM_NAME = "revealCreditGray";
    static constexpr const char* PICKEM_BUTTON_REVEAL_ADVANCE_ANIM_NAME = "revealAdvance";
    static constexpr const char* PICKEM_BUTTON_REVEAL_INCREASE_ANIM_NAME = "revealIncrease";
    static constexpr const char* PICKEM_BUTTON_REVEAL_ADVANCE_GRAY_ANIM_NAME = "revealAdvanceGray";
    static constexpr const char* PICKEM_BUTTON_REVEAL_INCREASE_GRAY_ANIM_NAME = "revealIncreaseGray";
    // Handed to startLadder when the bonus begins.
    static constexpr const char* POOL_NAME = "RHW_POOL";

    using PickingGame::init;
    void init() override;

    // Ordered along the ladder: advancing moves from one index to the next, and cell i shows
    // column i of the paytable row.
    List<MultiplierCell> multiplierCells;
    Ref<SceneObject> winBox;
    // Index of the lit cell, raised by one for each advance. After two advances it is 2: cell 2 is
    // lit and cell 1 has been put out.
    int multiplierCellIndex = 0;

protected:
    Routine pickMeAnimCallback() override;
    Routine advance(Shared<PickGameButtonData> pick) override;
    Routine increase(Shared<PickGameButtonData> pick) override;
    // Receives the credits before the multiplier; the button may be null.
    Routine endOnCredits(Shared<PickGameButtonData> pick, int64_t credits) override;

private:
    Routine activateInitialMultiplierCell();
    // Pass true only after multiplierCellIndex has moved on, as the cell just below it is the one
    // put out.
    Routine activateCurrentMultiplierCell(bool deactivatePrevious);
    Routine playIncreaseAnimation();
    Routine increaseMultiplierCellValue(int index);
    void playOnWinBox();
};

} // namespace casino
