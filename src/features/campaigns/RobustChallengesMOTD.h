#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class RobustCampaign;
class RobustChallengesRewardIcon;
class RobustChallengesTypeBlock;

/// Shows the running robust mission: its goals with their progress and machines, its prizes and the time left.
class RobustChallengesMOTD : public DialogBase {
public:
    static constexpr const char* DIALOG_KEY = "robust_challenges_motd";
    static constexpr const char* BACKGROUND_IMAGE_PATH = "robust_challenges/Robust_Challenges_BG_Purple.png";
    static constexpr const char* COMPLETE_BACKGROUND_IMAGE_PATH = "robust_challenges/Robust_Challenges_BG_Green.png";

    static void describe(Description<RobustChallengesMOTD>& type);

    /// Callers pass the message of the day's key, or an empty text.
    static void showDialog(const std::string& motdKey);
    /// Without asking first for the progress, the dialog shows what is known at once.
    static Routine showDialogHelper(bool updateProgressBeforeSurface);
    static std::string backgroundImagePath();
    static Shared<RobustCampaign> campaign();
    /// A new session starts without a key: the last one named a message of the session before.
    static void resetStaticClassData();

    void init() override;
    void blockClicked(std::string gameKey);
    void clickClose();

    Ref<RichText> titleLabel;
    Ref<RichText> descriptionLabel;
    Ref<RichText> timerLabel;
    Ref<Renderer> backgroundRenderer;
    Ref<RobustChallengesTypeBlock> sampleBlock;
    Ref<RobustChallengesRewardIcon> sampleReward;
    List<Ref<RobustChallengesTypeBlock>> allBlocks;
    List<Ref<RobustChallengesRewardIcon>> allRewards;

    static inline std::string tempMotdKey;
    int imageUsedIndex = 1;

protected:
    void update() override;

private:
    void setLabels();
    void setTypeBlocks();
    void setRewards();
    void updateTimer();
    void count(const std::string& genus) const;
};

} // namespace casino
