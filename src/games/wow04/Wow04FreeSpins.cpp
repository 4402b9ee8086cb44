/*
 * Shows a won jackpot tier by sending its panel to the middle when the reels stop and back when
 * the next spin is asked for. The stop callback plays the confetti and the outward move before it
 * hands on to the inherited handling. If the next spin is asked for while the panel still travels,
 * progressiveMoving and quickRemoval hand the return and the delayed spin to the tween's
 * completion. amountToMoveBy ties both moves together: it is noted on the way out and added back
 * on the way in. Confetti and fireworks are copied once, then reused by later wins.
 */
#include "games/wow04/Wow04FreeSpins.h"

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusSpinPanel.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "core/text/CommonText.h"
#include "platform/base/Format.h"
#include "platform/render/Particles.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "slots/data/PayTable.h"
#include "slots/data/SlotGameData.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/ProgressivePools.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "ui/effects/vfx/VisualEffectComponent.h"

namespace casino {

REGISTER_COMPONENT(Wow04FreeSpins, FreeSpinGame);

namespace {

constexpr float CONFETTI_SCALE = 0.01f;
constexpr Vec3 LEFT_FIREWORK_SCALE{0.1f, 0.1f, 1};
constexpr Vec3 RIGHT_FIREWORK_SCALE{0.1f, 0.1f, 0};
constexpr Vec3 LEFT_FIREWORK_PLACE{-134, -16, 0};
constexpr Vec3 RIGHT_FIREWORK_PLACE{134, -16, 0};
constexpr float FIREWORK_START_SIZE = 0.05f;

// Finds the object's effect component or adds one, so a template without the component still
// yields a copy that can be driven from code. The settings apply only to an added component; one
// that came with the template keeps its own.
Ref<VisualEffectComponent> effectOf(const Ref<SceneObject>& object)
{
    Ref<VisualEffectComponent> effect = object->component<VisualEffectComponent>();
    if (!effect) {
        effect = object->addComponent<VisualEffectComponent>();
        effect->playOnCreate = true;
        effect->durationType = VisualEffectComponent::EffectDuration::ScriptControlled;
    }
    return effect;
}

} // namespace

void Wow04FreeSpins::describe(Description<Wow04FreeSpins>& type)
{
    type.field("progressiveTexts", &Wow04FreeSpins::progressiveTexts)
        .field("progressiveParents", &Wow04FreeSpins::progressiveParents)
        .field("confettiParent", &Wow04FreeSpins::confettiParent)
        .field("fireworkVFX", &Wow04FreeSpins::fireworkVFX)
        .field("confettiVFX", &Wow04FreeSpins::confettiVFX)
        .method("finishedMoving", &Wow04FreeSpins::finishedMoving)
        .method("hideFireworkAnimations", &Wow04FreeSpins::hideFireworkAnimations);
}

void Wow04FreeSpins::startGame()
{
    // The first panel's scale stands for the whole row, and the particle scaling divides by it
    // later. It has to be read here, before a win enlarges a panel.
    if (!progressiveParents.empty())
        originalProgressiveSize = progressiveParents[0]->transform()->localScale();
    updateProgressiveAmounts();

    // The wheel's win, counted at the least bet, carries into the spins' total at the bet that was played.
    const auto baseGame = SlotBaseGame::instance();
    const int64_t carried = BonusGamePresenter::portalPayout * (baseGame ? baseGame->relativeMultiplier() : 1);
    if (const auto presenter = BonusGamePresenter::instance())
        presenter->currentPayout = carried;
    // The presenter, the running total and the label start from the same amount, and all are set
    // before the inherited start runs. A wheel win of 500 at a relative multiplier of 3 starts
    // them at 1500; without a base game the multiplier counts as 1.
    runningPayoutRollupValue = carried;
    if (const auto panel = BonusSpinPanel::instance(); panel && panel->winningsAmountLabel)
        panel->winningsAmountLabel->setText(CreditsEconomy::convertCredits(carried));
    FreeSpinGame::startGame();
}

// Tier 0 reads scatter win 25, tier 2 reads 27. Credits of 100 at multiplier 5 and wager
// multiplier 2 give 1000. The credits are widened to 64 bits before multiplying, so a large bet
// does not overflow an int. A missing table or entry gives 0.
int64_t Wow04FreeSpins::payTableJackpot(int index, int64_t multiplier, int64_t baseWagerMultiplier)
{
    const Shared<PayTable> payTable = PayTable::find(PAY_TABLE);
    if (!payTable)
        return 0;
    const PayTable::ScatterWin* win = payTable->scatterWins.find(index + FIRST_JACKPOT_SCATTER_WIN);
    return win ? static_cast<int64_t>(win->credits) * multiplier * baseWagerMultiplier : 0;
}

void Wow04FreeSpins::updateProgressiveAmounts()
{
    const auto baseGame = SlotBaseGame::instance();
    const List<Shared<JSON>> pools =
        baseGame && baseGame->slotGameData ? baseGame->slotGameData->progressivePools : List<Shared<JSON>>{};
    for (int i = 0; i < progressiveTexts.count(); ++i) {
        // A text object without a label is skipped, but i still advances, so the texts after it
        // keep their own tiers.
        const Ref<Label> label = progressiveTexts[i]->componentInChildren<Label>();
        if (!label)
            continue;
        int64_t amount = 0;
        // The source is chosen for the whole row: as soon as there is one pool, no panel falls
        // back to the pay table.
        if (!pools.empty()) {
            const std::string keyName = pools.hasIndex(i) ? pools[i]->getString("key_name") : "";
            amount = SlotsPlayer::instance()->progressivePools->getPoolCredits(keyName, multiplier(), false);
        } else {
            amount = payTableJackpot(i, baseGame ? baseGame->multiplier() : 1, GameState::baseWagerMultiplier());
        }
        label->setText(CommonText::formatNumber(amount));
    }
}

bool Wow04FreeSpins::hasWonJackpot() const
{
    return engine->progressivesHit > engine->progressiveThreshold;
}

// Meaningful only while hasWonJackpot() is true. With a threshold of 4, five hits give tier 0 and
// seven give tier 2; four hits would give -1, which isOutOfBounds rejects.
int Wow04FreeSpins::jackpotTier() const
{
    return engine->progressivesHit - engine->progressiveThreshold - 1;
}

void Wow04FreeSpins::reelsStoppedCallback()
{
    StartCoroutine(playReelsStopped());
}

Routine Wow04FreeSpins::playReelsStopped()
{
    if (hasWonJackpot()) {
        playConfettiAnimation();
        // The inherited handling waits until the outward move has had its full time, so a win
        // holds up the end of the spin by MOVE_TIME. A spin without a win goes straight through.
        co_yield StartCoroutine(moveProgressiveToCenter(jackpotTier()));
    }
    ReelGame::reelsStoppedCallback();
}

bool Wow04FreeSpins::isOutOfBounds(int index, const char* message) const
{
    if (index >= 0 && index < progressiveParents.count())
        return false;
    logError(formatText("{0}{1} should be less than {2}", message, index, progressiveParents.count()));
    return true;
}

Routine Wow04FreeSpins::moveProgressiveToCenter(int index)
{
    if (isOutOfBounds(index, "moveProgressiveToCenter on an array index that is out of bounds index = ")) {
        co_yield RuxoWaitForSeconds(0);
        co_return;
    }
    const Ref<SceneObject> panel = progressiveParents[index];
    // The panel's whole local position is the distance to travel, so the target below is its
    // parent's origin. A panel at (-300, 200, 0) goes to (0, 0, 0), and adding the same vector
    // later takes it home. There is one such vector for all panels, so it serves one travelling
    // panel at a time.
    amountToMoveBy = panel->transform()->localPosition();
    attachAnimations(index);
    // Set before the tween starts, because startNextFreespin reads it to tell a panel on its way
    // from one that has arrived.
    progressiveMoving = true;
    Tween::moveTo(panel, panel->transform()->localPosition() - amountToMoveBy,
        {.time = MOVE_TIME, .local = true, .onComplete = {this, &Wow04FreeSpins::finishedMoving}});
    Tween::scaleBy(panel, Vec3{2, 2, 2},
        {.time = MOVE_TIME, .local = true, .onUpdate = {this, [this, index] { updateParticleScale(index); }}});
    co_yield RuxoWaitForSeconds(MOVE_TIME);
}

void Wow04FreeSpins::startNextFreespin()
{
    // One spin already waits for the panel to arrive; asking again must not start another beside it.
    if (quickRemoval)
        return;
    // The hit count is still that of the spin that has just ended, so this asks whether a panel
    // has to be put back before the reels turn again.
    if (hasWonJackpot()) {
        updateProgressiveAmounts();
        if (progressiveMoving) {
            // The move is still on its way: its end brings the panel back and starts the spin.
            progressiveMoving = false;
            quickRemoval = true;
            // The tier is kept for finishedMoving, which runs later from the tween and gets no
            // index of its own.
            currentIndex = jackpotTier();
            return;
        }
        // The return is not waited for: the next spin starts while the panel is still going back.
        outcomeDisplayController->StartCoroutine(resetProgressivePosition(jackpotTier()));
    }
    FreeSpinGame::startNextFreespin();
}

void Wow04FreeSpins::finishedMoving()
{
    progressiveMoving = false;
    // Nobody has asked for the next spin yet, so the panel stays in the middle until
    // startNextFreespin sends it back.
    if (!quickRemoval)
        return;
    outcomeDisplayController->StartCoroutine(resetProgressivePosition(currentIndex));
    quickRemoval = false;
    // Calls the inherited version directly. Going through this class's own override would find the
    // same win again and start a second return.
    FreeSpinGame::startNextFreespin();
}

Routine Wow04FreeSpins::resetProgressivePosition(int index)
{
    if (isOutOfBounds(index, "resetProgressivePosition on an array index that is out of bounds index = ")) {
        co_yield RuxoWaitForSeconds(0);
        co_return;
    }
    const Ref<SceneObject> panel = progressiveParents[index];
    // Correct only after a finished outward move, since it adds the full distance to wherever the
    // panel is now. The scale works the same way: doubled on the way out and halved here, it ends
    // where it began.
    Tween::moveTo(panel, panel->transform()->localPosition() + amountToMoveBy, {.time = RETURN_TIME, .local = true});
    Tween::scaleBy(panel, Vec3{0.5f, 0.5f, 0.5f},
        {.time = RETURN_TIME,
            .local = true,
            .onUpdate = {this, [this, index] { updateParticleScale(index); }},
            .onComplete = {this, &Wow04FreeSpins::hideFireworkAnimations}});
    co_yield RuxoWaitForSeconds(RETURN_TIME);
}

bool Wow04FreeSpins::initConfettiAnimations()
{
    if (!confettiVFX) {
        logWarning("Confetti Animation not set");
        return false;
    }
    // A copy from an earlier win is used again.
    if (_confettiVFX)
        return true;
    _confettiVFX = instantiate(confettiVFX);
    if (!_confettiVFX) {
        logWarning("Could not initilize animation");
        return false;
    }
    CommonSceneObject::setLayerRecursively(_confettiVFX, EFFECT_LAYER);
    // The scale is set before the parent, and Keep::Local carries it over unchanged as a scale
    // relative to confettiParent.
    _confettiVFX->transform()->setLocalScale(Vec3{CONFETTI_SCALE, CONFETTI_SCALE, CONFETTI_SCALE});
    _confettiVFX->transform()->setParent(confettiParent->transform(), Keep::Local);
    _confettiVFX->transform()->setLocalPosition(Vec3::zero());
    return true;
}

void Wow04FreeSpins::playConfettiAnimation()
{
    if (!initConfettiAnimations())
        return;
    _confettiVFX->setActive(true);
    const Ref<VisualEffectComponent> effect = effectOf(_confettiVFX);
    // The copy may have played for an earlier win, so it is rewound before it is played.
    effect->Reset();
    effect->Play();
}

// Fills the three lists in step: entry i of sizes and speeds belongs to entry i of systems, which
// the scaling relies on. If no copy can be made, the lists are left as they were.
Ref<SceneObject> Wow04FreeSpins::makeFirework(
    Vec3 scale, List<Ref<Particles>>& systems, List<float>& sizes, List<float>& speeds)
{
    const Ref<SceneObject> firework = instantiate(fireworkVFX);
    if (!firework)
        return nullptr;
    CommonSceneObject::setLayerRecursively(firework, EFFECT_LAYER);
    firework->transform()->setLocalScale(scale);
    systems = firework->componentsInChildren<Particles>();
    sizes.clear();
    speeds.clear();
    for (const Ref<Particles>& particles : systems) {
        // The size is overwritten before it is noted, so every noted size is FIREWORK_START_SIZE,
        // while the noted speeds are the effect's own.
        particles->startSize = FIREWORK_START_SIZE;
        sizes.push_back(particles->startSize);
        speeds.push_back(particles->startSpeed);
    }
    return firework;
}

bool Wow04FreeSpins::initFireworkAnimations()
{
    if (!fireworkVFX) {
        logWarning("Firework Animation not set");
        return false;
    }
    if (_leftFireworkVFX && _rightFireworkVFX)
        return true;
    _leftFireworkVFX = makeFirework(
        LEFT_FIREWORK_SCALE, _leftParticleSystems, _leftFireworkParticleStartSizes, _leftFireworkParticleStartSpeeds);
    _rightFireworkVFX = makeFirework(RIGHT_FIREWORK_SCALE, _rightParticleSystems, _rightFireworkParticleStartSizes,
        _rightFireworkParticleStartSpeeds);
    if (!_leftFireworkVFX || !_rightFireworkVFX) {
        logWarning("Could not initilize animation");
        return false;
    }
    return true;
}

void Wow04FreeSpins::placeFirework(const Ref<SceneObject>& firework, int index, Vec3 position)
{
    firework->setActive(true);
    // Done at each win, because the winning tier can differ from the last one. As a child of the
    // panel, the firework travels and grows with it.
    firework->transform()->setParent(progressiveParents[index]->transform(), Keep::Local);
    firework->transform()->setLocalRotation(Quat::identity());
    firework->transform()->setLocalPosition(position);
    // Called only to make sure the component is there; the result is not needed.
    effectOf(firework);
}

void Wow04FreeSpins::attachAnimations(int index)
{
    // Without fireworks the panel still makes its move, only with nothing beside it.
    if (!initFireworkAnimations())
        return;
    placeFirework(_leftFireworkVFX, index, LEFT_FIREWORK_PLACE);
    placeFirework(_rightFireworkVFX, index, RIGHT_FIREWORK_PLACE);
}

void Wow04FreeSpins::hideFireworkAnimations()
{
    if (_leftFireworkVFX && _rightFireworkVFX) {
        _leftFireworkVFX->setActive(false);
        _rightFireworkVFX->setActive(false);
    }
}

void Wow04FreeSpins::updateParticleScale(int index)
{
    // The zero test guards the division below, as a panel may have been saved with no width.
    if (!progressiveParents.hasIndex(index) || originalProgressiveSize.x == 0)
        return;
    // The ratio runs from 1 to 2 on the way out and back to 1 on the return. Only x is compared,
    // which is enough because the tweens scale all axes alike.
    updateParticleScale(progressiveParents[index]->transform()->localScale().x / originalProgressiveSize.x);
}

// Works from the noted start values, not the current ones, so that calls on every tween update do
// not multiply up. A noted size of 0.05 becomes 0.075 at scale 1.5 and 0.1 at scale 2. Before any
// firework exists the lists are empty and nothing happens.
void Wow04FreeSpins::updateParticleScale(float scale)
{
    for (int i = 0; i < _leftParticleSystems.count(); ++i) {
        _leftParticleSystems[i]->startSize = _leftFireworkParticleStartSizes[i] * scale;
        _leftParticleSystems[i]->startSpeed = _leftFireworkParticleStartSpeeds[i] * scale;
    }
    for (int i = 0; i < _rightParticleSystems.count(); ++i) {
        _rightParticleSystems[i]->startSize = _rightFireworkParticleStartSizes[i] * scale;
        _rightParticleSystems[i]->startSpeed = _rightFireworkParticleStartSpeeds[i] * scale;
    }
}

} // namespace casino
