#include "economy/store/StoreFront.h"

namespace economy {

namespace {

// TODO(feature): no store front is built yet; this one answers as an inactive store and asks for no prices.
class InactiveStoreFront : public StoreFront {
public:
    void Initialize() override {}
    void Startup() override {}
    void OnDispose() override {}
    void EnableLogging() override {}
    void UpdateItemPrices(const platform::List<std::string>&) override {}
};

} // namespace

StoreFront& StoreFrontFactory::GetInstance()
{
    // TODO(feature): choose the store front by the configured purchase processing mode.
    static InactiveStoreFront storeFront;
    return storeFront;
}

} // namespace economy
