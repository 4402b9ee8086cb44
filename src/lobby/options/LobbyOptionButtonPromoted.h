#pragma once

#include "lobby/options/LobbyOptionButtonActive.h"

namespace platform {
class RichText;
class Texture;
} // namespace platform

namespace casino {

class Dict;
class LobbyOption;

/// The base of the tiles of machines that another app unlocks, which have two pictures with a message for each.
class LobbyOptionButtonPromoted : public LobbyOptionButtonActive {
public:
    static void describe(Description<LobbyOptionButtonPromoted>& type);

    static constexpr const char* MESSAGE_FORMAT = "{0}_game_unlock_{1}_message_{2}";
    static constexpr const char* FILENAME_FORMAT = "{0}_game_unlock_{1}_{2}_1X2.jpg";

    using LobbyOptionButton::setup;
    void setup(Shared<LobbyOption> newOption, int newPage, float width, float height) override;

protected:
    virtual void imageTextureLoaded(Shared<Texture> texture, Shared<Dict> data) {}

    void showMessage(bool isMainSide);

    /// Seconds for each side.
    float flipDur = 4;
    Ref<RichText> messageSdfText;
};

} // namespace casino
