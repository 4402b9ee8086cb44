#include "store/rewards/IncreaseMysteryGiftChanceMOTDJXT.h"

#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(IncreaseMysteryGiftChanceMOTDJXT, IncreaseMysteryGiftChanceMOTD);

void IncreaseMysteryGiftChanceMOTDJXT::describe(Description<IncreaseMysteryGiftChanceMOTDJXT>& type)
{
    type.field("backgroundRenderer", &IncreaseMysteryGiftChanceMOTDJXT::backgroundRenderer);
}

void IncreaseMysteryGiftChanceMOTDJXT::init()
{
    downloadedTextureToRenderer(backgroundRenderer, 0);
    IncreaseMysteryGiftChanceMOTD::init();
}

} // namespace casino
