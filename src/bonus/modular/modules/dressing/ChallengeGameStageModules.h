#pragma once

#include "bonus/modular/ChallengeGameModule.h"
#include "bonus/picking/configurable/PickingRound.h"

namespace casino {

/// Moves an object away as the round is set up, and slides it back in as the round starts.
class ChallengeGameSlideInOnStart : public ChallengeGameModule {
public:
    static void describe(Description<ChallengeGameSlideInOnStart>& type);

    void executeOnRoundInit(Ref<ModularChallengeGameVariant> round) override;
    bool needsToExecuteOnRoundStart() override { return true; }
    Routine executeOnRoundStart() override;

    Ref<SceneObject> targetObject;
    float duration = 1;
    Vec3 initialOffset;
    bool isBlocking = true;
    Vec3 originalPosition;
};

/// Puts the bonus under the base game's background, so that it moves and scales with it.
class ChallengeGameReparentUnderReelGameBackgroundScriptModule : public ChallengeGameModule {
public:
    static void describe(Description<ChallengeGameReparentUnderReelGameBackgroundScriptModule>& type) {}

    bool needsToExecuteOnRoundStart() override { return true; }
    Routine executeOnRoundStart() override;
};

/// Moves part of the scene under another parent as the round is set up, where it stays.
class ChallengeGameMigrateHierarchyModule : public ChallengeGameModule {
public:
    static void describe(Description<ChallengeGameMigrateHierarchyModule>& type);

    void executeOnRoundInit(Ref<ModularChallengeGameVariant> round) override;

    Ref<Transform> hierarchyToMove;
    Ref<Transform> targetParent;
};

/// Chooses which set of side wings frames the round.
class ChallengeGameShowCustomRoundWings : public ChallengeGameModule {
public:
    static void describe(Description<ChallengeGameShowCustomRoundWings>& type);

    bool needsToExecuteOnShowCustomWings() override { return true; }
    Routine executeOnShowCustomWings() override;

    bool wingsInForeground = false;
    WingInformation::WingChallengeStage stage = WingInformation::WingChallengeStage::First;
};

/// Sets up the sound collections that the round's sounds draw from.
class ChallengeGameInitCollectionSettingsModule : public ChallengeGameModule {
public:
    static void describe(Description<ChallengeGameInitCollectionSettingsModule>& type);

    struct CollectionSetting {
        static void describe(Description<CollectionSetting>& type);

        std::string name;
        bool shouldResetCollection = false;
        bool shouldCycleCollection = false;
    };

    void executeOnRoundInit(Ref<ModularChallengeGameVariant> round) override;

    List<CollectionSetting> collectionSettings;
};

} // namespace casino
