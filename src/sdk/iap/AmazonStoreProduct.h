#pragma once

#include "sdk/iap/StoreProduct.h"

namespace iap {

/// A product as the second store reports it: with a price text, but no currency and no amount.
class AmazonStoreProduct : public StoreProduct {};

} // namespace iap
