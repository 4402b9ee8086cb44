/*
 * Runs free spins with a pick round before them and a hand that flies across the reels turning
 * symbols wild. handleTWSymbols builds two parallel lists, the points of the flight and the
 * symbols at them, and a tween then calls moveHand with the share of the path covered. moveHand
 * places and turns the hand and starts transformWildSymbol as it comes to the next symbol. The
 * flights alternate in direction, and lastPoint records how far along the lists the current one
 * has come.
 */
#include "games/dead01/Dead01FreeSpins.h"

#include "bonus/BonusSpinPanel.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolInfo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace casino {

REGISTER_COMPONENT(Dead01FreeSpins, SpinPickFreeSpins);

namespace {

constexpr float middleWildDelay = 0.5f;
// How far ahead on the path, as a share of its whole length, moveHand looks to find the hand's
// heading.
constexpr float pathStep = 0.00001f;
constexpr const char* handWildLook = "WD-Animation";

} // namespace

void Dead01FreeSpins::describe(Description<Dead01FreeSpins>& type)
{
    type.field("pickAHandTitle", &Dead01FreeSpins::pickAHandTitle)
        .field("freeSpinTitle", &Dead01FreeSpins::freeSpinTitle)
        .field("middleWild", &Dead01FreeSpins::middleWild)
        .field("hand", &Dead01FreeSpins::hand)
        .field("LHS", &Dead01FreeSpins::LHS)
        .field("RHS", &Dead01FreeSpins::RHS);
}

void Dead01FreeSpins::initFreespins()
{
    SpinPickFreeSpins::initFreespins();
    Audio::play(INTRO_VO);
    // Assigned after the base class's set-up, so these names stand whatever that set-up puts
    // there.
    REVEAL_TRAVEL_SOUND = "RiftWhoosh";
    REVEAL_AMOUNT_LANDED_SOUND = "RiftShotgunTurnWild1";
    REVEAL_AMOUNT_LANDED_VO = "AshGotchaDidntIYouLittleSucker";
}

void Dead01FreeSpins::gameEnded()
{
    Audio::play(SUMMARY_SCREEN_VO);
    SpinPickFreeSpins::gameEnded();
}

Routine Dead01FreeSpins::startPickem()
{
    Audio::play(REEL_3_WILD_HIT);
    if (middleWild) {
        middleWild->sceneObject()->setActive(true);
        co_yield RuxoWaitForSeconds(middleWildDelay);
        middleWild->play("wd_1x4");
    }
    co_yield RuxoWaitForSeconds(TIME_BEFORE_PICKEM_START);
    changeTitleText(TitleEnum::PICKEM);
    co_yield StartCoroutine(SpinPickFreeSpins::startPickem());
}

Routine Dead01FreeSpins::revealPickem(int index)
{
    Audio::play(PICKEM_CLICKED);
    pickemObjects[index]->setActive(false);
    changeTitleText(TitleEnum::FREESPIN);
    co_yield StartCoroutine(SpinPickFreeSpins::revealPickem(index));
}

Routine Dead01FreeSpins::revealOtherPickem(int index, int64_t value)
{
    co_yield StartCoroutine(SpinPickFreeSpins::revealOtherPickem(index, value));
}

void Dead01FreeSpins::changeTitleText(TitleEnum title)
{
    // The two titles are driven as opposites: whenever one plays its way in, the other plays its
    // way out.
    const bool isPick = title == TitleEnum::PICKEM;
    if (freeSpinTitle)
        freeSpinTitle->play(isPick ? "FreeSpins_OUT" : "FreeSpins_IN");
    if (pickAHandTitle)
        pickAHandTitle->play(isPick ? "PickAHand_IN" : "PickAHand_OUT");
}

