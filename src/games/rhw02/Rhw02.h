#pragma once

#include "slots/games/layered/MultiSlotBaseGame.h"

namespace casino {

/// The hot-rod machine of four games on one screen. Its reels stop one at a time, game after game, and its
/// mutations come from the outcome's reevaluations.
class Rhw02 : public MultiSlotBaseGame {
public:
    static constexpr int GAMES = 4;
    static constexpr int REELS_PER_GAME = 5;

    static void describe(Description<Rhw02>& type);

    void setReelStopOrder() override;
    void setOutcome(const Shared<SlotOutcome>& nextOutcome) override;
    Routine finishLoading(Shared<JSON> slotGameStartedData) override;
};

} // namespace casino
