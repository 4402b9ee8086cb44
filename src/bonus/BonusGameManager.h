#pragma once

#include "bonus/BonusGameType.h"
#include "core/routines/RuxoCoroutineBehaviour.h"
#include "slots/data/PayTable.h"

namespace casino {

class ReelGame;
class BaseBonusGameOutcome;
class SlotOutcome;

/// Creates and shows bonus games.
class BonusGameManager : public RuxoCoroutineBehaviour {
public:
    // TODO(bonus): run the bonuses. Until then these members answer as an inactive feature would.
    int64_t multiBonusGamePayout = 0;
    int64_t finalPayout = 0;
    static Held<BonusGameManager> instance() { return nullptr; }
    static bool isBonusGameActive() { return false; }

    static inline Shared<SlotOutcome> currentBonusGameOutcome;

    OrderedMap<BonusGameType, Shared<BaseBonusGameOutcome>> outcomes;
    PayTable::BonusGameChoices possibleBonusGameChoices;
    std::string paytableSetId;
    std::string bonusGameName;
    std::string summaryScreenGameName;
    std::string summaryScreenGameNameOverride;
    std::string challengeProgressEventId;
    int64_t betMultiplierOverride = -1;
    bool isGiftable = false;
    Ref<ReelGame> currentBaseGame;
    Shared<PayTable> currentBonusPaytable;
    int64_t currentMultiplier = 1;
    void create(const std::string& type, const std::string& gameKey = {}) {}
    void show(const Shared<SlotOutcome>& outcome = nullptr, bool withTransition = false) {}
};

} // namespace casino
