#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class TextureWidget;
} // namespace platform

namespace casino {

/// The part of a pay-table page that shows the game's picture of its lines.
class PaytablePaylinePanel : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PaytablePaylinePanel>& type);

    Ref<TextureWidget> paylineUITexture;
    std::string paylineImageName;
};

} // namespace casino
