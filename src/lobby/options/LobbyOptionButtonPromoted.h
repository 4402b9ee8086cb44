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
    void setupLTL(Shared<LobbyOption> forOption) override;

protected:
    virtual void imageTextureLoaded(Shared<Texture> texture, Shared<Dict> data) {}

    /// Whether the tile tells how to unlock its machine: not while a likely-to-lapse event opens it, when it shows
    /// the machine's own art alone, as every other machine open to the event does.
    bool showsHowToUnlock() const { return !isOpenedByEvent(); }
    /// Shows one side's message, or none while the tile does not tell how to unlock its machine.
    void showMessage(bool isMainSide);

    /// Seconds for each side.
    float flipDur = 4;
    Ref<RichText> messageSdfText;
};

} // namespace casino
