#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

/// Copies a label's text to the outline labels that are drawn with it.
class MultiLabel : public Component {
public:
    static void describe(Description<MultiLabel>& type);

    void setMultiLabelEnabledState(bool state);
    /// Copies the main label's text to the outline labels now, rather than at the next frame.
    void copyTextNow() { update(); }

    Ref<Label> mainLabel;
    List<Ref<Label>> outlineLabels;

protected:
    void onCreate() override;

    void onEnable() override { update(); }

    void update() override;

private:
    void giveUp(const std::string& reason);

    std::string lastText;
};

} // namespace casino
