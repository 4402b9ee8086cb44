#include "games/lis01/Lis01Portal.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Lis01Portal, PickPortal);

void Lis01Portal::describe(Description<Lis01Portal>& type)
{
    type.field("tranistionSounds", &Lis01Portal::tranistionSounds);
}

void Lis01Portal::init()
{
    // The sounds run beside the portal's own intro.
    StartCoroutine(AudioListController::playListOfAudioInformation(tranistionSounds));
    PickPortal::init();
}

} // namespace casino
