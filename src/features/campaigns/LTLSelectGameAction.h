#pragma once

#include "core/Prelude.h"
#include "server/ServerAction.h"

namespace casino {

/// Tells the server which machine the player chose for the likely-to-lapse event.
class LTLSelectGameAction : public ServerAction {
public:
    static constexpr const char* GAME_KEY = "game_key";

    LTLSelectGameAction();

    static void send(const std::string& gameKey);
    static const PropertyTable& propertiesLookup();

    /// Left out of the batch when empty.
    std::string gameKey;

private:
    void appendSpecificJSON(std::string& builder) const override;
};

} // namespace casino
