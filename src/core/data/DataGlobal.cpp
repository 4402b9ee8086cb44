#include "core/data/Data.h"

#include "core/data/GlobalDataReaders.h"

namespace casino {

// Each feature reads its own part of the global data, in its own file; see GlobalDataReaders.
void Data::setGlobalData(Shared<JSON> data)
{
    if (isGlobalDataSet)
        return;
    isGlobalDataSet = true;
    GlobalDataReaders::readAll(data);
}

} // namespace casino
