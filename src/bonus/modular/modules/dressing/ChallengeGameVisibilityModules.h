#pragma once

#include "bonus/modular/ChallengeGameModule.h"

namespace casino {

/// Switches objects on and off as the round starts, and both lists off as it ends.
class ChallengeGameEnableDisableObjectsModule : public ChallengeGameModule {
public:
    static void describe(Description<ChallengeGameEnableDisableObjectsModule>& type);

    bool needsToExecuteOnRoundStart() override { return shouldExecuteOnRoundStart; }
    Routine executeOnRoundStart() override;
    bool needsToExecuteOnRoundEnd(bool isEndOfGame) override { return shouldExecuteInverseOnRoundEnd; }
    Routine executeOnRoundEnd(bool isEndOfGame) override;

    List<Ref<SceneObject>> enableObjects;
    List<Ref<SceneObject>> disableObjects;
    bool shouldExecuteOnRoundStart = true;
    bool shouldExecuteInverseOnRoundEnd = true;
};

/// Fades objects out as the round ends, and then hides them.
class ChallengeGameFadeOnRoundEnd : public ChallengeGameModule {
public:
    static void describe(Description<ChallengeGameFadeOnRoundEnd>& type);

    struct FadeObject {
        static void describe(Description<FadeObject>& type);

        List<Ref<SceneObject>> objectsToFade;
    };

    bool needsToExecuteOnRoundEnd(bool isEndOfGame) override { return true; }
    Routine executeOnRoundEnd(bool isEndOfGame) override;

    List<FadeObject> fadeObjects;
    float FADE_DURATION = 1;
};

} // namespace casino
