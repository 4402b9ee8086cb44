#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// The award of a won daily challenge, credited when the dialog closes, however it is closed.
class DailyChallengeCreditGrant : public DialogBase {
public:
    static constexpr const char* DIALOG_KEY = "daily_challenge_credit_grant";

    static void describe(Description<DailyChallengeCreditGrant>& type);

    static void showDialog(const Shared<JSON>& award);
    static std::string backgroundImagePath();

    void init() override;
    /// The award is credited whatever closed the dialog.
    void close() override;
    void okClicked();
    void closeClicked();

    Ref<Renderer> backgroundRenderer;
    Ref<RichText> awardTypeLabel;
    Ref<RichText> awardAmountLabel;
    Ref<RichText> bodyMessageLabel;
    int64_t winCredits = 0;
    int64_t xpPoints = 0;
    int vipPoints = 0;
    std::string action = "close";

protected:
    void update() override;
    /// The edition's own words under the award.
    virtual void setBodyText() = 0;

private:
    void readAward(const JSON& award);
    void credit();
    void count(const std::string& family, const std::string& genus) const;

    bool didCredit = false;
};

/// The MVL edition's award, which says what was done where.
class DailyChallengeCreditGrantMVL : public DailyChallengeCreditGrant {
public:
    static constexpr const char* BACKGROUND_PATH = "daily_challenge/Daily_Challenge_Credit_Grant_BG.png";

protected:
    void setBodyText() override;
};

/// The JXT edition's award, with the server's own text.
class DailyChallengeCreditGrantJXT : public DailyChallengeCreditGrant {
public:
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/JXT/daily_challenge_win_bg_no_text.png";

protected:
    void setBodyText() override;
};

} // namespace casino
