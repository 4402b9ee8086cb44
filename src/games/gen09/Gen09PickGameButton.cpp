/*
 * Greys out a character's art, meshes and widgets alike, and switches its celebration object on
 * after a delay.
 */
#include "games/gen09/Gen09PickGameButton.h"

#include "core/scene/CommonSceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gen09PickGameButton, PickGameButton);

namespace {

constexpr const char* MONOCHROME_SHADER_NAME = "Unlit/GUI Texture Monochrome";
constexpr Color GRAYED_ART{0.5f, 0.5f, 0.5f, 1};
constexpr float CELEBRATION_DELAY = 2;

} // namespace

void Gen09PickGameButton::describe(Description<Gen09PickGameButton>& type)
{
    type.field("celebration", &Gen09PickGameButton::celebration)
        .field("revealCharacterObj", &Gen09PickGameButton::revealCharacterObj);
}

void Gen09PickGameButton::grayOutRevealCharacter()
{
    if (!revealCharacterObj)
        return;
    // Static, so the shader is looked up by name on the first call alone and every button shares
    // the result.
    static const Shader* const monochrome = Shader::find(MONOCHROME_SHADER_NAME);
    // Inactive children are included, so a part that is hidden now is already grey if it is shown
    // later.
    for (const Ref<MeshRenderer>& mesh : revealCharacterObj->componentsInChildren<MeshRenderer>(Include::Inactive)) {
        for (const Shared<Material>& material : mesh->materials())
            material->setShader(monochrome);
    }
    // Art drawn as widgets has no shader of its own to swap, so it is greyed by its colour.
    CommonSceneObject::colorUISceneObject(revealCharacterObj, GRAYED_ART, true);
}

Routine Gen09PickGameButton::celebrate()
{
    co_yield RuxoWaitForSeconds(CELEBRATION_DELAY);
    // Tested after the wait, at the moment the reference is used.
    if (celebration)
        celebration->setActive(true);
}

} // namespace casino
