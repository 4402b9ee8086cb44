#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
class Sprite;
} // namespace platform

namespace casino {

/// One row of six items that marches towards the player in the scarecrow bonus.
class Oz03ScarecrowPickemItemGroup : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<Oz03ScarecrowPickemItemGroup>& type);

    static constexpr const char* ITEM_IDLE = "Item Idle";
    static constexpr const char* ITEM_PICK_ME = "Item Pick Me";
    static constexpr const char* ITEM_MARCH = "Item March";

    void setShadowDepth(int depth);
    void startMarchAnimation();
    Routine stopMarchAnimation(float delay, bool changeDepth);

    List<Ref<Sprite>> sprites;
    List<Ref<Sprite>> shadowSprites;
    List<Ref<Animator>> itemAnimators;
};

} // namespace casino
