/*
 * Switches a tile between its check mark and its select button. A press does not switch them here:
 * it hands the parent's option button to the event, which unmarks the earlier choice and calls
 * showOptionAsSelected on the new one. The press is logged whether or not the event took it.
 */
#include "features/campaigns/LTLLobbyMachineSelect.h"

#include "features/campaigns/LikelyToLapse.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButtonActive.h"
#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"

namespace casino {

REGISTER_COMPONENT(LTLLobbyMachineSelect, Component);

void LTLLobbyMachineSelect::describe(Description<LTLLobbyMachineSelect>& type)
{
    type.field("checkMarkIcon", &LTLLobbyMachineSelect::checkMarkIcon)
        .field("selectButton", &LTLLobbyMachineSelect::selectButton)
        .method("onSelectButtonPressed", &LTLLobbyMachineSelect::onSelectButtonPressed);
}

void LTLLobbyMachineSelect::onCreate()
{
    showOptionAsSelected(false);
}

void LTLLobbyMachineSelect::showOptionAsSelected(bool isSelected)
{
    checkMarkIcon->setActive(isSelected);
    selectButton->setActive(!isSelected);
}

void LTLLobbyMachineSelect::onSelectButtonPressed()
{
    Audio::play("LTLSelectMachine");
    const Ref<SceneObject> parent = sceneObject()->parent();
    // This object has to sit directly under the option's object. Otherwise option is null, the
    // event ignores the call and an empty game key is logged.
    const Ref<LobbyOptionButtonActive> option = parent ? parent->component<LobbyOptionButtonActive>() : nullptr;
    if (const auto event = LikelyToLapse::instance())
        event->setSelectedGame(option);
    const Shared<LobbyGame> game = option && option->option ? option->option->game : nullptr;
    StatsManager::Instance()->LogCount(
        "dialog", "ltl_machine_selection", "", game ? game->keyName : std::string(), "select", "click", 1);
}

} // namespace casino
