#pragma once

#include "features/dailybonus/DailyBonusButton.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// The MVL edition's daily-bonus button, which has a look of its own for the reduced-time event.
class DailyBonusButtonMVL : public DailyBonusButton {
public:
    static void describe(Description<DailyBonusButtonMVL>& type);

    void setActive(bool isActive) override;

private:
    void update() override;

    /// False if the group was showing already.
    bool switchTo(const Ref<SceneObject>& wanted, bool isHyper);

    Ref<SceneObject> hyperCollectNowParent;
    Ref<SceneObject> hyperReadyInParent;
    Ref<RichText> buttonLabel;
};

} // namespace casino
