#pragma once

#include "dialogs/DialogBase.h"
#include "services/notifications/NotificationManager.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// Asks the player to allow push notifications, with a reward for those whom the server finds eligible.
class EnablePNPromptDialog : public DialogBase {
public:
    static void describe(Description<EnablePNPromptDialog>& type);

    static constexpr const char* DIALOG_TYPE = "incentivize_pn";
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/soft_prompt/incentive_pn_prompt_bg.png";

    static void showDialog();

    /// Asks the server whether the reward may be offered, and then shows either of the rewarded prompts.
    static void showAfterEligibilityCheck(const std::string& typeKey, const std::string& backgroundPath);
    /// A toast that names the reward and what it was for, as the credits land.
    static void announceIncentive(int64_t amount);
    void init() override;
    void onClickEnable();
    void onClickNo();

    /// Whether a reward is on offer; granting it clears this.
    static inline bool& IS_INCENTIVE_ENABLED = NotificationManager::IS_PN_INCENTIVE_ENABLED;
    static inline bool& IS_ELIGIBLE = NotificationManager::IS_PN_INCENTIVE_ELIGIBLE;

private:
    void count(const std::string& family, const std::string& genus) const;

    Ref<Renderer> backgroundRenderer;
    Ref<SceneObject> incentiveEnabledObject;
    Ref<RichText> incentivizedMessage;
    Ref<RichText> amountText;
    int incentiveValue = 0;
};

} // namespace casino
