#pragma once

#include "core/Prelude.h"

namespace casino {

class PurchasablePackage;

/// What the experiments' accessors (ExperimentWrapper) read of the game: the love week's length, the store's packages
/// and the lobby's early access game, which live above this floor and define these
/// (features/campaigns/PlayerLoveWeek.cpp, store/purchases/PurchasablePackage.cpp and lobby/data/LobbyGame.cpp), so a
/// program without them does not link.
struct ExperimentLinks {
    /// PlayerLoveWeek::eventLength(), the days of the event.
    static int loveWeekLength();
    /// PurchasablePackage::find().
    static Shared<PurchasablePackage> packageNamed(const std::string& keyName);
    /// The key of the game that VIP players may play early, LobbyGame::vipEarlyAccessGame.
    static std::optional<std::string> earlyAccessGameKey();
};

} // namespace casino
