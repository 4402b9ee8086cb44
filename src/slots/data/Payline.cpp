#include "slots/data/Payline.h"

#include "slots/data/KeyedRegistry.h"

namespace casino {

namespace {
KeyedRegistry<Payline> all("Payline");
}

REGISTER_RESET(Payline);

Payline::Payline(const Shared<JSON>& data)
    : keyName(data->getString("key_name", ""))
    , positions(data->getIntArray("positions"))
{
}

void Payline::populateAll(const List<Shared<JSON>>& data)
{
    all.addAll(data);
}

Shared<Payline> Payline::find(const std::string& key)
{
    return all.findOrReport(key);
}

void Payline::resetStaticClassData()
{
    all.clear();
}

} // namespace casino
