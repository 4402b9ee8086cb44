/*
 * Registers the pick button component and describes its parts by name. It holds no behaviour of
 * its own: `PickGameButtonDataList::add` copies the parts into the parallel lists of a round, and
 * the text and graying calls work from there.
 */
#include "bonus/picking/PickGameButton.h"

#include "media/text/LabelWrapperComponent.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(PickGameButton, RuxoCoroutineBehaviour);

// A new part needs a line here, and also a list in `PickGameButtonDataList` that both `add` and
// `buttonAt` handle, or it won't reach the round's table.
void PickGameButton::describe(Description<PickGameButton>& type)
{
    // The strings are separate from the member names, so renaming a member doesn't change the name
    // it is described under.
    type.field("button", &PickGameButton::button)
        .field("animator", &PickGameButton::animator)
        .field("revealNumberLabel", &PickGameButton::revealNumberLabel)
        .field("revealNumberWrapper", &PickGameButton::revealNumberWrapper)
        .field("revealNumberOutlineLabel", &PickGameButton::revealNumberOutlineLabel)
        .field("revealGrayNumberLabel", &PickGameButton::revealGrayNumberLabel)
        .field("revealGrayNumberWrapper", &PickGameButton::revealGrayNumberWrapper)
        .field("revealGrayNumberOutlineLabel", &PickGameButton::revealGrayNumberOutlineLabel)
        .field("multiplierLabel", &PickGameButton::multiplierLabel)
        .field("multiplierOutlineLabel", &PickGameButton::multiplierOutlineLabel)
        .field("extraLabel", &PickGameButton::extraLabel)
        .field("extraOutlineLabel", &PickGameButton::extraOutlineLabel)
        .field("extraGo", &PickGameButton::extraGo)
        .field("imageReveal", &PickGameButton::imageReveal)
        .field("multipleImageReveals", &PickGameButton::multipleImageReveals)
        .field("material", &PickGameButton::material)
        .field("pickMeSoundName", &PickGameButton::pickMeSoundName)
        .field("glowList", &PickGameButton::glowList)
        .field("glowShadowList", &PickGameButton::glowShadowList);
}

} // namespace casino
