#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

#include <string>

namespace casino {

class FacebookFriendInfo;

/// One wheel of the triple wheel: the part that turns, its two faces (credits or multipliers), the friend beside it
/// and the effect that marks its winning slice.
class DtwWheel : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<DtwWheel>& type);

    void SetAsBonusWheel();
    void SetAsMultiplierWheel();

    Ref<SceneObject> wheel;
    Ref<Transform> bonusWheelSprite;
    int bonusWhiteSliceIndex = 0;
    Ref<Transform> multiplierWheelSprite;
    int multiplierWhiteSliceIndex = 0;
    Ref<FacebookFriendInfo> friendInfo;
    Ref<SceneObject> pieSliceAnchor;
    Ref<SceneObject> pieSliceTemplate;
    Ref<Transform> wheelSprite;
    /// The slice drawn white, which takes the wheel's largest value.
    int whiteSliceIndex = 0;
    /// Each face's slices' colours, each "#rrggbb", clockwise from the top, so that the values written on the face
    /// shown take colours that read on their slices.
    std::string bonusSliceColors;
    std::string multiplierSliceColors;

private:
    void paintFiguresFor(const std::string& colors) const;
};

} // namespace casino
