#pragma once

#include "dialogs/toasters/Toaster.h"

namespace platform {
class Particles;
class Renderer;
class RichText;
class Texture;
} // namespace platform

namespace casino {

class ProgressiveJackpot;

/// Tells the player that somebody else has taken a jackpot, with the winner's name and picture and a bell.
class ProgressiveJackpotToaster : public Toaster {
public:
    static void describe(Description<ProgressiveJackpotToaster>& type);

    void init(Shared<ProtoToaster> proto) override;
    void updateAnimateFade(float alpha) override;
    /// Runs on the toaster manager, so that it goes on while the toaster is hidden.
    virtual Routine loadImages();

protected:
    Routine showAfterLoadingImages();
    void facebookTextureLoaded(Shared<Texture> texture, Shared<Dict> data);
    /// How loud the bell is: full in the jackpot's own machine, softer elsewhere.
    float bellVolume() const;

    Ref<RichText> poolAmountLabel;
    Ref<Renderer> playerIcon;
    Ref<RichText> playerNameLabel;
    Ref<Particles> coins;
    Shared<ProgressiveJackpot> jackpot;
    std::string fbId;
};

} // namespace casino
