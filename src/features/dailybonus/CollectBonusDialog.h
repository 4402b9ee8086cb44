/*
 * Presents the day's bonus as separate shares with a total, then pays it through
 * addCreditsAndClose. The server data and the theme are static, so they can be set before a dialog
 * object exists, while the computed amounts belong to one instance. Parts on screen are reached
 * through layout, which a subclass may exchange before it runs the base init. A subclass changes
 * the show by overriding the animation, skip and closing routines.
 */
#pragma once

#include "dialogs/DialogBase.h"

namespace casino {

class CollectBonusScoreBox;
class CollectBonusVersion;
class JSON;

/// Shows how the day's bonus was made up, and pays it as it closes.
class CollectBonusDialog : public DialogBase {
public:
    static void describe(Description<CollectBonusDialog>& type);

    static constexpr const char* DEFAULT_THEME = "default";
    // DailyBonusButton compares the streak day with this as well: beyond day 7 its claim carries a
    // drawn payout number.
    static constexpr int DAY_LIMIT = 7;
    static constexpr float FILL_OFFSET = 0.95f;
    static constexpr float PERCENT_MODIFIER = 0.01f;
    static constexpr const char* BACKGROUND_TEXTURE_PATH = "misc_dialogs/daily_bonus/Collect_Bonus_BG.png";
    static constexpr const char* BACKGROUND_TEXTURE_PATH_V2 = "misc_dialogs/daily_bonus/Collect_Bonus_BG_v2.png";
    static constexpr float SLIDE_ANIMATION_DELAY = 3;
    static constexpr float DIAL_ANIMATION_DELAY = 4;
    static constexpr float METER_FIRE_LAND_DELAY = 3.7f;
    static constexpr float DIAL_FIRE_LAND_DELAY = 4.4f;

    static void setBonusData(const Shared<JSON>& data);
    static void setTheme(const std::string& liveDataTheme);
    static std::string dialogTypeKey();
    static void showDialog(const Shared<JSON>& data);
    static void preloadDialogTexture();

    // The theme is static and outlives any one dialog, so a reset has to put the default back by
    // hand.
    static void resetStaticClassData() { theme = DEFAULT_THEME; }

    void init() override;
    void onFadeInComplete() override;
    void close() override;

    /// Percentages by streak day, and base amounts by level.
    static inline Shared<JSON> bonusData;
    static inline Shared<JSON> baseAmountData;
    static inline std::string theme = DEFAULT_THEME;

protected:
    void update() override;
    // An override that does not run this version must call addCreditsAndClose itself, or the
    // dialog neither pays nor closes.
    virtual Routine closeAfterDelay();
    virtual Routine playAnimations();

    /// After a tap, shows every final value and answers true.
    virtual bool didSkipAnimation();
    void addCreditsAndClose();
    /// The credits paid: the day's total, multiplied while the race to riches multiplies daily bonuses.
    int64_t paidCredits() const;

    Ref<CollectBonusVersion> layout;

private:
    struct Share {
        Ref<CollectBonusScoreBox> box;
        int64_t credits = 0;
    };

    List<Share> shares() const;

    // The percent is a whole figure, not a fraction: 10 percent of a base of 5000 is 10 * 0.01 *
    // 5000 = 500. The result is 0 until baseAmount has been set.
    float percentOfBase(float percent) const { return percent * PERCENT_MODIFIER * static_cast<float>(baseAmount); }

    void readAmounts(const JSON& reply);
    void fillDayRow();
    void markToday(int day);
    void playBooster();
    void fillScoreBoxes(int day);
    void fillSocialTexts();
    void initWatchToEarn();
    Routine waitToClose();
    Routine playRaceToRichesBonus();
    Routine returnToTheMapAndClose();
    void noteTotalShown();
    void clickClose();
    void watchToEarnClick();
    void connectToFacebook();
    void countForToday(const std::string& family, const std::string& genus, int64_t value) const;

    static constexpr const char* statFamily = "free_bonus";

    int64_t totalCredts = 0;
    int64_t baseAmount = 0;
    int64_t streakCredits = 0;
    int64_t vipCredits = 0;
    int64_t friendsCredits = 0;
    bool didTapToSkip = false;
    bool didPay = false;
    bool hasShownTotal = false;
    float totalShownAt = 0;
    std::string w2eFamilyStr;
};

} // namespace casino
