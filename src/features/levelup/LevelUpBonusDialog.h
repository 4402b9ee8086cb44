#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// The rewards of one level that the level-up bonus paid more for. It leaves by itself once the event is over.
class LevelUpBonusDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "level_up_bonus";
    static constexpr const char* BG_IMAGE_PATH = "level_up/Level_Up_Bonus_Dialog_BG.jpg";

    static void describe(Description<LevelUpBonusDialog>& type);
    static void showDialog(int64_t totalCredits, int64_t bonusCredits, int vipPoints, int level);

    void init() override;
    void close() override {}

    void collectClicked();

    Ref<Renderer> backgroundRenderer;
    Ref<RichText> titleLabel;
    Ref<RichText> levelLabel;
    Ref<RichText> patternBonusLabel;
    Ref<RichText> multiplierBonusLabel;
    Ref<RichText> originalCreditsLabel;
    Ref<RichText> totalCreditsLabel;
    Ref<RichText> vipPointsLabel;

protected:
    void update() override;
};

} // namespace casino
