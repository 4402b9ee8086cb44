/*
 * Describes a round's list of pick objects, so that it can be filled by field name.
 */
#include "bonus/picking/NewPickGameButtonRound.h"

#include "platform/templates/Description.h"

namespace casino {

void NewPickGameButtonRound::describe(Description<NewPickGameButtonRound>& type)
{
    type.field("pickSceneObjects", &NewPickGameButtonRound::pickSceneObjects);
}

} // namespace casino
