/*
 * Turns what the server reports of the campaign into dialogs and a spin panel message. The start
 * and the three completion hooks run the base campaign's own step first, while the lost and over
 * hooks replace it. A finished mission or campaign goes to the completion dialog with that
 * mission's rewards, and a finished goal goes through the to-do list to the spin panel.
 */
#include "features/campaigns/RobustCampaign.h"

#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/Mission.h"
#include "features/campaigns/RobustChallengesComplete.h"
#include "features/campaigns/RobustChallengesEnded.h"
#include "features/campaigns/RobustChallengesMOTD.h"
#include "media/bundles/AssetBundleManager.h"
#include "media/text/Localize.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/SpinPanelMVL.h"

namespace casino {

void RobustCampaign::init(const JSON& data)
{
    ChallengeCampaign::init(data);
    AssetBundleManager::cache(SOUND_BUNDLE, true);
    campaignID = CampaignDirector::ROBUST_CHALLENGES;
}

void RobustCampaign::onCampaignLost(const Shared<JSON>& response)
{
    RobustChallengesEnded::showDialog(response);
}

void RobustCampaign::showCampaignComplete(const Shared<JSON>& completion)
{
    ChallengeCampaign::showCampaignComplete(completion);
    if (missions.empty())
        return;
    // The whole campaign is over, so every goal of its last mission shows as just met.
    const Shared<Mission> last = missions.back();
    List<int> everyObjective;
    for (int i = 0; i < last->objectives.count(); ++i)
        everyObjective.push_back(i);
    // With three missions this shows index 2 and pays that mission's rewards alone.
    RobustChallengesComplete::showDialog(missions.count() - 1, everyObjective, last->rewards);
}

void RobustCampaign::showMissionComplete(const Shared<JSON>& completion)
{
    ChallengeCampaign::showMissionComplete(completion);
    // The server counts missions from 1 and the list from 0, so event 1 is missions[0]; an index
    // outside the list shows no dialog.
    const int index = completion->getInt("event_index") - 1;
    if (!missions.hasIndex(index))
        return;
    RobustChallengesComplete::showDialog(index, completion->getIntArray("types"), missions[index]->rewards);
}

void RobustCampaign::showTypeComplete(const Shared<JSON>& completion)
{
    ChallengeCampaign::showTypeComplete(completion);
    ToDoList::addFunction({this, &RobustCampaign::showIconAnim});
}

void RobustCampaign::showIconAnim(Shared<Dict> args)
{
    // The entry leaves the list before the panel is looked up, so it does not stay queued when
    // there is no such panel.
    ToDoList::removeFunction({this, &RobustCampaign::showIconAnim});
    if (const Ref<SpinPanelMVL> panel = SpinPanel::mvl())
        panel->showRobustChallengesMessage(Localize::textUpper("goal_complete"));
}

void RobustCampaign::showOverDialog()
{
    RobustChallengesMOTD::showDialog("");
}

} // namespace casino
