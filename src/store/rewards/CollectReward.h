#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Answers the server's verdict on a feed reward: claims and presents it, or says why it cannot be had.
class CollectReward {
public:
    enum class RewardType { NONE = 0, CREDITS = 1, SPINS = 2, CHARMS = 3, GAME_UNLOCK = 4 };

    static void registerEventDelegates();
    static void feedValidated(Shared<JSON> data);
    static void collectCreditsAndClose(int64_t creditsGifted);

private:
    static void presentTypedReward(const Shared<JSON>& data);
    static void explainFailure(const std::string& messageKey);
};

} // namespace casino
