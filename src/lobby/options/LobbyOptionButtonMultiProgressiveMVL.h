#pragma once

#include "lobby/options/LobbyOptionButtonMultiProgressive.h"

namespace casino {

class LobbyOption;

/// A tile that shows all three of its machine's jackpots at once.
class LobbyOptionButtonMultiProgressiveMVL : public LobbyOptionButtonMultiProgressive {
public:
    using LobbyOptionButton::setup;

    void setup(Shared<LobbyOption> newOption, int newPage, float width, float height) override;
};

} // namespace casino
