#pragma once

#include "platform/math/Quat.h"
#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// The set-up of another machine's nudging presentation, kept with its game. It answers no hook, so on a game it
/// changes nothing while the reels play.
class RNXNudgingWildsModule : public SlotModule {
public:
    static void describe(Description<RNXNudgingWildsModule>& type);

    struct PresentationObject {
        static void describe(Description<PresentationObject>& type);

        Ref<SceneObject> sceneObject;
        bool isAlignedToReel = false;
        bool isDirectional = false;
    };

    struct PresentationAnimator {
        static void describe(Description<PresentationAnimator>& type);

        Ref<Animator> animator;
        std::string STATE_NAME;
    };

    static const Quat FLIP_ROTATION;

    List<std::string> wildSymbolNames;
    List<PresentationObject> wildNudgePresentationObjects;
    List<PresentationAnimator> presentationAnimators;
    float presentationDuration = 0.4f;
    float nudgePauseDuration = 0.25f;

protected:
    OrderedMap<std::string, int> wildSymbolIndexMap;
    OrderedMap<int, int> pendingNudges;
    int numSymbols = 0;
};

} // namespace casino
