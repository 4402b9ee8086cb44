/*
 * Shows one machine of the campaign's lobby with its lock, its finished box and its list of goals,
 * and holds back touches until the intro is done. setup() binds the list to the machine and then
 * calls refresh(), which can be called again later to bring all three up to date.
 */
#include "lobby/options/LobbyOptionButtonVOZGame.h"

#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/DuvaVuVuAchievementListScript.h"
#include "features/campaigns/VOZCampaign.h"
#include "features/campaigns/VOZLobby.h"
#include "features/campaigns/VOZMission.h"
#include "lobby/data/LobbyGame.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButtonVOZGame, LobbyOptionButtonActive);

void LobbyOptionButtonVOZGame::describe(Description<LobbyOptionButtonVOZGame>& type)
{
    type.field("lockElements", &LobbyOptionButtonVOZGame::lockElements)
        .field("finishedBox", &LobbyOptionButtonVOZGame::finishedBox)
        .field("achievementList", &LobbyOptionButtonVOZGame::achievementList);
}

void LobbyOptionButtonVOZGame::setup(Shared<LobbyOption> newOption, int newPage, float width, float height)
{
    LobbyOptionButtonActive::setup(newOption, newPage, width, height);
    // The list has to know its machine before refresh() below asks it to redraw.
    if (achievementList)
        achievementList->init(game(), nullptr);
    refresh();
}

void LobbyOptionButtonVOZGame::refresh()
{
    const Shared<LobbyGame> shown = game();
    if (lockElements)
        lockElements->setActive(shown && !shown->isUnlocked);
    if (finishedBox) {
        Shared<Mission> mission;
        if (const Shared<VOZCampaign>& campaign = CampaignDirector::voz; campaign && shown) {
            const Shared<Mission> current = campaign->currentMission();
            // A machine may belong to more than one mission, so the current mission wins if it
            // contains this one; otherwise the campaign looks one up by key.
            mission =
                current && current->containsGame(shown->keyName) ? current : campaign->findWithGame(shown->keyName);
        }
        // The cast gives null both for no mission and for a mission of another kind, and the box
        // then stays hidden.
        const auto* themed = dynamic_cast<const VOZMission*>(mission.get());
        finishedBox->setActive(themed && themed->isCompleteByGame(shown->keyName));
    }
    if (achievementList)
        achievementList->refresh(nullptr);
}

void LobbyOptionButtonVOZGame::OnPress()
{
    // Press, release and click share this gate, so the base class sees none of them during the
    // intro.
    if (VOZLobby::didFinishIntro)
        LobbyOptionButtonActive::OnPress();
}

void LobbyOptionButtonVOZGame::OnRelease()
{
    if (VOZLobby::didFinishIntro)
        LobbyOptionButtonActive::OnRelease();
}

void LobbyOptionButtonVOZGame::OnClick()
{
    if (VOZLobby::didFinishIntro)
        LobbyOptionButtonActive::OnClick();
}

} // namespace casino
