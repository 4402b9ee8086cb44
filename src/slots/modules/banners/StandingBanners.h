#pragma once

#include "core/Prelude.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class StandardMutation;

/// Checks for banners that stand in the scene, one animator for each reel, as the bottle and the fire-stone banners do.
class StandingBanners {
public:
    /// Whether the reel has an entry; logs the error of a banner that is not there otherwise.
    static bool hasEntry(const List<Ref<Animator>>& banners, int reel);
    /// After the paylines of a spin that showed banners, as many must show their final state as the mutation named
    /// reels. A spin that showed none has nothing to check, whatever mutation came before.
    static void checkShowing(
        const List<Ref<Animator>>& banners, const std::string& finalState, const Shared<StandardMutation>& presented);
};

} // namespace casino
