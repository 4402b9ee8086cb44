#pragma once

#include "bonus/modular/PickingGameBasePickItemAccessor.h"
#include "platform/base/EnumNames.h"

namespace casino {

class LabelWrapperComponent;

/// The amount on a pick item, picked and greyed. An item may carry one for each kind of reveal.
class PickingGameCreditPickItem : public PickingGameBasePickItemAccessor {
public:
    static void describe(Description<PickingGameCreditPickItem>& type);

    enum class CreditsPickItemType { Default, Advance, IncreasePicks, Multiplier, Jackpot, Bad, Gameover };

    /// That of the type, else the last of type Default.
    static Ref<PickingGameCreditPickItem> getPickingGameCreditsPickItemForType(
        const Ref<SceneObject>& pickObject, CreditsPickItemType type);

    virtual void setCreditLabels(int64_t credits);
    Ref<Transform> getCreditLabelTransform() const;
    Routine rollupOnCreditsLabels(int64_t startingCredits, int64_t endingCredits);
    Routine rollupOnCreditsLabels(int64_t endingCredits);

    Ref<LabelWrapperComponent> creditLabel;
    Ref<LabelWrapperComponent> grayCreditLabel;
    CreditsPickItemType creditsPickItemType = CreditsPickItemType::Default;
    /// One character to a line.
    bool isVerticalText = false;
    int64_t currentCreditsValue = 0;
};

ENUM_NAMES(PickingGameCreditPickItem::CreditsPickItemType, Default, Advance, IncreasePicks, Multiplier, Jackpot, Bad,
    Gameover);

} // namespace casino
