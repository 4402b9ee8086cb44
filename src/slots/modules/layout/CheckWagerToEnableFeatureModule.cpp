/*
 * Plays the feature's on or off animations when the bet crosses the checkpoint, not on every
 * change of bet. The last bet seen is kept in oldWager, and the comparison of old and new decides
 * whether anything plays. Game start, enabling and the end of a big win first set oldWager to 0,
 * which forces a fresh decision without sound. Bet changes by the player keep it and ask for
 * sound.
 */
#include "slots/modules/layout/CheckWagerToEnableFeatureModule.h"

#include "core/json/JSON.h"
#include "platform/templates/Description.h"
#include "slots/data/ReelSetData.h"
#include "slots/data/SlotGameData.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(CheckWagerToEnableFeatureModule, SlotModule);

void CheckWagerToEnableFeatureModule::describe(Description<CheckWagerToEnableFeatureModule>& type)
{
    type.field("featureOn", &CheckWagerToEnableFeatureModule::featureOn)
        .field("featureOff", &CheckWagerToEnableFeatureModule::featureOff)
        .field("checkpointWagerKey", &CheckWagerToEnableFeatureModule::checkpointWagerKey)
        .field("checkpointWager", &CheckWagerToEnableFeatureModule::checkpointWager);
}

bool CheckWagerToEnableFeatureModule::needsToExecuteOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson)
{
    oldWager = 0;
    const std::string reelSetName = reelSetDataJson ? reelSetDataJson->getString("base_reel_set") : std::string();
    const Shared<ReelSetData> reelSet =
        reelGame && reelGame->slotGameData ? reelGame->slotGameData->findReelSet(reelSetName) : nullptr;
    // Without a matching reel set or checkpoint data, the value from the template stays in force.
    if (reelSet && reelSet->checkpointWagerData)
        checkpointWager = reelSet->checkpointWagerData->getLong(checkpointWagerKey);
    return true;
}

void CheckWagerToEnableFeatureModule::executeOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson)
{
    checkWagerToEnableFeature(false);
}

void CheckWagerToEnableFeatureModule::executeOnExecuteOnBigWinEnd()
{
    // Forgetting the old bet makes the on animations play again if the bet still reaches the
    // checkpoint. Below a positive checkpoint nothing plays, as 0 was already below it.
    oldWager = 0;
    checkWagerToEnableFeature(false);
}

void CheckWagerToEnableFeatureModule::onEnable()
{
    SlotModule::onEnable();
    oldWager = 0;
    // With no game attached yet there is no bet to read, so the check is left to the game's start.
    if (reelGame)
        checkWagerToEnableFeature(false);
}

void CheckWagerToEnableFeatureModule::checkWagerToEnableFeature(bool includeAudio)
{
    const int64_t currentWager = reelGame->currentWager;
    // With a checkpoint of 500, going from 300 to 600 plays featureOn, 600 to 800 plays nothing,
    // and 800 to 400 plays featureOff. A bet of exactly 500 counts as on.
    if (currentWager < checkpointWager) {
        if (oldWager >= checkpointWager)
            StartCoroutine(AnimationListController::playListOfAnimationInformation(featureOff, {}, includeAudio));
    } else if (oldWager < checkpointWager) {
        StartCoroutine(AnimationListController::playListOfAnimationInformation(featureOn, {}, includeAudio));
    }
    oldWager = currentWager;
}

} // namespace casino
