#pragma once

#include "bonus/modular/modules/PickingGameCreditPickItem.h"

namespace casino {

class LabelWrapperComponent;

/// A credit item that writes its amount to any number of labels, leaving its own two alone.
class PickingGameMultiCreditPickItem : public PickingGameCreditPickItem {
public:
    static void describe(Description<PickingGameMultiCreditPickItem>& type);

    void setCreditLabels(int64_t credits) override;

    List<Ref<LabelWrapperComponent>> extraCreditLabels;
    List<Ref<LabelWrapperComponent>> extraGrayCreditLabels;
};

} // namespace casino
