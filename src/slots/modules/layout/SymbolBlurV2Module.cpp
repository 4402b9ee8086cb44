#include "slots/modules/layout/SymbolBlurV2Module.h"

#include "platform/render/Texture.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(SymbolBlurV2Module, SlotModule);

void SymbolBlurV2Module::TexturePair::describe(Description<TexturePair>& type)
{
    type.field("original", &TexturePair::original).field("blurred", &TexturePair::blurred);
}

void SymbolBlurV2Module::describe(Description<SymbolBlurV2Module>& type)
{
    type.field("scaleIncrementY", &SymbolBlurV2Module::scaleIncrementY)
        .field("textureReplacements", &SymbolBlurV2Module::textureReplacements);
}

} // namespace casino
