#include "bonus/BonusGamePresenter.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "media/assets/DisplayAsset.h"
#include "media/audio/AudioTracking.h"
#include "media/audio/GameSounds.h"
#include "media/text/links/SdfTextHyperLinker.h"
#include "server/DataVersions.h"
#include "server/Server.h"
#include "server/ServerEventTargets.h"
#include "server/actions/CreditAction.h"
#include "slots/data/SlotGameData.h"
#include "tests/support/SceneTest.h"
#include "ui/WidgetExt.h"

#include <utility>

namespace casino {
namespace {

// The services' floor calls the game only through what the game hands in as the program starts. A piece of the game
// that stopped handing itself in would leave its feature quiet without a word, so each one is looked for here.
TEST(HandedInTest, TheGameHandsInEverythingThatTheServicesCall)
{
    const std::vector<std::pair<const char*, bool>> handedIn = {
        {"ServerEventTargets::showSuperStreakBonus", ServerEventTargets::showSuperStreakBonus != nullptr},
        {"ServerEventTargets::showCollectBonus", ServerEventTargets::showCollectBonus != nullptr},
        {"ServerEventTargets::isCollectBonusShown", ServerEventTargets::isCollectBonusShown != nullptr},
        {"ServerEventTargets::processAutoclaimOutcome", ServerEventTargets::processAutoclaimOutcome != nullptr},
        {"ServerEventTargets::addBonusEventIdentifier", ServerEventTargets::addBonusEventIdentifier != nullptr},
        {"ServerEventTargets::showMissedBonusSummary", ServerEventTargets::showMissedBonusSummary != nullptr},
        {"ServerEventTargets::showMissedPurchaseMultiplier",
            ServerEventTargets::showMissedPurchaseMultiplier != nullptr},
        {"DataVersions::gameDataOf", DataVersions::gameDataOf != nullptr},
        {"DataVersions::globalDataOf", DataVersions::globalDataOf != nullptr},
        {"CreditAction::markTimerActionCalled", CreditAction::markTimerActionCalled != nullptr},
        {"GameSounds::gameKeyPathOf", GameSounds::gameKeyPathOf != nullptr},
        {"GameSounds::soundMapOf", GameSounds::soundMapOf != nullptr},
        {"AudioTracking::isTrackingOf", AudioTracking::isTrackingOf != nullptr},
        {"AudioTracking::logAudioNotFound", AudioTracking::logAudioNotFound != nullptr},
        {"AudioTracking::logAudioPlay", AudioTracking::logAudioPlay != nullptr},
        {"AudioTracking::logAudioError", AudioTracking::logAudioError != nullptr},
        {"AudioTracking::trackAudioCheck", AudioTracking::trackAudioCheck != nullptr},
        {"AudioTracking::trackAbort", AudioTracking::trackAbort != nullptr},
        {"AudioTracking::trackStop", AudioTracking::trackStop != nullptr},
        {"DisplayAsset::optionShaderOf", DisplayAsset::optionShaderOf != nullptr},
        {"SdfTextHyperLinker::runAction", SdfTextHyperLinker::runAction != nullptr},
        {"WidgetExt::dialogAnchorOf", WidgetExt::dialogAnchorOf != nullptr},
        {"WidgetExt::switchBackKey", WidgetExt::switchBackKey != nullptr},
    };
    for (const auto& [name, isSet] : handedIn)
        EXPECT_TRUE(isSet) << name << " is not handed in";
}

class HandedInSceneTest : public SceneTest {};

TEST_F(HandedInSceneTest, TheServersOwnHandlersReachTheGameAndTheDataVersionsReachTheRequests)
{
    Server::registerEventDelegates();
    Server::dispatchEvents({JSON::parse(R"({"type":"pending_bonus_summary_id","event":"bonus-7","game":3})")});
    EXPECT_EQ(BonusGamePresenter::NextBonusGameIdentifier(), "bonus-7");

    const std::string read = std::exchange(SlotGameData::dataVersion, "1234");
    EXPECT_EQ(DataVersions::gameData(), "1234");
    SlotGameData::dataVersion = read;
}

} // namespace
} // namespace casino
