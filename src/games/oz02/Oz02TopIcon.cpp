/*
 * Shows whether one symbol has turned wild: the icon starts grey with its overlay hidden, and
 * turnOn makes it white, shows the overlay and starts a short border flare. Nothing here turns an
 * icon off again.
 */
#include "games/oz02/Oz02TopIcon.h"

#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(Oz02TopIcon, RuxoCoroutineBehaviour);

void Oz02TopIcon::describe(Description<Oz02TopIcon>& type)
{
    type.field("icon", &Oz02TopIcon::icon)
        .field("wildOverlay", &Oz02TopIcon::wildOverlay)
        .field("borderEffect", &Oz02TopIcon::borderEffect);
}

void Oz02TopIcon::onCreate()
{
    RuxoCoroutineBehaviour::onCreate();
    if (icon)
        icon->setColor(Color::grey());
    if (wildOverlay)
        wildOverlay->sceneObject()->setActive(false);
}

void Oz02TopIcon::turnOn()
{
    // The flag is set but not tested, so each call starts another flare; callers can ask isOn
    // first.
    m_isOn = true;
    if (icon) {
        icon->setColor(Color::white());
        // Switched off and on, so that the sprite draws its new colour at once.
        icon->setEnabled(false);
        icon->setEnabled(true);
    }
    if (wildOverlay)
        wildOverlay->sceneObject()->setActive(true);
    StartCoroutine(doEffect());
}

Routine Oz02TopIcon::doEffect()
{
    if (!borderEffect || !icon)
        co_return;
    // A copy is flared and destroyed, which leaves the template for later use. Scale and position
    // are set after parenting because they are relative to the icon.
    const Ref<SceneObject> effect = instantiate(borderEffect);
    effect->transform()->setParent(icon->transform(), Keep::Local);
    effect->transform()->setLocalScale({150, 150, 1});
    effect->transform()->setLocalPosition({0, 0, -1});
    effect->setActive(true);
    co_yield RuxoWaitForSeconds(BORDER_EFFECT_TIME);
    destroy(effect);
}

} // namespace casino
