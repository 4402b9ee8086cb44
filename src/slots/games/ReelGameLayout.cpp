/*
 * Finds reel roots, tells at which step a reel stops, and fits the game into the screen area the
 * spin panel leaves for the reels. At run time root lookups go through the engine, while the
 * tooling variants read reelRoots directly. stopOrder is a list of steps whose cells share a step,
 * and both stop lookups search it with firstStepWith. Fitting changes the scale of the reels, so
 * it recalculates the world spacing of symbols as its last step.
 */
#include "slots/games/ReelGame.h"

#include "core/scene/CommonTransform.h"
#include "platform/base/Format.h"
#include "platform/render/Camera.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/swipe/SwipeableReel.h"

namespace casino {

namespace {

constexpr int DEFAULT_STOP_STEPS = 6;

// Returns the index of the earliest step holding a wanted cell, so a cell listed twice gets its
// first step. An empty order or no match gives -1, which the callers pass on.
template <typename Test>
int firstStepWith(const StopOrder& order, Test isWanted)
{
    for (int step = 0; step < order.count(); ++step) {
        for (const StopInfo& cell : order[step]) {
            if (isWanted(cell))
                return step;
        }
    }
    return -1;
}

} // namespace

Ref<SceneObject> ReelGame::getReelRootsAt(int reelID, int row, int layer)
{
    if (engine)
        return engine->getReelRootsAt(reelID, row, layer);
    logError("No engine set, unsure how to get reelRoots");
    return nullptr;
}

int ReelGame::getReelRootsLength()
{
    if (engine)
        return engine->getReelRootsLength(0);
    logError("No engine set, unsure how to get reelRoots.Length");
    return -1;
}

Ref<SceneObject> ReelGame::getReelSceneObject(int reelID, int row, int layer)
{
    // The range check uses reelRoots although the engine does the lookup: with 5 roots, IDs 0 to 4
    // go through and 5 gives null.
    if (reelRoots.hasIndex(reelID))
        return getReelRootsAt(reelID, row, layer);
    logError(formatText(
        "There are not enough reel ids in reelRoots: reelID = {0}; reelRoots.Length = {1}", reelID, reelRoots.count()));
    return nullptr;
}

Ref<SceneObject> ReelGame::getReelRootUsingArrayIndex(int reelRootsArrayIndex) const
{
    if (isRunning()) {
        logError("ReelGame.getReelRootUsingArrayIndex() - shouldn't be used while the game is running, it was "
                 "intended only for use by the ReelSetup script.");
        return nullptr;
    }
    if (reelRoots.hasIndex(reelRootsArrayIndex))
        return reelRoots[reelRootsArrayIndex];
    logError("reelRootsArrayIndex will case an index error!");
    return nullptr;
}

// Only reelID is used; row, layer and the map are accepted but ignored.
Ref<SceneObject> ReelGame::getReelRootsAtWhileApplicationNotRunning(
    int reelID, int, int, const OrderedMap<int, List<int>>&)
{
    if (reelRoots.hasIndex(reelID))
        return reelRoots[reelID];
    logError("reelID will case an index error!");
    return nullptr;
}

List<Ref<SceneObject>> ReelGame::getReelRootsForEditor() const
{
    if (!isRunning())
        return reelRoots;
    logError("ReelGame.getReelRootsForEditor() - This funciton isn't intended to be used when the game is running!");
    return {};
}

void ReelGame::updateVerticalSpacingWorld()
{
    if (reelRoots.empty())
        return;
    // A spacing of 1.5 under a world scale of 0.8 gives 1.2. The result is stored, so this has to
    // run again whenever the scale above the reels changes. Without reel roots the old value
    // stays.
    const float scale = CommonTransform::getWorldScale(reelRoots[0]->transform()).y;
    symbolVerticalSpacingWorld = getSymbolVerticalSpacingAt(0, 0) * scale;
}

Routine ReelGame::fitViewport()
{
    // The spin panel is made after the game, and is measured only once it has been laid out.
    co_yield nextFrame;

    const float height = SpinPanel::getNormalizedReelsAreaHeight(isFreeSpinGame());
    const float center = SpinPanel::getNormalizedReelsAreaCenter(isFreeSpinGame());
    // The centre is an offset from the middle of the screen: height 0.8 and centre 0.05 start the
    // viewport at 0.15 and end it at 0.95. The full width is used.
    const Rect viewport{0, center + (1 - height) / 2, 1, height};
    const LayerMask omitted = layersToOmitNewCenteringOn;
    const Ref<Transform> scaler = gameScaler->transform();

    // Gathers all children under the scaler first; the loop further down takes the omitted layers
    // out again. The scaler is passed over because it can't be its own parent.
    for (const Ref<Transform>& child : transform()->children()) {
        if (child != scaler)
            child->setParent(scaler);
    }
    for (const Ref<Camera>& camera : componentsInChildren<Camera>(Include::Inactive)) {
        // A camera that draws even one omitted layer keeps the viewport it had.
        if ((camera->cullingMask & omitted) == 0)
            camera->viewport = viewport;
    }
    for (const Ref<Transform>& part : scaler->componentsInChildren<Transform>(Include::Inactive)) {
        const Ref<SceneObject> object = part->sceneObject();
        // Only the top object of an omitted branch is moved. Objects whose parent is also on an
        // omitted layer travel with that parent, which keeps the branch in one piece.
        if (part != scaler && omitted.contains(object->layer()) && !omitted.contains(object->parent()->layer()))
            part->setParent(transform());
    }

    const float scale = isFreeSpinGame() ? FS_FULL_HEIGHT_SCALE : FULL_HEIGHT_SCALE;
    // Set after the omitted parts have left the scaler, so this scale doesn't reach them.
    scaler->setLocalScale({scale, scale, 1});
    isViewportScalingDone = true;
    updateVerticalSpacingWorld();
}

void ReelGame::setSwipeableReels()
{
    for (const Shared<SlotReel>& reel : engine->getAllSlotReels())
        reel->getReelSceneObject()->addComponent<SwipeableReel>()->init(reel, this);
}

// Overwrites the reference without removing an earlier object, so call destroyActivePaylinesObject
// first if there is one.
void ReelGame::createActivePaylinesObject(const std::string& objectName)
{
    activePaylinesSceneObject = SceneObject::create(objectName, transform());
}

void ReelGame::destroyActivePaylinesObject()
{
    if (isRunning())
        destroy(activePaylinesSceneObject);
    else if (activePaylinesSceneObject)
        destroyNow(activePaylinesSceneObject);
    activePaylinesSceneObject = nullptr;
}

// Gives each reel ID from 0 to 5 a step of its own, with StopInfo's default row and layer. In a
// game with fewer reels the last steps simply match nothing.
void ReelGame::setReelStopOrder()
{
    stopOrder.clear();
    for (int reelID = 0; reelID < DEFAULT_STOP_STEPS; ++reelID)
        stopOrder.push_back({StopInfo{.reelID = reelID}});
}

int ReelGame::getReelStopTimingIndex(int reelID, int row, int layer) const
{
    const int step = firstStepWith(stopOrder,
        [&](const StopInfo& cell) { return cell.reelID == reelID && cell.row == row && cell.layer == layer; });
    if (step < 0) {
        logWarning(formatText("ReelGame.getReelStopTimingIndex() - reelID = {0}; row = {1}; layer = {2}; couldn't "
                              "find matching stop index!",
            reelID, row, layer));
    }
    return step;
}

int ReelGame::getReelStopIndex(const Shared<SlotReel>& reel) const
{
    if (stopOrder.empty()) {
        logError("Trying to get StopIndex when stopOrder isn't set.");
        return -1;
    }
    // Reel IDs on SlotReel start at 1 and those in the stop order at 0, so reel 3 matches the cell
    // with ID 2. Unlike getReelStopTimingIndex, this ignores the row.
    const int step = firstStepWith(
        stopOrder, [&](const StopInfo& cell) { return cell.layer == reel->layer && cell.reelID + 1 == reel->reelID; });
    if (step < 0)
        logError("Couln't find a reel that matched this reel in stop info!");
    return step;
}

bool ReelGame::isGameWithSyncedReels()
{
    return !getSyncedReelsIndices().empty();
}

List<int> ReelGame::getSyncedReelsIndices()
{
    List<int> indices;
    const SlotEngine::Reels reels = engine->getReelArray();
    for (int follower = 0; follower < reels.count(); ++follower) {
        const int leaderID = reels[follower]->reelSyncedTo();
        if (leaderID < 0)
            continue;
        // The leader comes as an ID counted from 1, the follower as an array index. If indices 2
        // and 3 both follow reel 1, the result is 0, 2, 3: the shared leader is added once.
        for (const int index : {leaderID - 1, follower}) {
            if (!indices.contains(index))
                indices.push_back(index);
        }
    }
    return indices;
}

} // namespace casino
