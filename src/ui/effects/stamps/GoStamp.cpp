/*
 * Replaces the stamp's current copy with a fresh one, so stamping twice still leaves one.
 */
#include "ui/effects/stamps/GoStamp.h"

#include "platform/base/Strings.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(GoStamp, RuxoCoroutineBehaviour);

void GoStamp::describe(Description<GoStamp>& type)
{
    type.field("template", &GoStamp::stampTemplate).field("go", &GoStamp::go);
}

void GoStamp::stampObject()
{
    // An earlier copy survives a missing template, because this return comes before the deletion.
    if (!stampTemplate)
        return;
    deleteObject();
    go = instantiate(stampTemplate, transform());
    // A template named "CoinStamp" gives "CoinObject".
    go->setName(replaceAll(stampTemplate->name(), "Stamp", "Object"));
    go->transform()->setLocalPosition({});
    go->transform()->setLocalScale(Vec3::one());
}

} // namespace casino
