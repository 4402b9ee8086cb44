#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/core/EconomyErrorCode.h"

#include <cstdint>

namespace economy {

/// What a web checkout needs to know: who buys which item, where, and the page's own reference and callbacks.
struct CheckoutRequest {
    int32_t GameId = 0;
    int32_t GameSkuId = 0;
    economy::Snid Snid = economy::Snid::None;
    int32_t ClientId = 0;
    Text AppId;
    Text Snuid;
    Text Qid;
    Text ItemCode;
    Text ProcessorSku;
    Text Locale;
    int64_t Quantity = 1;
    Text Reference;
    Text BeforeCallback;
    Text AfterCallback;
};

} // namespace economy
