#pragma once

#include "bonus/modular/PickingGameBasePickItemAccessor.h"

namespace casino {

class LabelWrapperComponent;

/// The multiplier that a pick holds, on its face and on its grey face.
class PickingGameMultiplierPickItem : public PickingGameBasePickItemAccessor {
public:
    static void describe(Description<PickingGameMultiplierPickItem>& type);

    void setMultiplierLabel(int64_t multiplier);

    Ref<LabelWrapperComponent> multiplierLabel;
    Ref<LabelWrapperComponent> grayMultiplierLabel;
};

} // namespace casino
