#pragma once

#include "bonus/modular/PickingGameBasePickItemAccessor.h"

namespace casino {

class LabelWrapperComponent;

/// The number of picks that a pick gives, on its face and on its grey face.
class PickingGameIncreasePicksPickItem : public PickingGameBasePickItemAccessor {
public:
    static void describe(Description<PickingGameIncreasePicksPickItem>& type);

    void setPicksAwarded(int quantity);
    std::string formatPicksLabel(int quantity) const;

    Ref<LabelWrapperComponent> increaseLabel;
    Ref<LabelWrapperComponent> grayIncreaseLabel;
    std::string labelFormatString = "+{0} Picks";
};

} // namespace casino
