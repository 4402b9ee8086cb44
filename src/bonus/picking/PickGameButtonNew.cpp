/*
 * Registers a pick button component whose number, multiplier and extra texts are label wrappers,
 * and describes its parts by name. Unlike `PickGameButton` it has no separate outline or gray
 * labels.
 */
#include "bonus/picking/PickGameButtonNew.h"

#include "media/text/LabelWrapper.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(PickGameButtonNew, RuxoCoroutineBehaviour);

// A part added to the class must be listed here as well to be described.
void PickGameButtonNew::describe(Description<PickGameButtonNew>& type)
{
    // The labels are shared wrapper objects, not references to components as in `PickGameButton`.
    type.field("button", &PickGameButtonNew::button)
        .field("animator", &PickGameButtonNew::animator)
        .field("revealNumberLabel", &PickGameButtonNew::revealNumberLabel)
        .field("multiplierLabel", &PickGameButtonNew::multiplierLabel)
        .field("extraLabel", &PickGameButtonNew::extraLabel)
        .field("imageReveal", &PickGameButtonNew::imageReveal)
        .field("multipleImageReveals", &PickGameButtonNew::multipleImageReveals)
        .field("material", &PickGameButtonNew::material)
        .field("pickMeSoundName", &PickGameButtonNew::pickMeSoundName)
        .field("glowList", &PickGameButtonNew::glowList)
        .field("glowShadowList", &PickGameButtonNew::glowShadowList);
}

} // namespace casino
