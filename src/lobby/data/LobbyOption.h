#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class SlotResourceData;
class LobbyGame;

/// One tile of a lobby.
class LobbyOption : public Counted {
public:
    // TODO(lobby): fill the options. Until then these members answer as an inactive feature would.
    static Shared<LobbyOption> activeGameOption(const std::string& gameKey) { return nullptr; }
    static inline std::string baseUrl;
    static inline std::string freePreviewLocalizationKey;
    static inline int minSpinCountSorting = 0;
    Shared<LobbyGame> game;
    static void populateAll(const OrderedMap<std::string, Shared<SlotResourceData>>& resources) {}
};

} // namespace casino
