/*
 * Keeps the lobbies by key, and in each lobby the displays that games and actions add to it while
 * the layout is read.
 */
#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class JSON;
class LoLaLobbyDisplay;

/// One lobby of the layout file.
class LoLaLobby : public Counted {
public:
    static void populateAll(const Shared<JSON>& data);

    static Shared<LoLaLobby> find(const std::string& keyName) { return all.valueOr(keyName); }

    static void resetStaticClassData();

    // Null when the machine has no display in this lobby.
    Shared<LoLaLobbyDisplay> findGame(const std::string& gameKey) const { return gamesDict.valueOr(gameKey); }

    static inline OrderedMap<std::string, Shared<LoLaLobby>> all;
    static inline Shared<LoLaLobby> main;
    static inline Shared<LoLaLobby> vip;
    static inline Shared<LoLaLobby> voz;

    std::string keyName;
    // Holds the displays of games and actions alike, in the order they were read; gamesDict holds
    // those of games alone, one for each key.
    List<Shared<LoLaLobbyDisplay>> displays;
    List<int> pinPositions;
    OrderedMap<std::string, Shared<LoLaLobbyDisplay>> gamesDict;
};

} // namespace casino
