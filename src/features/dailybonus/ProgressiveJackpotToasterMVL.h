#pragma once

#include "features/dailybonus/ProgressiveJackpotToaster.h"

namespace platform {
class TextureWidget;
}

namespace casino {

/// The MVL edition's notice, which shows the machine's lobby picture beside the winner's.
class ProgressiveJackpotToasterMVL : public ProgressiveJackpotToaster {
public:
    static void describe(Description<ProgressiveJackpotToasterMVL>& type);

    Routine loadImages() override;

private:
    void optionTextureLoaded(Shared<Texture> texture, Shared<Dict> data);

    Ref<TextureWidget> gameIcon;
};

} // namespace casino
