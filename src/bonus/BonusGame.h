#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class JSON;

/// The catalogue entry of a bonus game. Entries outlast game resets; a machine's data overwrites its own.
class BonusGame : public Counted {
public:
    explicit BonusGame(const Shared<JSON>& data);
    static void populateAll(const List<Shared<JSON>>& bonusGames);
    static Shared<BonusGame> find(const std::string& key) { return _all.valueOr(key); }
    static void forget(const std::string& key) { _all.remove(key); }

    std::string keyName;
    std::string payTableType;
    std::string name;
    std::string description;
    std::string paytableImage;
    std::string paytableDescription;
    bool gift = false;
    bool challenge = false;

private:
    static inline OrderedMap<std::string, Shared<BonusGame>> _all;
};

} // namespace casino
