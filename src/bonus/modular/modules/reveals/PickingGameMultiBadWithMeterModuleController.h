#pragma once

#include "ui/animation/AnimationListController.h"

namespace casino {

class PickingGameBasePickItem;

/// A row of slots that fill one by one as a round's bad picks are found; it only animates. Plain data of its module,
/// it plays on the app's routine runner and ends with the module that holds it.
struct PickingGameMultiBadWithMeterModuleController : Counted {
    static void describe(Description<PickingGameMultiBadWithMeterModuleController>& type);

    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem, Ref<SceneObject> effectsParent);

    List<AnimationListController::AnimationInformationList> advanceMeterAnimations;
    int numBadSymbolsFound = 0;
};

} // namespace casino
