#pragma once

#include "bonus/outcomes/PickemPick.h"
#include "dialogs/DialogBase.h"

namespace platform {
class Animator;
class Grid;
class Particles;
class RichText;
} // namespace platform

namespace casino {

class JSON;
class PickemButtonShakerMaster;
class RaceToRichesGamePick;

/// The race's pick game: the player opens some of twelve picks, each worth a share of the milestone's credits, and
/// lighting every major slot adds an end award. The server decides what each pick holds and how many may be opened.
class RaceToRichesGame : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE_FORMAT = "race_to_riches_game_{0}";
    static constexpr const char* BACKGROUND_PATH_FORMAT = "misc_dialogs/RTR/{0}/Game_Background.jpg";
    static constexpr const char* SUMMARY_BACKGROUND_PATH_FORMAT = "misc_dialogs/RTR/{0}/Game_Summary_Background.jpg";
    static constexpr float TIME_BETWEEN_REVEALS = 0.25f;
    static constexpr int PICK_COUNT = 12;

    /// What one pick reveals, with its weight of the total.
    class PickemPickFloat : public PickemPick {
    public:
        float creditsFloat = 0;
        bool isReward = false;
    };

    /// How the milestone's credits are shared out among the picks and the end award, so that they add up to it.
    struct Shares {
        List<int64_t> credits;
        int64_t endAward = 0;
    };
    static Shares shareOut(int64_t total, const List<Shared<PickemPickFloat>>& picks, float endAwardWeight);

    static void describe(Description<RaceToRichesGame>& type);
    /// Opens the game for the stop whose reward, the total, and outcome, the picks, are given.
    static void showDialog(const Shared<JSON>& reward, const Shared<JSON>& outcome);
    /// Opens it for the stop that the quest heard of last.
    static void showDialog();

    void init() override;
    void close() override {}
    void onFadeInComplete() override;

    Shared<PickemPickFloat> addPickData(const Shared<JSON>& json, bool isReward);
    Routine doPick(Ref<RaceToRichesGamePick> pick);
    virtual Routine animateAllMajorsPicked() { co_return; }
    void collectClicked();

    Ref<SceneObject> mainContent;
    Ref<SceneObject> pickTemplate;
    Ref<Grid> pickGrid;
    Ref<RichText> picksAmountLabel;
    Ref<RichText> totalAmountLabel;
    List<Ref<Animator>> majorPicks;
    Ref<RichText> finalAmountLabel;
    Ref<Animator> finalAmountAnimation;
    Ref<Particles> trailParticles;
    Ref<SceneObject> summary;
    Ref<RichText> summaryAmountLabel;
    List<Ref<SceneObject>> summaryItems;
    Ref<PickemButtonShakerMaster> pickemShaker;

    List<Shared<PickemPickFloat>> pickData;
    List<Ref<RaceToRichesGamePick>> picks;
    List<int> unpicked;
    int maxPicks = 8;
    int64_t winAmount = 0;
    bool isWaitingForPick = false;
    int picksPicked = 0;
    int majorPicksPicked = 0;
    int64_t endAward = 0;
    float endAwardRaw = 0;

    std::string bgMusic;
    std::string pickFlyEndSound;
    std::string pickRevealMajor;
    std::string pickRevealCredits;
    std::string summarySound;
    std::string endAwardSound;

protected:
    /// The stop's reward, from the dialog's arguments; empty when the game was opened without one.
    Shared<JSON> reward() const;
    Shared<JSON> outcome() const;

private:
    Routine flyToMajorSlot(Ref<RaceToRichesGamePick> pick);
    Routine revealTheRest();
    Routine payEndAward();
    Routine showSummary();
    bool areAllMajorsLit() const { return majorPicksPicked == majorPicks.count(); }
    bool isRewardPickNext() const { return picksPicked < pickData.count() && pickData[picksPicked]->isReward; }

    bool didCollect = false;
};

} // namespace casino
