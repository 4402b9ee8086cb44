/*
 * Passes each command on to a set of stamps, which do the copying and deleting themselves, and
 * works that set out anew for each command.
 */
#include "ui/effects/stamps/GoStamper.h"

#include "platform/templates/Description.h"
#include "ui/effects/stamps/GoStamp.h"

namespace casino {

REGISTER_COMPONENT(GoStamper, RuxoCoroutineBehaviour);

void GoStamper::describe(Description<GoStamper>& type)
{
    type.method("assignTemplate", &GoStamper::assignTemplate)
        .method("stampAllObjects", &GoStamper::stampAllObjects)
        .method("deleteAllObjects", &GoStamper::deleteAllObjects)
        .field("template", &GoStamper::stampTemplate)
        .field("goStamps", &GoStamper::goStamps);
}

void GoStamper::assignTemplate()
{
    if (stampTemplate) {
        for (const Ref<GoStamp>& stamp : stamps())
            stamp->assignTemplate(stampTemplate);
    }
    // Runs without a template here too; each stamp then renews its copy from the template it
    // already holds.
    stampAllObjects();
}

void GoStamper::stampAllObjects()
{
    for (const Ref<GoStamp>& stamp : stamps())
        stamp->stampObject();
}

void GoStamper::deleteAllObjects()
{
    for (const Ref<GoStamp>& stamp : stamps())
        stamp->deleteObject();
}

List<Ref<GoStamp>> GoStamper::stamps() const
{
    // One listed stamp is enough to leave out all unlisted children.
    return goStamps.empty() ? componentsInChildren<GoStamp>() : goStamps;
}

} // namespace casino
