#pragma once

#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/ChallengeCampaign.h"

namespace casino {

/// The campaign of challenges that run across the machines of the lobby, each mission paid by its completion dialog.
class RobustCampaign : public ChallengeCampaign {
public:
    static constexpr const char* SOUND_BUNDLE = "main_snd_robust_challenges";

    void init(const JSON& data) override;
    void onCampaignLost(const Shared<JSON>& response) override;

    void showIconAnim(Shared<Dict> args);

    /// The director's robust campaign exists and runs.
    static bool hasActiveInstance() { return CampaignDirector::robust && CampaignDirector::robust->isActive(); }

protected:
    void showCampaignComplete(const Shared<JSON>& completion) override;
    void showMissionComplete(const Shared<JSON>& completion) override;
    void showTypeComplete(const Shared<JSON>& completion) override;
    void showOverDialog() override;
};

} // namespace casino
