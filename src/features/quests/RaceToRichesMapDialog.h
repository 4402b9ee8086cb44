#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"

namespace casino {

class JSON;

/// The map of the race to riches.
class RaceToRichesMapDialog : public Counted {
public:
    // TODO(quests): show the map. Until then these members answer as an inactive feature would.
    static void showDialog(const Shared<JSON>& milestone, bool isFromLobby, const std::string& motdKey) {}
    // TODO(feature): the open map, and its return after a daily bonus, come with the race to riches.
    static Shared<RaceToRichesMapDialog> instance() { return nullptr; }
    static Routine reShowIfNecessary(int64_t winScore) { co_return; }
    Ref<Transform> sizer;
};

} // namespace casino
