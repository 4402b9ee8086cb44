/*
 * Binds a pick round's fields to their template keys; the strings must match the templates, so
 * renaming a member should leave them unchanged.
 */
#include "games/ruru03/Ruru03PickRound.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

void Ruru03PickRound::describe(Description<Ruru03PickRound>& type)
{
    type.field("discriminator", &Ruru03PickRound::discriminator)
        .field("topLevelObject", &Ruru03PickRound::topLevelObject)
        .field("card", &Ruru03PickRound::card)
        .field("thingsToHideOnRoundInit", &Ruru03PickRound::thingsToHideOnRoundInit);
}

} // namespace casino
