#include "store/rewards/IncreaseMysteryGiftChanceMOTDMVL.h"

#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(IncreaseMysteryGiftChanceMOTDMVL, IncreaseMysteryGiftChanceMOTD);

void IncreaseMysteryGiftChanceMOTDMVL::describe(Description<IncreaseMysteryGiftChanceMOTDMVL>& type)
{
    type.field("hotStreakTexture", &IncreaseMysteryGiftChanceMOTDMVL::hotStreakTexture)
        .field("gameTexture", &IncreaseMysteryGiftChanceMOTDMVL::gameTexture);
}

void IncreaseMysteryGiftChanceMOTDMVL::init()
{
    downloadedTextureToRenderer(hotStreakTexture, 0);
    downloadedTextureToRenderer(gameTexture, 1);
    IncreaseMysteryGiftChanceMOTD::init();
}

} // namespace casino
