#pragma once

#include "slots/games/FreeSpinGame.h"

namespace platform {
class Label;
class PositionTween;
class Sprite;
class TextureWidget;
} // namespace platform

namespace casino {

class Oz01BasketButton;

/// Free spins in which a trigger symbol opens a pick of baskets. The server names the prize card that the picked
/// basket shows: credits, more free spins or a step of the multiplier. The baskets left at the end show what they held.
class oz01FreeSpins : public FreeSpinGame {
public:
    /// Where the won prize flies.
    enum class winPosition { none = 0, left = 1, center = 2, right = 3 };

    static constexpr float OPENING_VOICEOVER_DELAY = 1.0f;
    static constexpr float TIME_SHOW_WINNING_TEXT = 2.0f;
    static constexpr float TIME_BETWEEN_BASKET_SETUPS = 0.1f;
    static constexpr float TIME_TO_SHOW_BASKET_AMOUNT = 1.0f;
    static constexpr float TIME_TO_UPDATE_LABEL = 0.1f;
    static constexpr float TIME_BETWEEN_BASKET_REVEALS = 0.5f;
    static constexpr float TIME_AFTER_GAME_ENDS = 1.0f;
    static constexpr float TIME_TO_MOVE_IN_PICKEM = 0.5f;
    static constexpr float TIME_TO_MOVE_OUT_PICKEM = 0.5f;
    static constexpr float TIME_FOR_SPARKLE_TO_MOVE = 1.0f;
    static constexpr float TIME_FOR_EXPLOSION = 1.5f;
    static constexpr float TIME_BASKET_SCALE_IN = 0.5f;
    static constexpr float TIME_TO_MOVE_IN_WINNING_AMOUNT = 0.5f;
    static constexpr float TIME_TO_MOVE_OUT_WINNING_AMOUNT = 0.5f;

    static constexpr const char* OPENING_VO = "dogoodluck";
    static constexpr const char* BACKGROUND_MUSIC = "mayhemrainbowbg0";
    static constexpr const char* PICKEM_START_VO = "totobasket0";
    static constexpr const char* PICKEM_START = "showbaskets0";
    static constexpr const char* SHOW_BASKET_AWARD = "showbasketaward0";
    static constexpr const char* VALUE_MOVE = "xferbasketaward0";
    static constexpr const char* VALUE_LAND = "clickheelsparkly0";
    static constexpr const char* SPARKLE_MOVING_SOUND = "xferbasketaward0";
    static constexpr const char* EXPLOSION_SOUND = "clickheelsparkly0";
    static constexpr const char* BASKET_CLICK_SOUND = "menuselect0";
    static constexpr const char* TRIGGER_SYMBOL = "TR";

    static void describe(Description<oz01FreeSpins>& type);

    oz01FreeSpins();

    void initFreespins() override;
    Routine prespin() override;
    void reelsStoppedCallback() override;
    void gameEnded() override;

    void basketPicked(int index);
    void showTitleElements(bool isEnabled);
    void storeButtonInformation();
    void defineWinInfo(Shared<JSON> bonusOutcome);

    Routine startPickEmGame();
    Routine showPickEmGame();
    Routine basketPickedSequence();
    Routine showWinningText();
    Routine updateMessageLabel();
    Routine doWinParticleAnimation();
    Routine resetGame();
    Routine showAllBasketsAtEnd();

    Ref<Transform> buttonParent;
    List<Ref<Oz01BasketButton>> basketButtons;
    Ref<Transform> explosianTemplate;
    Ref<Transform> sparkleTrail;
    Ref<TextureWidget> titleBackground;
    Ref<PositionTween> titleLabel;
    Ref<Sprite> titleShine;
    Ref<SceneObject> titleOverlay;
    Ref<Label> winningLabel;

    std::string lastWinFullInfo;
    std::string lastWinInfo;
    int indexChosen = 0;
    List<Shared<JSON>> bonusCards;
    List<Shared<JSON>> unpickedBonusCards;
    int64_t lastCreditWin = 0;
    int lastFreeSpinWin = 0;
    winPosition currentWinPos = winPosition::none;
    int64_t displayedMultiplier = 1;
    int64_t startingMultiplier = 1;
    bool isShining = false;

protected:
    void update() override;

private:
    void setButtonsClickable(bool canClick);
    Ref<Oz01BasketButton> chosenBasket() const;
    void clearWinInfo();

    /// Set while the baskets left at the end show what they held, which is not won.
    bool isRevealingUnwon = false;
};

} // namespace casino
