#pragma once

#include "core/Prelude.h"

namespace casino {

class Dict;

/// Now and then tells a player connected to the social network why some friends are not listed, and offers the
/// network's application settings where they can be shared.
class MissingFriendsWarning {
public:
    static constexpr int NUMBER_OF_TIMES_TO_SKIP_WARNING = 5;

    static void displayIfNecessary();
    static void quitDialogCallback(Shared<Dict> args);
};

} // namespace casino