Routine Dead01FreeSpins::handleTWSymbols()
{
    // The ends of the path have no symbol, so they get an empty entry to keep both lists at the
    // same index. With two symbols the path has four points, and entries 1 and 2 hold the symbols.
    path = {LHS};
    symbolsOnPath = {std::nullopt};
    if (const Shared<StandardMutation> mutation = firstMutation()) {
        const auto& grid = mutation->triggerSymbolNames;
        for (int reel = 0; reel < grid.count(); ++reel) {
            for (int position = 0; position < grid[reel].count(); ++position) {
                const std::string& name = grid[reel][position];
                if (name.empty())
                    continue;
                const Shared<SlotSymbol> symbol = ReelHelpers::symbolFromBottom(Ref<ReelGame>(this), reel, position);
                if (!symbol || !symbol->sceneObject())
                    continue;
                path.push_back(symbol->sceneObject()->transform());
                symbolsOnPath.push_back(SymbolWithMutation{symbol, name});
            }
        }
    }
    path.push_back(RHS);
    symbolsOnPath.push_back(std::nullopt);
    if (!fromLeft) {
        // Both lists are turned round together, or the hand would look for a symbol at the wrong
        // end of its flight.
        std::ranges::reverse(path);
        std::ranges::reverse(symbolsOnPath);
    }
    fromLeft = !fromLeft;

    lastPoint = 0;
    const bool isLastSpin = BonusSpinPanel::instance()->spinCountLabel->text() == "0";
    const Ref<PlayingAudio> sound = Audio::play(isLastSpin ? TW_SOUND : HAND_STARTS);
    // The time grows with the number of points, ends included: three symbols make five points and
    // five times the constant. Without a mutation the hand still crosses between the two ends.
    const float duration = static_cast<float>(path.count()) * TIME_MOVE_PER_TW_SYMBOL;
    if (hand)
        hand->setActive(true);
    Tween::value(sceneObject(), 0.f, 1.f, Delegate<void(float)>{this, &Dead01FreeSpins::moveHand}, {.time = duration});
    co_yield RuxoWaitForSeconds(duration);
    if (sound)
        Audio::stopSound(sound, 0);
    // The hand rests out of sight between its flights.
    if (hand)
        hand->setActive(false);
}

List<Vec3> Dead01FreeSpins::pathPoints() const
{
    List<Vec3> points;
    for (const Ref<Transform>& point : path) {
        if (point)
            points.push_back(point->position());
    }
    return points;
}

void Dead01FreeSpins::moveHand(float percent)
{
    if (!hand)
        return;
    const List<Vec3> points = pathPoints();
    if (points.count() < 2)
        return;
    const Vec3 a = Tween::pointOnPath(points, percent);
    Vec3 b = Tween::pointOnPath(points, percent + pathStep);
    const Ref<Transform> place = hand->transform();
    place->setPosition(a);
    // Put at the hand's own depth, so that the heading is measured in the x-y plane alone.
    b.z = place->position().z;
    const Vec3 direction = b - a;
    float angle = 0;
    if (direction != Vec3::zero()) {
        // Rounding can push the dot product just past 1, where acos gives no number, hence the
        // clamp. acos does not tell up from down, so the sign comes from the y part: a direction
        // of (1, 1) gives 45 degrees and (1, -1) gives -45.
        const float cosine = std::clamp(dot(direction.normalized(), Vec3::right()), -1.f, 1.f);
        angle = std::acos(cosine) * 180 / std::numbers::pi_v<float>;
        if (dot(direction, Vec3::up()) < 0)
            angle = -angle;
    }
    const Vec3 angles = place->eulerAngles();
    place->setEulerAngles({angles.x, angles.y, angle});

    if (!symbolsOnPath.hasIndex(lastPoint + 1))
        return;
    // Only the next symbol in order is tested, so one that is not reached holds back those after
    // it. The empty entry at the far end stops the search.
    const std::optional<SymbolWithMutation>& next = symbolsOnPath[lastPoint + 1];
    if (!next || !next->symbol->sceneObject())
        return;
    const Vec3 at = next->symbol->sceneObject()->transform()->position();
    // Near means within REACH on x and on y separately; depth is ignored. Moving lastPoint on
    // makes the change start once per symbol, though the hand stays near for several frames.
    if (std::abs(at.x - a.x) <= REACH && std::abs(at.y - a.y) <= REACH) {
        StartCoroutine(transformWildSymbol(*next));
        ++lastPoint;
    }
}

// Takes its own copy, because the routine waits across frames and handleTWSymbols rebuilds
// symbolsOnPath for the next flight.
Routine Dead01FreeSpins::transformWildSymbol(SymbolWithMutation symbol)
{
    Audio::play(TW_SOUND);
    symbol.symbol->mutateTo(handWildLook);
    const Shared<SymbolInfo> look = findSymbolInfo(handWildLook);
    co_yield RuxoWaitForSeconds(look ? look->customAnimationDurationOverride : 0);
    symbol.symbol->mutateTo(symbol.mutationName);
}

} // namespace casino
