#pragma once

#include "tests/support/GameTest.h"

namespace casino {

/// Plays the offer to bring a friend back from its intro to its reminder as a player does: Invite, the wall post, the
/// third bag, the reward and the reminder's OK, each after its animation has played.
inline void playTheFriendReactivationOffer(GameTest& game)
{
    game.tap("Sizer/Intro Button");
    game.seconds(4);
    game.tap("Sizer/Wall Post/Post");
    game.seconds(1.5);
    game.tap("Sizer/Pick/Bag2");
    game.seconds(6);
    game.tap("Sizer/Reward Button");
    game.seconds(1.5);
    game.tap("Sizer/Reminder/Ok");
}

} // namespace casino
