/*
 * Builds the two forms of a product fetch's outcome, the sorted product lists or an error, and
 * renders either as one line of text. Which constructor ran decides the branch that ToString
 * takes.
 */
#include "sdk/iap/FetchStoreProductsResult.h"

#include "sdk/iap/StoreProduct.h"

namespace iap {

namespace {

std::string joined(const StoreProductList& products)
{
    std::string text;
    // The separator depends on the text so far, so the first product gets none and an empty list
    // gives an empty string.
    for (const auto& product : products)
        text += (text.empty() ? "" : ", ") + product->ToString();
    return text;
}

} // namespace

FetchStoreProductsResult::FetchStoreProductsResult(
    StoreProductList storeProducts, StoreProductList invalidStoreProducts)
    : StoreProducts(std::move(storeProducts))
    , InvalidStoreProducts(std::move(invalidStoreProducts))
{
}

FetchStoreProductsResult::FetchStoreProductsResult(
    FetchStoreProductsError error, sdk::ErrorMessage message, sdk::ErrorInfoPtr innerError, sdk::ExceptionPtr exception)
    : Result(std::move(error), std::move(message), std::move(innerError), std::move(exception))
{
}

std::string FetchStoreProductsResult::ToString() const
{
    const bool isSuccessful = PeekSuccessful();
    std::string text = std::string("FetchStoreProductsResult: [ IsSuccessful = ") + (isSuccessful ? "True" : "False");
    if (isSuccessful)
        return text + ", StoreProducts = [ " + joined(StoreProducts) + " ], InvalidStoreProducts = [ "
            + joined(InvalidStoreProducts) + " ] ]";
    // A failure may carry no error info, so the pointer is checked before it is used and the field
    // is then left blank.
    return text + ", ErrorInfo = " + (peekErrorInfo() ? peekErrorInfo()->ToString() : "") + " ]";
}

} // namespace iap
