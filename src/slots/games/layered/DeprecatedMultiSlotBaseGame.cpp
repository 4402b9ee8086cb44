#include "slots/games/layered/DeprecatedMultiSlotBaseGame.h"

#include "core/json/JSON.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/MultiSlotEngine.h"
#include "slots/engine/layers/MultiSlotLayer.h"
#include "slots/games/layered/LayeredReelInfo.h"

namespace casino {

REGISTER_COMPONENT(DeprecatedMultiSlotBaseGame, LayeredSlotBaseGame);

void DeprecatedMultiSlotBaseGame::onCreate()
{
    LayeredSlotBaseGame::onCreate();
    reelLayers = LayeredReelInfo::copiesOf<MultiSlotLayer>(reelLayers);
}

void DeprecatedMultiSlotBaseGame::setEngine()
{
    engine = makeShared<MultiSlotEngine>(Ref<ReelGame>(this));
}

void DeprecatedMultiSlotBaseGame::handleSetReelSet(const std::string& reelSetKey)
{
    if (reelInfo) {
        for (const Shared<JSON>& entry : *reelInfo) {
            const std::string type = entry->getString("type");
            if (type != "foreground" && type != "background")
                continue;
            if (entry->getInt("z_index", -1) == 1)
                offerPaytable(entry);
            if (type == "foreground")
                offerPaytable(entry);
        }
    }
    LayeredSlotBaseGame::handleSetReelSet(reelSetKey);
}

void DeprecatedMultiSlotBaseGame::offerPaytable(const Shared<JSON>& entry)
{
    const std::string offered = entry->getString("pay_table", "No Paytable");
    if (foregroundReelPaytableName.empty()) {
        foregroundReelPaytableName = offered;
        return;
    }
    logWarning("Trying to set foregroundReelPaytableName with " + offered + ", but it's already been set to "
        + foregroundReelPaytableName + ".");
}

void DeprecatedMultiSlotBaseGame::showNonBonusOutcomes()
{
    if (layeredBonusOutcomes.empty())
        LayeredSlotBaseGame::showNonBonusOutcomes();
    else
        StartCoroutine(animateBonusSymbolsThenStartBonus());
}

Shared<SlotOutcome> DeprecatedMultiSlotBaseGame::getBonusOutcome(bool)
{
    // While it is only being created, the spin's own bonus stays to be taken when it shows.
    if (isCreatingBonus && outcome->isBonus() && !isBaseBonusOutcomeProcessed) {
        isOwnBonusCreated = true;
        setupBonusOutcome(outcome);
        return outcome;
    }
    isOwnBonusCreated = false;
    const Shared<SlotOutcome> result = LayeredReelInfo::takeBonusOutcome(*this, !isCreatingBonus);
    if (result)
        setupBonusOutcome(result);
    return result;
}

void DeprecatedMultiSlotBaseGame::setupBonusOutcome(const Shared<SlotOutcome>& bonusOutcome)
{
    bonusOutcome->processBonus();
}

void DeprecatedMultiSlotBaseGame::goIntoBonus()
{
    // The layers' bonuses are created by the routine that starts them, but nothing else creates one of the spin's own,
    // such as the pick that the bottom reels trigger, and a bonus shown without being created never starts. A credit
    // bonus that carries its win has no game to create.
    const bool isPlainCredits = outcome->isCredit && outcome->winAmount != 0;
    if (outcome->isBonus() && !isBaseBonusOutcomeProcessed && !isOwnBonusCreated && !isPlainCredits) {
        isCreatingBonus = true;
        createBonus();
        isCreatingBonus = false;
    }
    LayeredSlotBaseGame::goIntoBonus();
}

Routine DeprecatedMultiSlotBaseGame::playBonusAcquiredEffectsByLayer(int layer)
{
    co_yield StartCoroutine(engine->playBonusAcquiredEffects(layer));
}

Routine DeprecatedMultiSlotBaseGame::animateBonusSymbolsThenStartBonus()
{
    for (int frame = 0; frame < 3; ++frame)
        co_yield nextFrame;
    const Shared<SlotOutcome> bonus = layeredBonusOutcomes.front();
    co_yield StartCoroutine(playBonusAcquiredEffectsByLayer(bonus->layer));
    bonus->processBonus();
    // A bonus that is started without being created is never shown, so it is created first, and its outcome is taken
    // from the list only when it is shown.
    isCreatingBonus = true;
    createBonus();
    isCreatingBonus = false;
    startBonus();
}

Ref<SceneObject> DeprecatedMultiSlotBaseGame::getReelRootAtLayer(int rootIndex, int layerIndex)
{
    return LayeredReelInfo::reelObjectAt(engine.as<LayeredSlotEngine>()->reelLayers, rootIndex, layerIndex);
}

Ref<SceneObject> DeprecatedMultiSlotBaseGame::getReelRootsAtAllLayers(int index)
{
    return LayeredReelInfo::reelObjectAcross(engine.as<LayeredSlotEngine>()->reelLayers, index);
}

} // namespace casino
