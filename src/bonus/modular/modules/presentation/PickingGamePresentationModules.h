#pragma once

#include "bonus/modular/PickingGameModule.h"
#include "bonus/modular/modules/PickingGameCreditPickItem.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

/// Before each pick is revealed, plays a show chosen by what the pick is and by the rank of its credits, writes the
/// credits where that show points, and sends a trail from there to the picked item.
class PickingGamePreRevealAnimationWithTrailModule : public PickingGameModule {
public:
    static void describe(Description<PickingGamePreRevealAnimationWithTrailModule>& type);

    using CreditsPickItemType = PickingGameCreditPickItem::CreditsPickItemType;

    /// The shows of one kind of pick, one for each rank of credits.
    struct LinkedRevealMapping {
        static void describe(Description<LinkedRevealMapping>& type);

        CreditsPickItemType creditRevealType = CreditsPickItemType::Default;
        bool playRandomAnimation = false;
        List<AnimationListController::AnimationInformationList> animationList;
    };

    bool needsToExecuteOnItemClick(Shared<ModularChallengeGameOutcomeEntry> pickData) override { return true; }
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;

    static CreditsPickItemType getRevealTypeForOutcome(const Shared<ModularChallengeGameOutcomeEntry>& entry);
    static const LinkedRevealMapping* getLinkedRevealMappingForRevealType(
        const List<LinkedRevealMapping>& mappings, CreditsPickItemType type);
    static const List<AnimationListController::AnimationInformationList>* getListForRevealType(
        const List<LinkedRevealMapping>& mappings, CreditsPickItemType type);

    std::string ORIGINAL_PICK_ANTICIPATION;
    List<LinkedRevealMapping> preRevealAnimationGroups;
    List<LinkedRevealMapping> revealAnimationGroups;
};

/// Shows in the round's jackpot label what its advancing pick pays, as the round starts.
class PickingGameSetLabelOnRoundStartWithAdvanceModule : public PickingGameModule {
public:
    static void describe(Description<PickingGameSetLabelOnRoundStartWithAdvanceModule>& type) {}

    bool needsToExecuteOnRoundStart() override { return true; }
    Routine executeOnRoundStart() override;
    /// Empty when no pick of the round can advance.
    std::string getLabelValue() const;
};

} // namespace casino
