#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The map of the race to riches.
class RaceToRichesMapDialog {
public:
    // TODO(quests): show the map. Until then these members answer as an inactive feature would.
    static void showDialog(const Shared<JSON>& milestone, bool isFromLobby, const std::string& motdKey) {}
};

} // namespace casino
