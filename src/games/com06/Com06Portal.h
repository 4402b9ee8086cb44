#pragma once

#include "bonus/portals/PickPortal.h"

namespace casino {

/// The phantom's knife thrower: the picked target takes a knife before it shows the bonus that the spin has won.
class Com06Portal : public PickPortal {
public:
    static void describe(Description<Com06Portal>& type);

protected:
    Routine gameSpecificSelectedCoroutine(Ref<PickGameButton> button) override;
    void setCreditText(Ref<PickGameButton> button, bool isPick) override;

    Ref<Animator> knifeAnimator;
    /// The throw at each pick button, in the order of the buttons.
    List<std::string> knifeAnimationNames;
    float KNIFE_ANIM_LENGTH = 0;
    std::string KNIFE_THROW;
};

} // namespace casino
