#pragma once

#include "bonus/modular/PickingGameRevealModule.h"

namespace casino {

/// Reveals what each item of a portal's picking round stands for: free spins, a challenge or a credit prize, told by
/// the entry's group id, with its state, sound and voice, and the amount of a credit prize.
class PickingGamePortalModule : public PickingGameRevealModule {
public:
    static void describe(Description<PickingGamePortalModule>& type);

    static constexpr const char* REVEAL_PICK_FREESPINS_SOUND_KEY = "bonus_portal_reveal_freespins";
    static constexpr const char* REVEAL_PICK_PICKING_SOUND_KEY = "bonus_portal_reveal_picking";
    static constexpr const char* REVEAL_PICK_CREDITS_SOUND_KEY = "bonus_portal_reveal_credits";
    static constexpr const char* REVEAL_GENERIC_PICK_SOUND_KEY = "bonus_portal_reveal_bonus";
    static constexpr const char* FREESPINS_REVEAL_VO_KEY = "portal_reveal_freespin_vo";
    static constexpr const char* PICKING_REVEAL_VO_KEY = "portal_reveal_pick_bonus_vo";
    static constexpr const char* CREDITS_REVEAL_VO_KEY = "portal_reveal_credits_vo";
    static constexpr const char* REVEAL_ANY_BONUS_VO_SOUND_KEY = "bonus_portal_reveal_bonus_vo";

    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover) override;

    std::string REVEAL_FREESPINS_ANIMATION_NAME = "freespins";
    float REVEAL_FREESPINS_ANIMATION_LENGTH_OVERRIDE = -1;
    std::string REVEAL_GRAY_FREESPINS_ANIMATION_NAME = "freespins_gray";
    std::string REVEAL_PICKING_ANIMATION_NAME = "picking";
    float REVEAL_PICKING_ANIMATION_LENGTH_OVERRIDE = -1;
    std::string REVEAL_GRAY_PICKING_ANIMATION_NAME = "picking_gray";
    std::string REVEAL_CREDITS_ANIMATION_NAME = "credits";
    float REVEAL_CREDITS_ANIMATION_LENGTH_OVERRIDE = -1;
    std::string REVEAL_GRAY_CREDITS_ANIMATION_NAME = "credits_gray";
    float REVEAL_VO_SOUND_DELAY = 0;
    std::string REVEAL_LEFTOVER_AUDIO = "bonus_portal_reveal_others";

private:
    /// How one kind of bonus is revealed.
    struct GroupLook {
        std::string state;
        float lengthOverride = -1;
        std::string grayState;
        std::string sound;
        std::string voice;
    };

    std::optional<GroupLook> lookOf(const std::string& groupId) const;
};

} // namespace casino
