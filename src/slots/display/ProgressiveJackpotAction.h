/*
 * Declares the action type and its two names, which the static calls pass in and
 * appendSpecificJSON uses as the keys of its property table.
 */
#pragma once

#include "server/ServerAction.h"

namespace casino {

/// Asks the server about the shared jackpots.
class ProgressiveJackpotAction : public ServerAction {
public:
    static constexpr const char* GET_INFO = "get_progressive_jackpot_info";
    static constexpr const char* RESET = "reset_progressive_jackpots";

    using ServerAction::ServerAction;

    static void getInfo();
    static void reset();

private:
    void appendSpecificJSON(std::string& builder) const override;
};

} // namespace casino
