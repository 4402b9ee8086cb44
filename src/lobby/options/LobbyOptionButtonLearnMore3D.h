#pragma once

#include "lobby/options/LobbyOptionButtonPromoted.h"

namespace platform {
class Texture;
} // namespace platform

namespace casino {

class Dict;
class GameTimer;
class LobbyOption;

/// A cabinet whose screen turns between a promoted machine's art and how to unlock it.
class LobbyOptionButtonLearnMore3D : public LobbyOptionButtonPromoted {
public:
    using LobbyOptionButton::setup;
    void setup(Shared<LobbyOption> newOption, int newPage, float width, float height) override;

protected:
    void imageTextureLoaded(Shared<Texture> texture, Shared<Dict> data) override;
    void update() override;

private:
    Shared<Texture> learnMoreTexture;
    Shared<GameTimer> cycleTimer;
    bool isShowingMainTexture = false;
};

} // namespace casino
