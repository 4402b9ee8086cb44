#pragma once

#include "lobby/options/LobbyOptionButtonPromoted.h"

namespace platform {
class Texture;
} // namespace platform

namespace casino {

class Dict;
class LobbyOption;

/// A flat tile that turns between a promoted machine's art and how to unlock it.
class LobbyOptionButtonLearnMore : public LobbyOptionButtonPromoted {
public:
    static void describe(Description<LobbyOptionButtonLearnMore>& type);

    static void resetStaticClassData();

    using LobbyOptionButton::setup;
    void setup(Shared<LobbyOption> newOption, int newPage, float width, float height) override;
    void OnClick() override;

protected:
    void imageTextureLoaded(Shared<Texture> texture, Shared<Dict> data) override;

private:
    Routine animateFlipbook();

    static inline bool hasClickedXPromo = false;
    static inline bool hasViewedXPromo = false;
    Ref<SceneObject> learnMoreImage;
};

} // namespace casino
