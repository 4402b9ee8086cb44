/*
 * The skins' values are described so that they can be set as data, with the scale as each skin's
 * one field.
 */
#include "app/diagnostics/GUIScript.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(GUIScript, Component);

void GUIScript::Skin::describe(Description<Skin>& type)
{
    type.field("scale", &Skin::scale);
}

void GUIScript::describe(Description<GUIScript>& type)
{
    type.field("devSkinHi", &GUIScript::devSkinHi).field("devSkinLow", &GUIScript::devSkinLow);
}

} // namespace casino
