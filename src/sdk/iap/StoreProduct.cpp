/*
 * Checks that the four texts a product cannot do without are all present, and puts its fields into
 * one text.
 */
#include "sdk/iap/StoreProduct.h"

namespace iap {

bool StoreProduct::IsValid() const
{
    return !ProductId.empty() && !Name.empty() && !Description.empty() && !DisplayPrice.empty();
}

std::string StoreProduct::ToString() const
{
    return "[ ProductId=" + ProductId + ", Name=" + Name + ", Description=" + Description
        + ", DisplayPrice=" + DisplayPrice + ", Currency=" + Currency + ", PriceAmount=" + PriceAmount.ToString();
}

} // namespace iap
