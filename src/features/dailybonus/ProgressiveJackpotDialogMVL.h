#pragma once

#include "features/dailybonus/ProgressiveJackpotDialog.h"

namespace platform {
class Sprite;
}

namespace casino {

/// The MVL edition's jackpot win, on a turning wheel, with a size heading for a multi-progressive win.
class ProgressiveJackpotDialogMVL : public ProgressiveJackpotDialog {
public:
    static void describe(Description<ProgressiveJackpotDialogMVL>& type);

    static constexpr const char* WHEEL_PATH = "progressive_jackpot/Progressive_Jackpot_Win_Wheel.png";

    void init() override;

private:
    void showSizeHeading();

    Ref<Sprite> multiAdjectiveSprite;
    Ref<SceneObject> vipHeaderParent;
    Ref<SceneObject> giantHeaderParent;
    Ref<SceneObject> diamond;
    Ref<SceneObject> diamondOutline;
    Ref<SceneObject> wheelParent;
    Ref<Renderer> wheelRenderer;
};

} // namespace casino
