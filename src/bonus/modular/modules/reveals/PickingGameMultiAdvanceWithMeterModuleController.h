#pragma once

#include "media/audio/AudioListController.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

class PickingGameBasePickItem;

/// A row of slots that fill one by one as a round's advance picks are found. It is plain data of its module, so what
/// it plays runs on the app's routine runner, and ends with the module that holds it.
struct PickingGameMultiAdvanceWithMeterModuleController : Counted {
    static void describe(Description<PickingGameMultiAdvanceWithMeterModuleController>& type);

    /// Fills the next slot, with its sounds, trail and animation; a full meter plays nothing.
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem, Ref<SceneObject> effectsParent);

    List<AnimationListController::AnimationInformationList> advanceMeterAnimations;
    List<Ref<Transform>> particleTrailTargets;
    List<AudioListController::AudioInformationList> advanceRevealSounds;
    int numAdvancesFound = 0;
};

} // namespace casino
