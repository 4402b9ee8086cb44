#include "slots/modules/layout/SymbolBlurModule.h"

#include "platform/render/Texture.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(SymbolBlurModule, SlotModule);

void SymbolBlurModule::TexturePair::describe(Description<TexturePair>& type)
{
    type.field("original", &TexturePair::original)
        .field("blurred", &TexturePair::blurred)
        .field("totalAlpha", &TexturePair::totalAlpha);
}

void SymbolBlurModule::describe(Description<SymbolBlurModule>& type)
{
    type.field("numberOfInstances", &SymbolBlurModule::numberOfInstances)
        .field("totalAlpha", &SymbolBlurModule::totalAlpha)
        .field("offsetY", &SymbolBlurModule::offsetY)
        .field("offsetZ", &SymbolBlurModule::offsetZ)
        .field("scaleIncrementY", &SymbolBlurModule::scaleIncrementY)
        .field("textureReplacements", &SymbolBlurModule::textureReplacements);
}

} // namespace casino
