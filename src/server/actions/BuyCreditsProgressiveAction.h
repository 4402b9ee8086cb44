#pragma once

#include "server/ServerAction.h"

namespace casino {

/// Asks about, and resets, the progressive jackpot that comes with buying credits.
class BuyCreditsProgressiveAction : public ServerAction {
public:
    using ServerAction::ServerAction;

    static void getInfo();
    static void reset();

private:
    void appendSpecificJSON(std::string& builder) const override;
};

} // namespace casino
