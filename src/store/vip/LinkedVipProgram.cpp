/*
 * Keeps the state of the VIP link in static fields that the server handlers and the dialogs share.
 * init and registerEventDelegates subscribe to server events; a status event stores the points and
 * levels of one side, network or account, and copies them to the player. Which side applies
 * depends on isConnected and isPending, which this code reads but the dialogs set from network
 * replies.
 */
#include "store/vip/LinkedVipProgram.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/json/JSON.h"
#include "lobby/data/LobbyInfo.h"
#include "media/audio/Audio.h"
#include "platform/net/ExternalLinks.h"
#include "server/Server.h"
#include "server/actions/NetworkAction.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/identity/SocialMember.h"
#include "store/vip/LinkedVIPCongrats.h"

namespace casino {

REGISTER_RESET(LinkedVipProgram);

void LinkedVipProgram::init()
{
    // Missing live data or a missing key leaves the URL empty, which isHelpShiftActive reports as
    // no help.
    helpShiftURL = Data::liveData && Data::liveData->hasKey("LINKED_VIP_HELP_URL")
        ? Data::liveData->getString("LINKED_VIP_HELP_URL")
        : "";
    Server::registerEventDelegate("vip_status", &LinkedVipProgram::setLinkedProgramData, true);
}

void LinkedVipProgram::registerEventDelegates()
{
    Server::registerEventDelegate("network_connect_incentive", &LinkedVipProgram::linkedVipIncentiveEvent, true);
}

void LinkedVipProgram::setLinkedProgramData(Shared<JSON> data)
{
    // Saved on each status, before networkLevel can change. With level 3 stored, a status of 5
    // leaves 3 here and 5 there; another status of 5 makes both 5.
    previousNetworkLevel = networkLevel;
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // Has to be read before either branch overwrites the player's level, since the lobby's VIP
    // unlocks are refreshed only when the two differ.
    const int levelBefore = player->vipNewLevel;
    // Only the keys of the player's own side are read; the other side keeps what it had. A link that waits for the
    // player's e-mail has no network side yet, and its status comes with the account's keys.
    if (isConnected && !isPending) {
        networkPoints = data->getInt("network_points");
        networkLevel = data->getInt("network_level");
        skuPoints = data->getInt("sku_points");
        skuLevel = data->getInt("sku_level");
        player->setVIPPoints(networkPoints);
        player->vipNewLevel = networkLevel;
    } else {
        accountPoints = data->getInt("account_points");
        accountLevel = data->getInt("account_level");
        accountGameLevel = data->getInt("account_game_level");
        player->setVIPPoints(accountPoints);
        player->vipNewLevel = accountLevel;
    }
    if (player->vipNewLevel != levelBefore)
        LobbyInfo::updateLobbyOptionsUnlockedState(LobbyInfo::Type::VIP);
    errorCode = data->getString("error_code");
}

void LinkedVipProgram::linkedVipIncentiveEvent(Shared<JSON> incentiveData)
{
    const std::string eventId = incentiveData->getString("event");
    NetworkAction::getNetworkState(
        {[eventId](Shared<JSON> reply) { LinkedVIPCongrats::showDialog(reply, "", eventId); }});
    // Set before the reply can arrive, so that the congratulations show the new amount.
    incentiveCredits = incentiveData->getLong("incentive.credits");
}

bool LinkedVipProgram::isEligible()
{
    if (!shouldSurfaceBranding())
        return false;
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // The minimum is tested against the social member's level. Without a social member, or below
    // the minimum, a player is eligible only when already connected.
    if (player && player->socialMember && player->socialMember->experienceLevel >= Glb::LINKED_VIP_MIN_LEVEL)
        return true;
    return isConnected;
}

bool LinkedVipProgram::shouldSurfaceBranding()
{
    return ExperimentWrapper::LinkedVipNetwork::isInExperiment();
}

bool LinkedVipProgram::shouldPromptForConnect()
{
    return isEligible() && !isConnected && !isPending;
}

void LinkedVipProgram::playFeatureMusic()
{
    Audio::playMusic("FeatureBgUD", 2, 0, false);
    Audio::switchMusicKey("FeatureBgUD", -1);
}

void LinkedVipProgram::openHelpUrl()
{
    ExternalLinks::open(helpShiftURL);
}

const Shared<LinkedVipProgram>& LinkedVipProgram::instance()
{
    // Created on the first call and kept from then on. The program's state is in static members,
    // so this object holds none of it.
    static const auto program = makeShared<LinkedVipProgram>();
    return program;
}

void LinkedVipProgram::resetStaticClassData()
{
    networkPoints = 0;
    previousNetworkLevel = 0;
    networkLevel = 0;
    skuPoints = 0;
    skuLevel = 0;
    accountPoints = 0;
    accountLevel = 0;
    accountGameLevel = 0;
    errorCode.clear();
    helpShiftURL.clear();
}

} // namespace casino
