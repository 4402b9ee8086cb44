#pragma once

#include "features/dailybonus/superstreak/DtwScoreBox.h"

namespace casino {

/// The super streak's box under a wheel, which writes the friend's name in capitals.
class SuperStreakWheelScoreBox : public DtwScoreBox {
public:
    static void describe(Description<SuperStreakWheelScoreBox>& type);

    void showFriend(const Shared<SocialMember>& member) override;

    Ref<RichText> userName;
};

} // namespace casino
