/*
 * Keeps the reel strips in one registry, where the first strip of a key stays, and reads a strip
 * as a ring so that a caller may pass an index beyond either end.
 */
#include "slots/data/ReelStrip.h"

#include "slots/data/KeyedRegistry.h"

namespace casino {

namespace {
KeyedRegistry<ReelStrip> all("ReelStrip", KeyedRegistry<ReelStrip>::Duplicates::Expected);
}

REGISTER_RESET(ReelStrip);

ReelStrip::ReelStrip(const Shared<JSON>& data)
    : keyName(data->getString("key_name", ""))
    , symbols(data->getStringArray("symbols"))
    , reelSyncedTo(data->getInt("reel_synced_to", -1))
    , avoidSplicing(data->getBool("avoid_splicing", false))
{
}

void ReelStrip::populateAll(const List<Shared<JSON>>& data)
{
    all.addAll(data);
}

Shared<ReelStrip> ReelStrip::find(const std::string& key)
{
    return all.findOrReport(key);
}

bool ReelStrip::contains(const std::string& key)
{
    return all.contains(key);
}

void ReelStrip::forget(const std::string& key)
{
    all.forget(key);
}

void ReelStrip::resetStaticClassData()
{
    all.clear();
}

int ReelStrip::wrapIndex(int index) const
{
    const int length = symbols.count();
    // C++ keeps the sign in a remainder, hence the added length: on 5 symbols, -1 gives -1, then
    // 4, and 7 gives 2. The zero check avoids dividing by zero.
    return length == 0 ? 0 : (index % length + length) % length;
}

const std::string& ReelStrip::symbolAt(int index) const
{
    // Static because the method returns a reference, which must outlive the call.
    static const std::string noName;
    return symbols.empty() ? noName : symbols[wrapIndex(index)];
}

} // namespace casino
