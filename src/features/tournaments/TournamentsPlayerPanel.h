#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Sprite;
} // namespace platform

namespace casino {

class FacebookFriendInfo;
class FacebookMember;
class MasterFader;

/// One row of the tournament strip: a player, the place and a trophy for the first three.
class TournamentsPlayerPanel : public RuxoCoroutineBehaviour {
public:
    static constexpr float FADE_TIME = 0.35f;
    static constexpr float THROB_TIME = 0.5f;
    static constexpr float DELAY_BETWEEN_PANELS = 0.1f;

    static void describe(Description<TournamentsPlayerPanel>& type);

    /// Fades the row out, puts the player in and fades it back, a little after the rows above it.
    Routine init(Shared<FacebookMember> member, int rank, int index);
    void setMemberAndRank(const Shared<FacebookMember>& member, int rank);
    Routine fadeTo(float alpha);
    void setFade(float alpha);
    void setPlayerBackgroundFade(float alpha);

    Ref<FacebookFriendInfo> friendInfo;
    Ref<MasterFader> fader;
    Ref<Sprite> background;
    Ref<Sprite> trophySprite;
    Ref<SceneObject> spinToRankLabel;

    /// The strip's refill of this row while it runs, so that the next one can take over from it.
    Shared<RuxoCoroutine> refill;
};

} // namespace casino
