#pragma once

#include "games/qorvex01/Qorvex01Game.h"

namespace casino {

/// The farm machine's base game: each cascade of a spin grows the crops and animals a level, winners rise on their
/// shadows over the symbols below them, and the pay table can show the symbols at any level.
class qorvex01 : public Qorvex01Game<PlopSlotBaseGame> {
public:
    static constexpr float REGULAR_REELS_CAMERA_DEPTH = -11.0f;
    static constexpr const char* FARM_AMBIENCE = "FarmAmbience";
    static constexpr const char* BONUS_TEXT_PATH = "ScalePivot/SymbolParent/symbol_assets/bn_bonus_txt_mesh";
    static constexpr const char* ADULT_PATH = "ScalePivot/SymbolParent/symbol_assets/animal/animal_adult";

    static void describe(Description<qorvex01>& type);

    void touchKey(KeyCode keyCode) override;
    Routine playBonusAcquiredEffects() override;
    Routine clearSymbolsForBonusGame() override;
    void returnSymbolsAfterBonusGame() override;
    Ref<SceneObject> get3dSymbolInstanceForPaytableAtLevel(
        const std::string& symbolName, int symbolLevel, bool isUsingSymbolCaching) override;
    void resetSymbolsOnPaytableClose() override;

    int paytableDisplayLevel = 1;
    /// Symbols lying under winners, with the render queue each had before it was drawn over them.
    List<std::pair<Shared<SlotSymbol>, int>> symbolsBelow;
    float WIN_REELS_CAMERA_DEPTH = -1;
    float bonusTextRaiseDistance = 0.5f;
    float bonusTextRaiseTime = 0.2f;
    Ref<Camera> reelsCamera;

    ForcedOutcomeTable otherForcedOutcomesLevel2;
    ForcedOutcomeTable freeSpinForcedOutcomesLevel2;
    ForcedOutcomeTable challengeForcedOutcomesLevel2;
    ForcedOutcomeTable continueAfterOther;
    ForcedOutcomeTable continueAfterFreeSpin;
    ForcedOutcomeTable continueAfterChallenge;

protected:
    void onCreate() override;
    void resetLevel() override;
    void setWinningCameraDepth(bool isRaised) override;
    void doSpecialOnSymbolBelow(const Shared<SlotSymbol>& symbol) override;
    void doSpecialOnSymbolsBelowAfterPayboxes() override;
    Routine displayWinningSymbols() override;
};

} // namespace casino
