#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Material;
class RichText;
class Sprite;
} // namespace platform

namespace casino {

class FacebookFriendInfo;
class SocialMember;

/// One racer's row on the daily race's leaderboard: gold for the leader, blue for the player's own row.
class DailyRacePanel : public RuxoCoroutineBehaviour {
public:
    static constexpr const char* OWN_BACKGROUND_COLOR = "062fb3";
    static constexpr const char* OWN_FRAME_COLOR = "2082e6";

    static void describe(Description<DailyRacePanel>& type);

    /// Only adds styling: a row taken for another racer is made again from its template.
    void init(const Shared<SocialMember>& member, int rank);

    Ref<FacebookFriendInfo> friendInfo;
    Ref<SceneObject> rankIcon;
    Ref<SceneObject> firstPlaceIcon;
    Ref<Sprite> background;
    Ref<Sprite> border;
    Ref<Sprite> picFrame;
    Ref<SceneObject> goldPicFrame;
    Ref<SceneObject> goldBackground;
    Shared<Material> firstPlaceMaterial;
    List<Ref<RichText>> labelsToStyle;
};

} // namespace casino
