/*
 * Stages the free spins around the base class's flow: a tornado leads into the pick, with its own
 * loop and music, and after the pick a second loop plays until the game ends. For a stopped spin
 * with a mutation, handleTWSymbols sends one shark at a time along a spline to the cells the
 * mutation names, and a cell turns when its shark lands. The two loop handles are members because
 * one method starts a sound and a later one fades it out.
 */
#include "games/shark01/shark01FreeSpins.h"

#include "core/animation/Spline.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/engine/Time.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"

#include <limits>

namespace casino {

REGISTER_COMPONENT(shark01FreeSpins, SpinPickFreeSpins);

namespace {

// Passed as the last argument of the two loops, which stopSound ends later through their handles.
constexpr float ENDLESS = std::numeric_limits<float>::infinity();
// This table and the next are indexed by keyframe, so they need an entry for each of the five
// points that flightKeyframes returns.
constexpr float TENSIONS[] = {0, 0.5f, 1, 0.5f, 0};
constexpr float LIFTS[] = {0, 0.3f, 0.5f, 0.3f, 0};
// Four gaps of 5 frames put the last key at frame 20, which must stay equal to LAST_FLIGHT_FRAME.
constexpr int FRAMES_BETWEEN_KEYS = 5;

} // namespace

void shark01FreeSpins::describe(Description<shark01FreeSpins>& type)
{
    type.field("flyingShark", &shark01FreeSpins::flyingShark)
        .field("tornado", &shark01FreeSpins::tornado)
        .field("wildTornadoText", &shark01FreeSpins::wildTornadoText)
        .field("titleText", &shark01FreeSpins::titleText);
}

void shark01FreeSpins::initFreespins()
{
    // Set before the base's initFreespins, so that it already finds these names when it runs.
    REVEAL_AMOUNT_LANDED_SOUND = "TornadoSharkSplatTurnWild";
    REVEAL_OTHER_SOUND = "TornadoSharkWhoosh";
    Audio::play(INTRO_VO);
    SpinPickFreeSpins::initFreespins();
}

void shark01FreeSpins::setTitle(const char* key)
{
    if (titleText)
        titleText->setText(Localize::text(key));
}

// The tornado has TORNADO_TRAVEL_TIME to itself; the pick's loop, music and title come only after
// that, just before the base opens the pick.
Routine shark01FreeSpins::startPickem()
{
    Audio::play(TORNADO_INITIATOR_SOUND);
    if (tornado)
        tornado->setActive(true);
    co_yield RuxoWaitForSeconds(TORNADO_TRAVEL_TIME);

    sharkLoop = Audio::play(PICK_BG_SOUND, 1, 0, 0, ENDLESS);
    Audio::switchMusicKey(PICK_BG_SOUND, Audio::NO_FADEOUT_OVERRIDE);
    setTitle("pick_a_shark");
    co_yield StartCoroutine(SpinPickFreeSpins::startPickem());
}

void shark01FreeSpins::pickemClicked(Ref<SceneObject> clicked)
{
    Audio::switchMusicKey(FREESPIN_BG_SOUND, Audio::NO_FADEOUT_OVERRIDE);
    SpinPickFreeSpins::pickemClicked(std::move(clicked));
}

Routine shark01FreeSpins::revealPickem(int index)
{
    pickemObjects[index]->setActive(false);
    Audio::play(PICK_SOUND);
    setTitle("free_spins");
    co_yield StartCoroutine(SpinPickFreeSpins::revealPickem(index));
}

Routine shark01FreeSpins::revealOtherPickem(int index, int64_t value)
{
    co_yield StartCoroutine(SpinPickFreeSpins::revealOtherPickem(index, value));
}

// The tornado loop starts before the pick's loop is faded out, so the two overlap for
// LOOP_FADE_OUT and leave no silence between them.
void shark01FreeSpins::cleanUpPickem()
{
    SpinPickFreeSpins::cleanUpPickem();
    tornadoLoop = Audio::play(WILD_TORNADO_LOOP, 1, 0, 0, ENDLESS);
    if (wildTornadoText)
        wildTornadoText->setActive(true);
    Audio::stopSound(sharkLoop, LOOP_FADE_OUT);
}

// Gives five points, a quarter of the way apart. From (0, 0, 2) to (4, 8, 0) they are (0, 0, 2),
// (1, 2.3, 2), (2, 4.5, 2), (3, 6.3, 2) and (4, 8, 0).
List<Vec3> shark01FreeSpins::flightKeyframes(Vec3 start, Vec3 end)
{
    // The arc rises highest halfway, and keeps the start's depth until it lands.
    const Vec3 quarter = (end - start) / 4.f;
    List<Vec3> points{start};
    for (int key = 1; key < 4; ++key) {
        const float share = static_cast<float>(key);
        points.push_back({start.x + share * quarter.x, start.y + share * quarter.y + LIFTS[key], start.z});
    }
    points.push_back(end);
    return points;
}

// Scales seconds to frames: 0.35 of the 0.7 seconds gives frame 10, the middle key of the arc.
// There is no clamp, so the caller keeps elapsed within the flight.
float shark01FreeSpins::flightFrame(float elapsed)
{
    return elapsed / SHARK_FLYING_TIME * LAST_FLIGHT_FRAME;
}

Routine shark01FreeSpins::handleTWSymbols()
{
    // The spin that has just stopped: one without mutations turns nothing.
    const Shared<StandardMutation> mutation = firstMutation();
    if (!mutation)
        co_return;
    const SlotEngine::Reels reels = engine->getReelArray();
    const auto& grid = mutation->triggerSymbolNames;
    for (int reel = 0; reel < grid.count(); ++reel) {
        for (int row = 0; row < grid[reel].count(); ++row) {
            const std::string name = grid[reel][row];
            // An empty name marks a cell that the mutation leaves alone.
            if (name.empty() || reel >= reels.count())
                continue;
            // The grid's rows count from the bottom, so the symbols are taken in that order too;
            // they are read anew for each cell, as the flight before may have changed one.
            const List<Shared<SlotSymbol>> shown = reels[reel]->visibleSymbolsBottomUp();
            if (row >= shown.count())
                continue;
            co_yield StartCoroutine(flyShark(shown[row], name));
        }
    }
}

void shark01FreeSpins::turn(const Shared<SlotSymbol>& target, const std::string& name)
{
    // A cell that the sticky line or the strip has made wild already is hit all the same, and stays as it is.
    if (target->name != name)
        target->mutateTo(name, {}, true, false, false);
}

// Target and name are taken by value, as they must outlive the frames this routine waits through.
// Without a shark, or a display to aim at, the cell still turns, just without the flight.
Routine shark01FreeSpins::flyShark(Shared<SlotSymbol> target, std::string name)
{
    if (!flyingShark || !target->sceneObject()) {
        turn(target, name);
        co_return;
    }
    // The local origin is the home of the shark, so a flight does not start from where the last
    // one ended.
    flyingShark->transform()->setLocalPosition(Vec3::zero());
    flyingShark->setActive(true);
    const Vec3 start = flyingShark->transform()->position();
    const Vec3 end = target->sceneObject()->transform()->position();

    Spline arc;
    const List<Vec3> points = flightKeyframes(start, end);
    for (int key = 0; key < points.count(); ++key)
        arc.addKeyframe(key * FRAMES_BETWEEN_KEYS, TENSIONS[key], 0, points[key]);
    arc.update();

    float elapsed = 0;
    while (elapsed <= SHARK_FLYING_TIME) {
        flyingShark->transform()->setPosition(arc.getValue(flightFrame(elapsed)));
        co_yield nextFrame;
        elapsed += Time::delta();
    }

    Audio::play(SHARK_SPLAT_SOUND);
    // The loop's last frame may fall short of the end, as at 0.69 seconds, which is about frame
    // 19.7, so the shark is set right on the cell before it is hidden.
    flyingShark->transform()->setPosition(end);
    flyingShark->setActive(false);
    turn(target, name);
}

void shark01FreeSpins::gameEnded()
{
    if (wildTornadoText)
        wildTornadoText->setActive(false);
    Audio::stopSound(tornadoLoop, LOOP_FADE_OUT);
    Audio::play(SUMMARY_SCREEN_VO);
    SpinPickFreeSpins::gameEnded();
}

} // namespace casino
