/*
 * Ties a tile to the option it shows: the tile holds the option, and the option points back
 * through its button. setup moves both ends of that link, and a tap goes to the option's click, or
 * nowhere if the tile is empty.
 */
#include "lobby/options/LobbyOptionButton.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/SafeSet.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "platform/input/TouchArea.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButton, RuxoCoroutineBehaviour);

void LobbyOptionButton::describe(Description<LobbyOptionButton>& type)
{
    type.method("OnClick", &LobbyOptionButton::OnClick);
}

void LobbyOptionButton::setup(Shared<LobbyOption> newOption, int newPage, float width, float height)
{
    // A list reuses its tiles, and the option shown before must not reach this one any more.
    if (option && option->button.get() == this)
        option->button = nullptr;
    page = newPage;
    option = newOption;
    if (option)
        option->button = this;
}

void LobbyOptionButton::OnClick()
{
    if (option)
        option->click();
}

void LobbyOptionButton::setSelectable(bool isSelectable)
{
    for (const auto& area : componentsInChildren<TouchArea>())
        area->setEnabled(isSelectable);
}

void LobbyOptionButton::enableSlotMachineBaseMesh(bool bEnable)
{
    SafeSet::sceneObjectActive(CommonSceneObject::findChild(sceneObject(), "Base"), bEnable);
}

Shared<LobbyGame> LobbyOptionButton::game() const
{
    return option ? option->game : nullptr;
}

} // namespace casino
