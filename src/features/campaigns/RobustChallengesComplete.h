#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Animator;
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class MissionReward;
class RobustCampaign;
class RobustChallengesRewardIcon;
class RobustChallengesTypeBlock;

/// Plays out a completed robust mission: its goals checked off, then its prizes one by one, paid on collect.
class RobustChallengesComplete : public DialogBase {
public:
    static constexpr const char* DIALOG_KEY = "robust_challenges_complete";
    static constexpr const char* BACKGROUND_IMAGE_PATH = "robust_challenges/Robust_Challenges_BG_Green.png";
    static constexpr float TITLE_REVEAL_DELAY = 0.6f;
    static constexpr float TEXT_REVEAL_CHANGE_DELAY = 1.0f;
    static constexpr float BLOCK_DISAPPEAR_INTERVAL = 0.5f;
    static constexpr float REWARDS_SURFACE_DELAY = 2.0f;
    static constexpr float REWARD_ICON_APPEAR_INTERVAL = 1.0f;
    static constexpr float CHECKBOX_ANIM_DELAY = 0.4f;
    static constexpr float BACKGROUND_IMAGE_CHANGE_DELAY = 1.3f;
    static constexpr float BLOCK_COMPLETE_DELAY = 0.5f;
    static constexpr float BLOCK_COMPLETE_DURATION = 1.3f;

    static void describe(Description<RobustChallengesComplete>& type);

    /// Each showing carries its own mission, goals and prizes, so that one queued behind another keeps them.
    /// Whether a mission met now waits in the queue for the run of autospins under way to end, rather than open at
    /// once and hold the spin that met it.
    static bool waitsForTheRun();
    static void showDialog(
        int eventIndex, const List<int>& typeIndexes, const List<Shared<MissionReward>>& missionRewards);
    static std::string backgroundImagePath(int eventIndex);
    static Shared<RobustCampaign> campaign();
    static void resetStaticClassData();

    void init() override;
    void onFadeInComplete() override;
    void close() override;
    void clickClose();

    Routine setTypeBlocks();
    Routine changeBackgroundImage(Ref<RobustChallengesTypeBlock> typeBlock);
    Routine completeAnimation();
    Routine setRewardIcons();

    // The last showing asked for, as the campaign left it.
    static inline int rewardEventIndex = 0;
    static inline List<int> lastTypesCompleted;
    static inline List<Shared<MissionReward>> rewards;

    Ref<RichText> titleLabel;
    Ref<RichText> buttonLabel;
    Ref<RichText> descriptionLabel;
    Ref<RobustChallengesTypeBlock> sampleBlock;
    Ref<RobustChallengesRewardIcon> sampleIcon;
    Ref<Renderer> backgroundRenderer;
    Ref<Animator> textRevealAnimator;
    Ref<Animator> windowFlashAnimator;
    Ref<Animator> buttonAnimator;
    List<Ref<RobustChallengesTypeBlock>> allBlocks;
    List<Ref<RobustChallengesRewardIcon>> allIcons;
    int imageUsedIndex = 1;

    // This showing's own.
    int eventIndex = 0;
    List<int> typesCompleted;
    List<Shared<MissionReward>> missionRewards;
    bool didCollect = false;

protected:
    void update() override;

private:
    struct Showing {
        List<std::string> textures;
        Shared<Dict> args;
    };

    /// Showings wait here, one after the other, since a second fetch of the same pictures would be turned away.
    static void showNextWhenFree();
    static inline List<Showing> waitingShowings;

    void setLabels();
    void offerCollect();
    void count(const std::string& genus) const;
    void collectRewards();
};

} // namespace casino
