#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class PaytableBonus;

/// A pay-table page of bonus games.
class PaytableBonusIndex : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PaytableBonusIndex>& type);

    /// Fills the entries with the game's bonus games from that number on.
    void init(int bonusWalk);

    List<Ref<PaytableBonus>> bonuses;
};

} // namespace casino
