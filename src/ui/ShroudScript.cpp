/*
 * Passes a fade value straight on to the sprite's alpha; the sprite must be set before updateFade
 * is called.
 */
#include "ui/ShroudScript.h"

#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(ShroudScript, RuxoCoroutineBehaviour);

void ShroudScript::describe(Description<ShroudScript>& type)
{
    type.field("sprite", &ShroudScript::sprite).method("updateFade", &ShroudScript::updateFade);
}

void ShroudScript::updateFade(float alpha)
{
    sprite->setAlpha(alpha);
}

} // namespace casino
