#pragma once

#include "slots/games/variants/SpinPickFreeSpins.h"

namespace platform {
class Animator;
class PlayingAudio;
} // namespace platform

namespace casino {

class SlotSymbol;

/// The haunted machine's free spins: uncounted until a hand is picked, whose number is the spins left; after that a
/// flying hand crosses the reels on every spin, turning each marked symbol wild as it passes.
class Dead01FreeSpins : public SpinPickFreeSpins {
public:
    enum class TitleEnum { FREESPIN = 0, PICKEM = 1 };

    struct SymbolWithMutation {
        SymbolWithMutation(Shared<SlotSymbol> symbol, std::string mutationName)
            : symbol(std::move(symbol))
            , mutationName(std::move(mutationName))
        {
        }
        Shared<SlotSymbol> symbol;
        std::string mutationName;
    };

    static constexpr const char* INTRO_VO = "FreespinIntroVORudaZevu2";
    static constexpr const char* SUMMARY_SCREEN_VO = "FreespinLastSpinVORudaZevu2";
    static constexpr const char* REEL_3_WILD_HIT = "RiftInitiator";
    static constexpr const char* PICKEM_CLICKED = "PickHand";
    static constexpr const char* TW_SOUND = "RiftShotgunTurnWild";
    static constexpr const char* HAND_STARTS = "RiftHandTurnWild";
    static constexpr float TIME_MOVE_PER_TW_SYMBOL = 0.5f;
    static constexpr float TIME_BEFORE_PICKEM_START = 1.0f;
    /// How near the hand must come to a symbol to turn it.
    static constexpr float REACH = 0.3f;

    static void describe(Description<Dead01FreeSpins>& type);

    void initFreespins() override;
    void gameEnded() override;
    Routine startPickem() override;
    Routine revealPickem(int index) override;
    Routine revealOtherPickem(int index, int64_t value) override;
    Routine handleTWSymbols() override;

    void changeTitleText(TitleEnum title);
    void moveHand(float percent);
    Routine transformWildSymbol(SymbolWithMutation symbol);

    Ref<Animator> pickAHandTitle;
    Ref<Animator> freeSpinTitle;
    Ref<Animator> middleWild;
    Ref<SceneObject> hand;
    Ref<Transform> LHS;
    Ref<Transform> RHS;
    List<Ref<Transform>> path;
    List<std::optional<SymbolWithMutation>> symbolsOnPath;
    int lastPoint = 0;
    bool fromLeft = true;

private:
    List<Vec3> pathPoints() const;
};

} // namespace casino
