#pragma once

#include "features/dailybonus/ProgressiveJackpotDialog.h"

namespace casino {

class Dict;
class SharingButtons;

/// The JXT edition's jackpot win, with the jackpot's name and a row of share buttons.
class ProgressiveJackpotDialogJXT : public ProgressiveJackpotDialog {
public:
    static void describe(Description<ProgressiveJackpotDialogJXT>& type);

    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/JXT/Big_Win_BG.jpg";

    void init() override;
    void facebookButtonClick(Shared<Dict> args);

private:
    List<Ref<SceneObject>> jackpotSizeLabels;
    Ref<SceneObject> multiProgressiveParent;
    Ref<SceneObject> vipJackpotIcon;
    Ref<Renderer> backgroundRenderer;
    Ref<RichText> jackpotTypeLabel;
    Ref<SharingButtons> shareButtons;
};

} // namespace casino
