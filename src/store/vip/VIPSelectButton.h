#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class ImageButton;
class Label;
} // namespace platform

namespace casino {

/// A tab of two looks: pressable while not chosen, and marked once it is.
class VIPSelectButton : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<VIPSelectButton>& type);

    void Select(bool value);

    Ref<Label> unselectedLabel;
    Ref<Label> selectedLabel;
    Ref<ImageButton> uiButton;

protected:
    void onStart() override;
};

} // namespace casino
