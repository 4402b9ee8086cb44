/*
 * Keeps the licences from the global data in a registry by key and decides whether the player's
 * country may play a licensed game. The answer depends on the licences having been read and on the
 * player's country being known.
 */
#include "slots/data/SlotLicense.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/GlobalDataReaders.h"
#include "core/json/JSON.h"
#include "slots/data/KeyedRegistry.h"

namespace casino {

namespace {
KeyedRegistry<SlotLicense> all("SlotLicense");
}

REGISTER_RESET(SlotLicense);

SlotLicense::SlotLicense(const Shared<JSON>& data)
    : keyName(data->getString("key_name", ""))
    , legal_title(data->getString("legal_title", ""))
    , legal_body(data->getString("legal_body", ""))
    , countries(data->getStringArray("countries"))
{
}

void SlotLicense::populateAll(const List<Shared<JSON>>& data)
{
    all.addAll(data);
}

Shared<SlotLicense> SlotLicense::find(const std::string& key)
{
    return all.find(key);
}

void SlotLicense::resetStaticClassData()
{
    all.clear();
}

bool SlotLicense::isLicenseAllowed(const std::string& licenseKey)
{
    const auto player = SlotsPlayer::instance();
    // With no licence to check, or no known country to check it against, the game is allowed.
    if (licenseKey.empty() || !player || player->country.empty())
        return true;

    const Shared<SlotLicense> license = find(licenseKey);
    // A licence key that is not registered refuses the game, unlike an empty country list. With
    // countries US and CA, a player in FR is refused.
    return license && (license->countries.empty() || license->countries.contains(player->country));
}

namespace {

void readLicenses(const Shared<JSON>& data)
{
    SlotLicense::populateAll(data->getJsonArray("licenses"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("SlotLicense", readLicenses, "SlotResourceMap");

} // namespace casino
