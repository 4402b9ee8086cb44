#pragma once

#include "bonus/portals/PickPortalBase.h"

namespace casino {

class Gen18PickGameButton;

/// The arcade machine's choose-your-bonus screen: a row of buttons, one shaken now and then until the player picks,
/// the picked one switching on the bonus that the spin has won and the others greyed bonuses that it has not.
class Gen18Portal : public PickPortalBase {
public:
    static void describe(Description<Gen18Portal>& type);

    static constexpr const char* PORTAL_BACKDROP_SOUND_KEY = "bonus_portal_backdrop";
    static constexpr const char* REVEAL_BONUS_VO_SOUND_KEY = "bonus_portal_reveal_bonus_vo";
    static constexpr const char* PORTAL_TRANSITION_PICKING_SOUND_KEY = "bonus_portal_transition_picking";
    static constexpr const char* PORTAL_TRANSITION_FREESPINS_SOUND_KEY = "bonus_portal_transition_freespins";
    static constexpr const char* PORTAL_END_PICKING_SOUND_KEY = "bonus_portal_end_outcome_picking";
    static constexpr const char* PORTAL_END_FREESPINS_SOUND_KEY = "bonus_portal_end_outcome_freespins";

    void init() override;

    PortalTypeEnum wonType() const { return portalType; }
    /// The kinds still to show on buttons that were not picked; the last is shown first.
    const List<PortalTypeEnum>& decoysLeft() const { return randomPortalTypeList; }

protected:
    Shared<SlotOutcome> getFreeSpinOutcome() override;
    Routine pickMeAnimCallback() override;
    List<Ref<SceneObject>> offeredChoices() const override;
    Routine choiceSelectedCoroutine(Ref<SceneObject> obj) override;

    Routine waitThenSetDidInit();
    Routine playBackgroundTransition(std::string state, std::string soundKey);
    Routine playFadeAnimations(Ref<SceneObject> obj);

    List<Ref<Gen18PickGameButton>> pickButtons;

    float PICK_ME_TIME = 0.5f;
    float SHAKE_AMOUNT = 5;

private:
    Routine revealPick(Ref<Gen18PickGameButton> button);
    Routine revealOthers(Ref<Gen18PickGameButton> picked);
    Routine playEnding(Ref<Gen18PickGameButton> picked);
};

} // namespace casino
