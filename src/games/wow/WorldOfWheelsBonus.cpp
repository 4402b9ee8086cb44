/*
 * Common ending and animation helpers for the wheel bonuses. A derived wheel calls findFollowUp to
 * learn whether another bonus waits, then rollUpAndMoveOn, which counts the win, pauses and calls
 * moveOn. That either hands over to the next bonus or shows the base game and ends this one, with
 * subBonusGameType deciding which.
 */
#include "games/wow/WorldOfWheelsBonus.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusGameType.h"
#include "core/scene/CommonSceneObject.h"
#include "media/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/math/Scalar.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextureWidget.h"
#include "slots/display/SlotUtils.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(WorldOfWheelsBonus, ChallengeGame);

namespace {

void handOverTo(const std::string& bonusType, const std::string& announcer)
{
    // The portal is closed before the next bonus is created and shown, and the announcer speaks
    // over the new one.
    BonusGamePresenter::instance()->endPortalGame();
    BonusGameManager::instance()->create(bonusType);
    BonusGameManager::instance()->show();
    Audio::play(announcer);
}

} // namespace

void WorldOfWheelsBonus::showBaseGame(bool isShown)
{
    if (SlotBaseGame::instance())
        SlotBaseGame::instance()->sceneObject()->setActive(isShown);
}

void WorldOfWheelsBonus::findFollowUp()
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    if (manager->outcomes.contains(BonusGameType::CHALLENGE))
        subBonusGameType = "atg";
    // Tested second, so free spins win when both outcomes are present. With neither, the type
    // keeps its earlier value.
    if (manager->outcomes.contains(BonusGameType::GIFTING))
        subBonusGameType = "freespin";
}

Routine WorldOfWheelsBonus::rollUpAndMoveOn(int64_t win, Ref<Label> winLabel)
{
    // The default Ending pauses for 1 second and leaves the presenter's values as they are.
    co_yield StartCoroutine(rollUpAndMoveOn(win, std::move(winLabel), Ending{}));
}

Routine WorldOfWheelsBonus::rollUpAndMoveOn(int64_t win, Ref<Label> winLabel, Ending ending)
{
    co_yield StartCoroutine(rollUpAndPause(win, std::move(winLabel), ending.pause));
    moveOn(ending);
}

Routine WorldOfWheelsBonus::rollUpAndPause(int64_t win, Ref<Label> winLabel, float pause)
{
    // A win of 0 skips the count, but the pause still follows.
    if (win > 0)
        co_yield StartCoroutine(SlotUtils::rollup(0, BonusGamePresenter::paidFor(win), winLabel));
    co_yield RuxoWaitForSeconds(pause);
}

void WorldOfWheelsBonus::moveOn(const Ending& ending)
{
    if (subBonusGameType == "atg" || subBonusGameType == "freespin") {
        // Written before the handover because the next bonus reads them: EarthBonus adds
        // portalPayout to its own win and multiplies its credits by carryoverMultiplier + 1. A
        // value left unset keeps what the presenter already has.
        if (ending.carried)
            BonusGamePresenter::portalPayout = *ending.carried;
        if (ending.carryoverMultiplier)
            BonusGamePresenter::carryoverMultiplier = *ending.carryoverMultiplier;
        if (subBonusGameType == "atg")
            handOverTo("challenge", "WoW_ATG_announcer");
        else
            handOverTo("gifting", "WoW_Freespin_announcer");
        // The presenter must not be told that the game has ended once another bonus has been
        // shown, and ending.payout is not used on this path.
        return;
    }
    if (ending.payout)
        BonusGamePresenter::instance()->currentPayout = *ending.payout;
    showBaseGame(true);
    BonusGamePresenter::instance()->gameEnded();
}

Ref<SceneObject> WorldOfWheelsBonus::createEffect(const Ref<SceneObject>& effectTemplate, const std::string& fieldName,
    int layer, const Ref<Transform>& parent, Vec3 localPosition)
{
    if (!effectTemplate) {
        logWarning(fieldName + " is not assigned");
        return nullptr;
    }
    const Ref<SceneObject> effect = instantiate(effectTemplate);
    if (!effect) {
        logError(fieldName + " could not be Instantiated");
        return nullptr;
    }
    CommonSceneObject::setLayerRecursively(effect, layer);
    // The parent is set before the position, which is measured from that parent.
    effect->transform()->setParent(parent, Keep::Local);
    effect->transform()->setLocalPosition(localPosition);
    return effect;
}

Routine WorldOfWheelsBonus::animateUITextureColor(Ref<TextureWidget> uiTex, Color newColor, float duration)
{
    const Color start = uiTex->color();
    // Progress grows by STEP / duration: half a second gives 1/30 a step, so about 29 mixed
    // colours are shown. The loop stops short of 1, and the line after it sets the exact end
    // colour.
    for (float progress = STEP / duration; progress < 1; progress += STEP / duration) {
        uiTex->setColor(mix(start, newColor, progress));
        co_yield RuxoWaitForSeconds(STEP);
    }
    uiTex->setColor(newColor);
}

Routine WorldOfWheelsBonus::animatePositionsInParallelArrays(
    List<Ref<Transform>> transforms, List<Vec3> newPositions, float duration)
{
    List<Vec3> starts;
    // The starts are read once, since mixing from the moving positions would bend the motion.
    // newPositions needs an entry for each transform, as both lists are read by the same index.
    for (const Ref<Transform>& moved : transforms)
        starts.push_back(moved->localPosition());
    for (float progress = STEP / duration;; progress += STEP / duration) {
        for (int i = 0; i < transforms.count(); ++i)
            transforms[i]->setLocalPosition(mix(starts[i], newPositions[i], progress));
        // Tested after the move, so the last step is placed before the routine ends, with no wait
        // after it.
        if (progress >= 1)
            co_return;
        co_yield RuxoWaitForSeconds(STEP);
    }
}

} // namespace casino
