#pragma once

#include "lobby/options/LobbyOptionButtonLockable.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class LobbyOption;

/// A tile that shows its machine's live jackpot.
class LobbyOptionButtonProgressive : public LobbyOptionButtonLockable {
public:
    static void describe(Description<LobbyOptionButtonProgressive>& type);

    using LobbyOptionButton::setup;

    void setup(Shared<LobbyOption> newOption, int newPage, float width, float height) override;
    void setupLabels();

    Ref<RichText> jackpotSdfText;
};

} // namespace casino
