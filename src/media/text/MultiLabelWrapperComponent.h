#pragma once

#include "media/text/LabelWrapperComponent.h"

namespace casino {

/// A label wrapper whose text also goes to a list of others.
class MultiLabelWrapperComponent : public LabelWrapperComponent {
public:
    static void describe(Description<MultiLabelWrapperComponent>& type);

    std::string text() const override;
    void setText(const std::string& text) override;

    List<Ref<LabelWrapperComponent>> syncLabels;

protected:
    void onEnable() override;

private:
    bool isValid() const;
};

} // namespace casino
