#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Tells the player what the path to riches has won.
class PTRYouWonDialog {
public:
    // TODO(feature): show the prize; until then nothing shows.
    static void showDialog(const Shared<JSON>& data) {}
};

} // namespace casino
