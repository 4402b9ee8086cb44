/*
 * Fetches a texture, a JSON document or a text into a holder that the caller shares with the
 * routine. Each routine turns away a missing holder, an empty address or a result that is already
 * there, then spends its tries through a Download, which sends the request and tells a usable body
 * from a failure. The caller waits for the routine and then looks at the holder, since failures
 * are only logged.
 */
#include "core/web/CommonWebRequest.h"

#include "core/json/JSON.h"
#include "platform/base/Format.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Texture.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoCoroutine.h"

namespace casino {

namespace {

/// The tries to fetch one address.
class Download {
public:
    Download(const char* routineName, std::string url, int retries)
        : routineName(routineName)
        , url(std::move(url))
        , triesLeft(retries)
    {
    }

    bool hasTriesLeft() const { return triesLeft > 0; }

    Shared<RuxoCoroutine> tryOnce()
    {
        // The try is spent before the outcome is known. With 2 retries at most two requests go
        // out; with 0 none does, and the failure is logged with response code -1.
        --triesLeft;
        // The member owns the request, because makeRequest holds only a weak handle and would
        // otherwise find it gone.
        request = WebRequest::get(url);
        return RoutineRunner::instance()->StartCoroutine(CommonWebRequest::makeRequest(request));
    }

    /// What the last try brought. An error page is a failed try.
    const std::string* body()
    {
        // Call this only after the routine from tryOnce has ended. The returned pointer leads into
        // the request's own text, so it must be used before the next try replaces the request.
        lastResponseCode = request->status();
        if (!request->failed())
            return &request->text();
        lastError = request->error();
        return nullptr;
    }

    void logFailure() const
    {
        // The response code is logged only when no try left an error text.
        if (lastError.empty())
            report(routineName, formatText("Server error with response code {0}. URL: '{1}'.", lastResponseCode, url));
        else
            report(routineName, formatText("{0} URL: {1}", lastError, url));
    }

    static void report(const char* routineName, const std::string& message)
    {
        logError(formatText("CommonWebRequest.{0}() : {1}", routineName, message));
    }

private:
    const char* routineName;
    std::string url;
    int triesLeft;
    Shared<WebRequest> request;
    std::string lastError;
    int64_t lastResponseCode = -1;
};

// Returns null when the fetch may go ahead. A filled holder is refused, so it must be emptied
// before it can be used for another fetch.
const char* objectionTo(const Shared<CommonWebRequest::TextureData>& data)
{
    if (!data)
        return "Missing TextureData.";
    if (data->textureURL.empty())
        return "Missing texture URL.";
    return data->texture ? "Texture is already assigned somehow, maybe a redundant call?" : nullptr;
}

const char* objectionTo(const Shared<CommonWebRequest::JSONData>& data)
{
    if (!data)
        return "Missing JSONData.";
    if (data->jsonURL.empty())
        return "Missing JSON URL.";
    return data->json ? "JSON is already assigned somehow, maybe a redundant call?" : nullptr;
}

const char* objectionTo(const Shared<CommonWebRequest::TextData>& data)
{
    if (!data)
        return "Missing TextData.";
    if (data->textURL.empty())
        return "Missing Text URL.";
    return data->text ? "Text is already assigned somehow, maybe a redundant call?" : nullptr;
}

} // namespace

CommonWebRequest::TextureData::TextureData(std::string url)
    : textureURL(std::move(url))
{
}

CommonWebRequest::JSONData::JSONData(std::string url)
    : jsonURL(std::move(url))
{
}

CommonWebRequest::TextData::TextData(std::string url)
    : textURL(std::move(url))
{
}

Routine CommonWebRequest::requestTexture(Shared<TextureData> textureData, int retries)
{
    constexpr const char* name = "requestTexture";
    if (const char* objection = objectionTo(textureData))
        co_return Download::report(name, objection);

    // A copy, so that the messages name the address that was fetched even if the holder changes
    // during a wait.
    const std::string url = textureData->textureURL;
    Download download(name, url, retries);
    while (!textureData->texture && download.hasTriesLeft()) {
        co_yield download.tryOnce();
        if (const std::string* bytes = download.body()) {
            // Bytes that are not an image leave the texture null, so the loop goes on to the next
            // try.
            textureData->texture = Texture::tryFromBytes(*bytes, url);
            if (!textureData->texture)
                Download::report(name, formatText("{0} : URL {1}", "The data is not an image", url));
        }
    }
    if (!textureData->texture)
        download.logFailure();
}

Routine CommonWebRequest::requestJSON(Shared<JSONData> jsonData, int retries)
{
    constexpr const char* name = "requestJSON";
    if (const char* objection = objectionTo(jsonData))
        co_return Download::report(name, objection);

    Download download(name, jsonData->jsonURL, retries);
    while (!jsonData->json && download.hasTriesLeft()) {
        co_yield download.tryOnce();
        // The holder is filled by any body that arrives, even one that does not parse, so bad JSON
        // ends the loop and is not fetched again.
        if (const std::string* text = download.body())
            jsonData->json = makeShared<JSON>(*text);
    }
    if (!jsonData->json) {
        download.logFailure();
    } else if (!jsonData->json->isValid()) {
        // Emptied again so that the caller can take a filled holder as valid JSON.
        jsonData->json.reset();
        Download::report(name, formatText("JSON block is cannot be parsed. URL: {0}", jsonData->jsonURL));
    }
}

Routine CommonWebRequest::requestText(Shared<TextData> textData, int retries)
{
    constexpr const char* name = "requestText";
    if (const char* objection = objectionTo(textData))
        co_return Download::report(name, objection);

    Download download(name, textData->textURL, retries);
    // The optional is tested for presence, not content: an empty body stores "" and counts as
    // success.
    while (!textData->text && download.hasTriesLeft()) {
        co_yield download.tryOnce();
        if (const std::string* text = download.body())
            textData->text = *text;
    }
    if (!textData->text)
        download.logFailure();
}

Routine CommonWebRequest::makeRequest(Ref<WebRequest> www)
{
    // The handle is weak, so that stopping the routine that owns the request abandons it.
    while (www && !www->isDone())
        co_yield nextFrame;
    // This frame passes even when the request is null or was already done.
    co_yield nextFrame;
}

} // namespace casino
