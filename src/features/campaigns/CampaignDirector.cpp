/*
 * Builds the campaigns from the server's entries, keeps them by experiment name and hands server
 * events to the one they name. populateAll registers the event handlers and fills the map through
 * add; progress, completion and loss events are then looked up by their experiment field. Finished
 * missions are also booked with CreditLedger on arrival, before the announcement joins the
 * campaign's queue. The state is static and is dropped by resetStaticClassData.
 */
#include "features/campaigns/CampaignDirector.h"

#include "core/data/CreditLedger.h"
#include "core/data/PrizeSource.h"
#include "core/json/JSON.h"
#include "dialogs/DialogData.h"
#include "features/campaigns/ChallengeCampaign.h"
#include "features/campaigns/Mission.h"
#include "features/campaigns/MissionReward.h"
#include "features/campaigns/RobustCampaign.h"
#include "features/campaigns/RobustChallengesAction.h"
#include "features/campaigns/VOZCampaign.h"
#include "media/text/Localize.h"
#include "server/Server.h"

#include <algorithm>

namespace casino {

REGISTER_RESET(CampaignDirector);

namespace {

/// The campaign classes by their names.
Shared<ChallengeCampaign> createCampaign(const std::string& className)
{
    // These names must match the values in CAMPAIGN_CLASSES. A new campaign class needs a line in
    // both, or add drops its entry with a warning.
    if (className == "RobustCampaign")
        return makeShared<RobustCampaign>();
    if (className == "VOZCampaign")
        return makeShared<VOZCampaign>();
    return nullptr;
}

/// What the player is told paid a mission's prizes: its own completion title, or else its campaign's.
std::string missionTitle(const ChallengeCampaign& campaign, const Mission& mission)
{
    // A mission without texts for the complete state, or with an empty title, falls through to the
    // campaign's localized title.
    const Shared<DialogData> texts = mission.dialogStateData.valueOr(ChallengeCampaign::COMPLETE);
    if (texts && !texts->titleText.empty())
        return texts->titleText;
    return Localize::text(campaign.campaignID == CampaignDirector::VOZ_CHALLENGES ? "voz_lobby_title"
                                                                                  : "robust_challenges_complete_title");
}

/// The server books a finished mission's prizes as it announces it, while the player collects them later, after spins
/// that may come between.
void expectMissionCredits(const ChallengeCampaign& campaign, const JSON& completion)
{
    const std::string type = completion.getString("completion_type");
    // Completions count missions from one: event_index 3 means missions[2]. The index in a
    // progress update counts from zero instead.
    const int index = completion.getInt("event_index") - 1;
    if ((type != ChallengeCampaign::MISSION_COMPLETE && type != ChallengeCampaign::CAMPAIGN_COMPLETE)
        || !campaign.missions.hasIndex(index))
        return;
    const Shared<Mission>& mission = campaign.missions[index];
    const std::string title = missionTitle(campaign, *mission);
    const PrizeSource source =
        dynamic_cast<const VOZCampaign*>(&campaign) ? PrizeSource::OzMission : PrizeSource::RobustMission;
    for (const Shared<MissionReward>& reward : mission->rewards)
        CreditLedger::book(reward->credits(), source, title);
}

} // namespace

const OrderedMap<std::string, std::string>& CampaignDirector::CAMPAIGN_CLASSES()
{
    // Built on the first call, so it does not depend on the order in which static objects are
    // initialised.
    static const OrderedMap<std::string, std::string> classes{
        {ROBUST_CHALLENGES, "RobustCampaign"}, {VOZ_CHALLENGES, "VOZCampaign"}};
    return classes;
}

void CampaignDirector::setGlobalRef(const Shared<ChallengeCampaign>& campaign)
{
    // Whatever is not a VOZCampaign goes to robust, so a third class would overwrite that handle.
    if (const auto themed = campaign.as<VOZCampaign>())
        voz = themed;
    else
        robust = campaign.as<RobustCampaign>();
}

void CampaignDirector::populateAll(const List<Shared<JSON>>& entries)
{
    // An empty list leaves the earlier campaigns in place instead of clearing them.
    if (entries.empty())
        return;
    addServerHandlers();
    // Cleared before the loop so that add finds duplicates only within this batch.
    campaigns.clear();
    for (const Shared<JSON>& entry : entries) {
        if (entry)
            add(*entry);
    }
}

Shared<ChallengeCampaign> CampaignDirector::find(const std::string& campaignName)
{
    if (!campaigns.contains(campaignName))
        logWarning("Couldn't find campaign named " + campaignName);
    return campaigns.valueOr(campaignName);
}

Shared<ChallengeCampaign> CampaignDirector::findWithGame(const std::string& gameKey)
{
    for (const auto& [name, campaign] : campaigns) {
        if (campaign->findWithGame(gameKey))
            return campaign;
    }
    return nullptr;
}

void CampaignDirector::getProgress(const std::string& campaignID)
{
    if (campaigns.empty())
        return;
    // With no id each flag is lowered and the server is asked, whatever the caches hold.
    if (campaignID.empty()) {
        for (const auto& [name, campaign] : campaigns)
            campaign->didUpdateProgress = false;
    } else if (const Shared<ChallengeCampaign> campaign = find(campaignID)) {
        // Lowered before the replay or the request, since ChallengeCampaign::onProgressUpdate
        // raises it again and showCompleteAndReward waits on it.
        campaign->didUpdateProgress = false;
        if (const Shared<JSON> cached = campaign->cachedProgress) {
            // A kept reply is replayed at once and no request goes out. An id that is unknown, or
            // whose campaign has no cache, goes on to the server request below.
            campaign->onProgressUpdate(cached);
            return;
        }
    }
    RobustChallengesAction::getRobustChallengesProgressUpdateInfo(campaignID);
}

void CampaignDirector::invalidateCachedProgress()
{
    for (const auto& [name, campaign] : campaigns)
        campaign->invalidateCachedProgress();
}

bool CampaignDirector::isActive()
{
    return std::ranges::any_of(campaigns.values(), [](const auto& campaign) { return campaign->isActive(); });
}

void CampaignDirector::addServerHandlers()
{
    Server::registerEventDelegate(GET_PROGRESS, &onProgressUpdate, true);
    Server::registerEventDelegate(OBJECTIVE_COMPLETE, &onObjectiveComplete, true);
    Server::registerEventDelegate(CAMPAIGN_LOST, &onCampaignLost, true);
}

void CampaignDirector::removeServerHandlers()
{
    // Has to name the same events as addServerHandlers.
    for (const char* event : {GET_PROGRESS, OBJECTIVE_COMPLETE, CAMPAIGN_LOST})
        Server::unregisterEventDelegate(event, true);
}

void CampaignDirector::resetStaticClassData()
{
    // The typed handles share ownership with the map, so both must go for the campaigns to be
    // released.
    voz.reset();
    robust.reset();
    campaigns.clear();
}

void CampaignDirector::add(const JSON& entry)
{
    const std::string name = entry.getString("experiment");
    // The first stored entry of a name wins. A disabled one is not stored, so a later entry of
    // that name is still tried.
    if (campaigns.contains(name)) {
        logWarning("Duplicate challenge data found for " + name);
        return;
    }
    const std::string className = CAMPAIGN_CLASSES().valueOr(name);
    const Shared<ChallengeCampaign> campaign = createCampaign(className);
    if (!campaign) {
        logWarning("Challenge class not found: " + className);
        return;
    }
    campaign->init(entry);
    // init reads the enabled flag, so this test can't come before it.
    if (!campaign->isEnabled)
        return;
    campaigns.add(name, campaign);
    setGlobalRef(campaign);
}

void CampaignDirector::onProgressUpdate(Shared<JSON> event)
{
    if (const auto campaign = find(event->getString("experiment")))
        campaign->onProgressUpdate(event);
}

void CampaignDirector::onObjectiveComplete(Shared<JSON> event)
{
    if (const auto campaign = find(event->getString("experiment"))) {
        expectMissionCredits(*campaign, *event);
        campaign->addTypeCompleteDataToQueue(event);
    }
}

void CampaignDirector::onCampaignLost(Shared<JSON> event)
{
    if (const auto campaign = find(event->getString("experiment")))
        campaign->onCampaignLost(event);
}

} // namespace casino
