#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Animator;
class ImageButton;
class Panel;
class RichText;
} // namespace platform

namespace casino {

class CoinScript;
class DailyBonusGame;
class DbsDayBox;
class DbsScoreBox;
class DbsThrowBonus;
class JSON;

/// The daily bonus that ends in a game: the streak's day boxes, the bonus game that the server names, and the
/// breakdown of the win (the day's bonus, friends, VIP and the total), which is paid as the player goes on.
///
/// The super streak's dialog is this one with its differences overridden.
class DailyBonusDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "daily_bonus";
    static constexpr const char* TRIPLE_WHEEL = "daily_triple_wheel";
    static constexpr float PANEL_FADE_SECONDS = 1.25f;
    static constexpr float BREAKDOWN_PAUSE = 0.025f;

    static void describe(Description<DailyBonusDialog>& type);
    /// Takes the server's reply of a collection that pays through a bonus game.
    static void showDialog(const Shared<JSON>& data);

    void init() override;
    void close() override {}

    virtual void clickContinue();

    /// The game that the reply names; empty when none does.
    static std::string gameNameOf(const JSON& data);

    Ref<SceneObject> dayGrid;
    Ref<DbsDayBox> dayBoxTemplate;
    List<Ref<DbsDayBox>> _dbsDayBoxes;
    Ref<DbsThrowBonus> _throwBonusTemplate;
    Ref<DbsScoreBox> coinsScoreBox;
    Ref<DbsScoreBox> multiplierScoreBox;
    Ref<DbsScoreBox> totalScoreBox;
    Ref<Panel> winGroup;
    Ref<RichText> winCreditsLabel;
    Ref<DbsScoreBox> streakScoreBox;
    Ref<DbsScoreBox> friendsScoreBox;
    Ref<DbsScoreBox> vipBonusScoreBox;
    Ref<DbsScoreBox> winScoreBox;
    Ref<SceneObject> raceToRichesAnchor;
    Ref<SceneObject> bottomGroup;
    Ref<SceneObject> gameAnchor;
    Ref<DailyBonusGame> dailyTripleWheel;
    Ref<ImageButton> continueButton;
    Ref<SceneObject> winCoinAnchor;
    Ref<SceneObject> lilCoin;
    Ref<SceneObject> lilCoinAnimSpot;
    Ref<SceneObject> lilCoinEffectTemplate;

    int64_t streakCredits = 0;
    int64_t friendsCredits = 0;
    int64_t vipCredits = 0;
    int64_t winScore = 0;
    Ref<DailyBonusGame> _game;
    Ref<CoinScript> winCoin;
    Ref<CoinScript> lilCoinScript;
    Ref<SceneObject> lilCoinEffect;
    bool gameEnded = false;
    bool gameEnding = false;
    bool isReadyToClose = false;

protected:
    void update() override;

    /// The steps of the opening, in order.
    virtual void playOpeningMusic() {}
    virtual void setupTopGroup();
    void setupWinGroup();
    void initGame();
    virtual void setupBottomGroup();

    /// The breakdown.
    Routine endGame();
    /// Before the breakdown fades in, and as the game's three boxes give way to it.
    virtual void beginBreakdown();
    virtual Routine moveTotalAside(int multiplier);
    virtual int64_t withEngagement(int64_t win, int multiplier) const { return win; }
    virtual Routine playRaceToRichesBonus();
    Routine raceToRichesTemplateLoadedCoroutine(Ref<SceneObject> bonusTemplate);
    virtual Routine fadeOutPanel(Ref<Panel> panel, float time);
    Routine fadeInPanel(Ref<Panel> panel, float time);
    Routine rollUpCredits();

    Routine playAndWait(Ref<Animator> animator, std::string state);
    Routine showScoreBox(Ref<DbsScoreBox> box);
    Ref<DbsDayBox> todaysBox() const;
    Ref<Panel> gamePanel() const;
    /// Tops the balance up to the server's when the game cannot be shown.
    void payWithoutGame(const std::string& name);
};

} // namespace casino
