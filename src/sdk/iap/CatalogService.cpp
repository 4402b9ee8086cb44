/*
 * Downloads the product catalog, checks it against the shared key and turns its entries into
 * products. FetchProducts picks a retry scheme, waits for the download and hands the body to
 * ParseProducts. That method stops at the first obstacle: empty text, unreadable JSON, a digest
 * that does not match, or no usable product. Entries become products only after the digest has
 * matched. Outcomes are returned as results with an error code, and apart from an empty product
 * list the failures are also sent to the remote log.
 */
#include "sdk/iap/CatalogService.h"

#include "platform/base/Encoding.h"
#include "platform/base/Hashes.h"
#include "platform/base/Strings.h"
#include "sdk/iap/InAppPurchaseSettings.h"
#include "sdk/iap/RemoteLog.h"
#include "sdk/iap/RetryHelper.h"
#include "sdk/json/CollectionsUtil.h"
#include "sdk/json/Json.h"
#include "sdk/net/IWebClient.h"
#include "sdk/net/IWebRequest.h"
#include "sdk/util/Exception.h"
#include "sdk/util/TimeUtil.h"

namespace iap {

using namespace sdk::CollectionsUtil;
using Log = sdk::Log<CatalogService>;

// The null result marks text that no request delivered. The call is virtual, so it reaches the
// derived class's parser.
FetchCatalogProductsResult CatalogServiceBase::ParseProducts(const std::string& strResponse)
{
    return ParseProducts(strResponse, nullptr);
}

FetchCatalogProductsResult CatalogServiceBase::ParseProducts(const std::string&, const sdk::WebResult*)
{
    throw sdk::NotSupportedException("ParseProducts is not implemented in the base class.  Please make sure your "
                                     "implementation provides this function.");
}

namespace {

// Copies one entry without judging it; ParseProducts checks IsValid afterwards.
CatalogProduct productFrom(const sdk::JsonObject& entry)
{
    CatalogProduct product;
    product.Id = GetString(entry, "id");
    product.Name = GetString(entry, "name");
    product.UsdAmount = GetDecimal(entry, "usd_amount");
    product.GameSkuId = GetInt(entry, "game_sku_id");
    product.Category = GetString(entry, "category");
    product.ImageUrl = GetString(entry, "icon_url");
    product.ProductId = GetString(entry, "product_id");
    product.Priority = GetInt(entry, "priority");
    product.Tags = GetListOrDefault<std::string>(entry, "tags");
    if (const sdk::JsonObject* metadata = GetDictionary(entry, "metadata"))
        product.Metadata = *metadata;
    if (const sdk::JsonObject* adjustments = GetDictionary(entry, "adjustments")) {
        for (const auto& [key, value] : *adjustments) {
            // Keeps only adjustments held as whole numbers. An entry such as {"a": 5, "b": "x"}
            // yields a alone, with no error for b.
            if (const auto* whole = value.as<int64_t>())
                product.Adjustments.set(key, *whole);
        }
    }
    return product;
}

} // namespace

CatalogService::CatalogService(std::shared_ptr<sdk::IWebClient> webClient, std::string url, platform::TimeSpan timeout,
    std::string sharedKey, std::shared_ptr<sdk::remotelog::ILogService> logService,
    std::shared_ptr<const InAppPurchaseSettings> inAppPurchaseSettings)
    : webClient(std::move(webClient))
    , logService(std::move(logService))
    , inAppPurchaseSettings(std::move(inAppPurchaseSettings))
    , url(std::move(url))
    , timeout(timeout)
    , sharedKey(std::move(sharedKey))
{
}

sdk::Task<FetchCatalogProductsResult> CatalogService::FetchProducts()
{
    // A fetch keeps the service until it ends.
    const auto self = shared_from_this();
    sdk::Task<sdk::WebResult> download;
    // One setting chooses between immediate repeats after time-outs and the RetryHelper, whose
    // count and delays come from the settings.
    if (inAppPurchaseSettings->CatalogRetryHelperState == CatalogRetryHelper::RetryThreeTimesWithNoDelay) {
        download = retryTimeOuts();
    } else {
        const auto& settings = *inAppPurchaseSettings;
        download = std::make_shared<RetryHelper<sdk::WebResult>>([self] { return self->CreateRequestAndSend(); },
            "iap.CatalogService.CreateRequestAndSend", settings.CatalogMaxRetries, settings.CatalogRetryInitialDelay,
            settings.CatalogRetryIntervalMultiplier, settings.CatalogMaxRetryDelay)
                       ->RunTask();
    }
    return download.CallbackOrForwardErrors([self, this](const sdk::WebResult& result) {
        // A successful result without a response is passed on as empty text, which ParseProducts
        // reports as EmptyResponse.
        if (result.IsSuccessful())
            return ParseProducts(result.Response ? result.Response->Text() : "", &result);
        Log::Error("Error loading S3 catalog at: {0}.  Result = {1}", url, result);
        reportFailure("error", {{"message", "s3_request_failed"}, {"result", result.ToString()}, {"url", url}});
        return FetchCatalogProductsResult(FetchCatalogProductsError::RequestFailed);
    });
}

// The action that RetryHelper is given to run, while retryTimeOuts calls sendRequest directly.
sdk::Task<sdk::WebResult> CatalogService::CreateRequestAndSend()
{
    Log::Trace("Getting catalog");
    return sendRequest();
}

// Builds a new request for every attempt instead of sending an old one again. The time-out is
// given in seconds with its fraction, so 1500 ms becomes 1.5.
sdk::Task<sdk::WebResult> CatalogService::sendRequest()
{
    const auto request = webClient->CreateRequest(sdk::WebMethod::Get, url, std::nullopt);
    request->SetTimeout(static_cast<float>(timeout.totalSeconds()));
    return request->Send();
}

// Sends at once and repeats after a time-out up to MaxRetries times. The retries argument runs
// from 0 to 3, so at most four requests are sent. The returned task completes once, with the
// outcome of the last attempt.
sdk::Task<sdk::WebResult> CatalogService::retryTimeOuts()
{
    // Only a time-out is worth an immediate second try; any other answer is final.
    struct Attempts {
        std::shared_ptr<CatalogService> service;
        sdk::TaskCompletionSource<sdk::WebResult> outcome;

        // The callback holds self, which keeps this state and, through it, the service alive while
        // a request is under way. Nothing stored in Attempts points back to it, so it is freed
        // after the last callback.
        void run(const std::shared_ptr<Attempts>& self, int retries)
        {
            service->sendRequest().Callback([self, retries](const sdk::Task<sdk::WebResult>& ended) {
                // Result() is read only from a task that ran to completion. One that ended in
                // another way is not retried; its state is passed on below.
                if (ended.Status() == sdk::TaskStatus::RanToCompletion) {
                    const sdk::WebResult& result = ended.Result();
                    const bool timedOut =
                        !result.PeekSuccessful() && result.ErrorInfo()->Error.ErrorType == sdk::WebError::Timeout;
                    if (timedOut && retries < MaxRetries) {
                        self->run(self, retries + 1);
                        // Returns without touching outcome, because the next attempt will settle
                        // it.
                        return;
                    }
                }
                self->outcome.MarshalResults(ended);
            });
        }
    };
    const auto attempts = std::make_shared<Attempts>(Attempts{shared_from_this(), {}});
    attempts->run(attempts, 0);
    return attempts->outcome.Task();
}

// Accepts a null result, for text that came from no request. The checks run in a fixed order, and
// no product is built before the digest has been verified. After that, a bad entry costs only
// itself.
FetchCatalogProductsResult CatalogService::ParseProducts(const std::string& strResponse, const sdk::WebResult* result)
{
    Log::Trace("Parsing products: {0}", strResponse);
    // Used only in failure reports; without a request, the text itself stands in.
    const std::string resultText = result ? result->ToString() : strResponse;
    if (strResponse.empty()) {
        Log::Error("Catalog response is empty. Check S3 content at: {0}.  Result = {1}", url, resultText);
        reportFailure("error", {{"message", "s3_response_null_or_empty"}, {"result", resultText}, {"url", url}});
        return FetchCatalogProductsResult(FetchCatalogProductsError::EmptyResponse);
    }

    const std::optional<sdk::JsonObject> catalog = sdk::Json::tryDeserializeObject(strResponse);
    if (!catalog) {
        Log::Error("Could not parse the catalog response.  strResponse = {0}", strResponse);
        reportFailure("error", {{"message", "s3_catalog_invalid"}, {"result", resultText}, {"url", url}});
        return FetchCatalogProductsResult(FetchCatalogProductsError::InvalidResponse);
    }

    const std::string digest = GetString(*catalog, "digest");
    const std::optional<int64_t> generated = GetNullableLong(*catalog, "generatedTimestamp");
    // The cache keeps whole Unix seconds, so the time is kept in UTC like every other date here.
    const platform::DateTime timestamp = generated ? sdk::TimeUtil::TimestampToDateTime(static_cast<double>(*generated))
                                                   : sdk::TimeUtil::CurrentDateTime();

    // The digest covers our own writing of the parsed entries, so the back end signs exactly that text.
    const sdk::JsonList entries = GetList<sdk::JsonValue>(*catalog, "catalog").value_or(sdk::JsonList());
    const std::string catalogText = sdk::Json::Serialize(entries);
    if (!VerifyCatalog(catalogText, digest)) {
        Log::Error("Invalid catalog digest. Check client shared key in settings.  Catalog string = {0}", catalogText);
        reportFailure("error", {{"message", "s3_catalog_invalid_digest"}, {"catalog_string", catalogText}});
        return FetchCatalogProductsResult(FetchCatalogProductsError::InvalidDigest);
    }

    platform::List<CatalogProduct> products;
    for (const sdk::JsonValue& element : entries) {
        const auto* entry = element.as<sdk::JsonObject>();
        if (!entry) {
            Log::Error("Could not cast object to Dictionary<string, object>. {0}", catalogText);
            reportFailure("error", {{"message", "s3_catalog_object_not_dictionary"}, {"catalog_string", catalogText}});
            continue;
        }
        CatalogProduct product = productFrom(*entry);
        // An entry needs both its own id and the store's product id; other gaps do not exclude it.
        if (!product.IsValid()) {
            Log::Error("CatalogProduct is not valid. Id={0}, CatalogString={1}", product.Id, catalogText);
            reportFailure("error",
                {{"message", "s3_catalog_product_invalid"}, {"product_id", product.Id},
                    {"catalog_string", catalogText}});
            continue;
        }
        products.push_back(std::move(product));
    }
    // Reached with nothing when the list was empty or each entry was skipped. With five entries of
    // which two are bad, the other three are returned as a success.
    if (products.empty())
        return FetchCatalogProductsResult(FetchCatalogProductsError::NoProducts);
    return FetchCatalogProductsResult(std::move(products), timestamp);
}

// SHA-256 gives 32 bytes, so the result is 64 hexadecimal digits. The key comes before the text in
// hmacBytes, the reverse of this method's own parameters.
std::string CatalogService::digestOf(std::string_view catalogText, std::string_view sharedKey)
{
    return platform::toHex(platform::hmacBytes(platform::HashKind::Sha256, sharedKey, catalogText));
}

bool CatalogService::VerifyCatalog(const std::string& catalogText, const std::string& digest) const
{
    // The received digest is put in lower case first, so a back end that writes capital hex digits
    // is accepted too. An empty digest cannot match, as the computed one has 64 digits.
    if (platform::secretsEqual(platform::toLower(digest), digestOf(catalogText, sharedKey)))
        return true;
    // What the digest should have been is left out: it would tell whoever forged the file how to sign it.
    Log::Warn("Invalid catalog digest. Data={0} Expected={1}", catalogText, digest);
    // Sends its own warning with a separate code; ParseProducts adds an error report for the same
    // mismatch, so one bad digest gives two remote entries.
    sendRemoteLog(logService, "warn",
        {{"code", "s3_catalog_verification_failed"}, {"message", "s3_catalog_verification_failed"},
            {"digest", digest}});
    return false;
}

// Puts the common code in front of the caller's fields, so callers pass only a message and its
// details.
void CatalogService::reportFailure(const std::string& level, sdk::StringMap entry) const
{
    sdk::StringMap report{{"code", "s3_catalog_failure"}};
    for (const auto& [key, value] : entry)
        report.set(key, value);
    sendRemoteLog(logService, level, report);
}

} // namespace iap
