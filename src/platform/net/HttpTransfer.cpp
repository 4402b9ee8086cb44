/*
 * Runs HTTP transfers side by side on one curl multi handle. The constructor sets up an easy
 * handle and adds it; from then on data moves only while performAll() is called. During that call
 * curl hands headers and body to the two receive functions, which find their object through the
 * pointer given to curl, and finished transfers go through finish(). That sets isDone along with
 * either the status or the error. The handle stays registered until the destructor, so a transfer
 * may be dropped at any time between calls of performAll().
 */
#include "platform/net/HttpTransfer.h"

#include "platform/base/Strings.h"

namespace platform {

namespace {

constexpr long connectTimeoutSeconds = 20;
// Limits silence, not the whole duration: a slow download that keeps moving may go on.
constexpr long stallTimeoutSeconds = 60;
constexpr long maxRedirects = 5;
// 128 MiB, held in memory as one string; receiveBody() breaks off a transfer that would exceed it.
constexpr size_t maxBodyBytes = 128 << 20;
constexpr const char* allowedProtocols = "http,https";

/// Never freed, since a transfer that a static still holds may be destroyed after every other static.
CURLM* multi()
{
    static CURLM* const handle = [] {
        // Must come before any other use of curl; the static's initialiser makes it run once.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return handle;
}

/// The one cookie store of the transfers that share theirs. Never freed, like the multi handle.
CURLSH* cookieStore()
{
    static CURLSH* const share = [] {
        // Called only for its effect, so that curl is initialised before the share is made.
        multi();
        CURLSH* handle = curl_share_init();
        // Only cookies are shared. No lock functions are set, so the transfers that use the store
        // must all run on one thread.
        curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        return handle;
    }();
    return share;
}

std::string hostOf(const std::string& url)
{
    CURLU* parts = curl_url();
    char* name = nullptr;
    // Guessing the scheme lets "example.com/a" parse as well. An address that does not parse
    // leaves the name null and gives an empty host.
    if (curl_url_set(parts, CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) == CURLUE_OK)
        curl_url_get(parts, CURLUPART_HOST, &name, 0);
    std::string host = name ? name : "";
    curl_free(name);
    curl_url_cleanup(parts);
    return host;
}

bool isLoopback(const std::string& host)
{
    // curl's URL parser keeps the brackets around an IPv6 host, hence "[::1]".
    return host == "127.0.0.1" || host == "localhost" || host.ends_with(".localhost") || host == "[::1]";
}

} // namespace

HttpTransfer::HttpTransfer(const std::string& method, const std::string& url, const std::string& body,
    const Headers& headers, const TransferOptions& options)
    : host(hostOf(url))
    , keepsReceivedHeaders(options.receivedHeaders)
{
    // Fetched before the easy handle is made, since the first call initialises curl.
    CURLM* const transfers = multi();
    easy = curl_easy_init();
    // performAll() gets back from the handle to this object by this pointer, and the callbacks
    // hold it too, so the object must stay at its address.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receiveBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, receiveHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    // An empty proxy name turns proxies off, including one set in the environment, which could not
    // reach this machine's own loopback address.
    if (isLoopback(host))
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    setLimits(options);
    setRequest(method, body, headers);
    if (options.sharedCookies) {
        curl_easy_setopt(easy, CURLOPT_SHARE, cookieStore());
        // An empty file name turns the cookie engine on without reading any file.
        curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");
    }
    // A name with a colon and no value tells curl to leave out the header that it would add
    // itself.
    if (options.noEmptyContentLength && body.empty())
        headerList = curl_slist_append(headerList, "Content-Length:");
    // Setting a body in setRequest() turns the request into a POST, so the method's name has to be
    // put back.
    if (method == "GET" && !body.empty())
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "GET");
    // curl keeps the pointer and does not copy the list, so the list must outlive the easy
    // handle's use of it.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);

    // A transfer that could not be added would never be reported by performAll(), so it ends here,
    // and the caller finds isDone set at once.
    if (curl_multi_add_handle(transfers, easy) != CURLM_OK)
        finish(CURLE_FAILED_INIT);
}

HttpTransfer::~HttpTransfer()
{
    // The order matters: the handle leaves the multi handle before it is freed, and the header
    // list goes last because the handle refers to it.
    curl_multi_remove_handle(multi(), easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headerList);
}

void HttpTransfer::setLimits(const TransferOptions& options)
{
    // Addresses come from the server, and must not reach local files.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, allowedProtocols);
    // Redirects have a list of their own, so that an answer cannot lead to another protocol
    // either.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, options.keepRedirects ? 0L : 1L);
    // One redirect more ends the transfer with an error, not with the last redirect as its answer.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    // Together with the time below: less than one byte per second for that long counts as a stall
    // and ends in a timeout.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(
        easy, CURLOPT_LOW_SPEED_TIME, options.stallSeconds > 0 ? long{options.stallSeconds} : stallTimeoutSeconds);
    // curl silently repeats a request whose reused connection has died, which could play a spin twice.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
}

void HttpTransfer::setRequest(const std::string& method, const std::string& body, const Headers& headers)
{
    // A POST without a body comes here too, so that it states a length of 0.
    if (method == "POST" || !body.empty()) {
        // The size must be set before the copy is made: curl then copies that many bytes, zero
        // bytes included, and does not stop at the first one.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.data());
    }
    // HEAD needs its own option, because with a mere method name curl would wait for a body that
    // never comes.
    if (method == "HEAD")
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    else if (method != "GET" && method != "POST")
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());

    // Saves the round trip in which curl asks before it sends a large body.
    headerList = curl_slist_append(headerList, "Expect:");
    for (const auto& [name, value] : headers) {
        const std::string line = name + ": " + value;
        // A line break would end this header and begin another, so such a header is left out and
        // the rest still go.
        if (line.find_first_of("\r\n") == std::string::npos)
            headerList = curl_slist_append(headerList, line.c_str());
    }
}

// Drives every transfer in the process, not just one. It waits at most the given time for network
// activity, moves all the data that is ready, and then finishes the transfers that curl reports as
// done. With 0 it does not wait.
void HttpTransfer::performAll(int waitMilliseconds)
{
    int remaining = 0;
    if (waitMilliseconds > 0)
        curl_multi_poll(multi(), nullptr, 0, waitMilliseconds, nullptr);
    curl_multi_perform(multi(), &remaining);

    // Empties the whole queue, since several transfers may end in one round.
    while (const CURLMsg* message = curl_multi_info_read(multi(), &remaining)) {
        HttpTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE)
            transfer->finish(message->data.result);
    }
}

// Ends the transfer in one of two states: a failure with an error text and status 0, or an answer
// with its status. An answer such as 404 is no failure here, as curl reports it as a success.
void HttpTransfer::finish(CURLcode result)
{
    isDone = true;
    if (result != CURLE_OK) {
        connectFailed = result == CURLE_COULDNT_RESOLVE_HOST || result == CURLE_COULDNT_RESOLVE_PROXY
            || result == CURLE_COULDNT_CONNECT || result == CURLE_SSL_CONNECT_ERROR
            || result == CURLE_PEER_FAILED_VERIFICATION;
        error = describeFailure(result);
        // Whatever arrived before the break is dropped, so that part of a body cannot pass for a
        // whole one.
        receivedHeaders.clear();
        responseBody.clear();
        responseHeaders.clear();
        return;
    }
    // curl writes a long through this pointer, so the int member cannot be passed directly.
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    status = static_cast<int>(code);
}

// Several curl codes share one text; those without a text of their own get curl's.
std::string HttpTransfer::describeFailure(CURLcode result) const
{
    switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return "Could not resolve host: " + host;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return "Network is unreachable";
    case CURLE_OPERATION_TIMEDOUT:
        return "timeout exceeded";
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return "The network connection was lost.";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        return "An SSL error has occurred and a secure connection to the server cannot be made.";
    // Arises when receiveBody() takes fewer bytes than it was given.
    case CURLE_WRITE_ERROR:
        return "The reply is too large.";
    default:
        return curl_easy_strerror(result);
    }
}

float HttpTransfer::downloadProgress() const
{
    return share(CURLINFO_SIZE_DOWNLOAD_T, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
}

float HttpTransfer::uploadProgress() const
{
    return share(CURLINFO_SIZE_UPLOAD_T, CURLINFO_CONTENT_LENGTH_UPLOAD_T);
}

float HttpTransfer::share(CURLINFO doneInfo, CURLINFO totalInfo) const
{
    curl_off_t done = 0;
    curl_off_t total = 0;
    curl_easy_getinfo(easy, doneInfo, &done);
    curl_easy_getinfo(easy, totalInfo, &total);
    // With no stated length the share must still grow with the data, or callers would take it for a stall.
    constexpr curl_off_t guessedRemainder = 1 << 20;
    // After 1 MiB of unknown length the share is 1 / (1 + 1) = 0.5, after 3 MiB it is 0.75; it
    // never falls and never reaches 1. curl gives -1 for an unknown length.
    if (total <= 0)
        total = done + guessedRemainder;
    return static_cast<float>(done) / static_cast<float>(total);
}

// curl calls this for each piece of the body. The unnamed size is always 1, so the next one is the
// number of bytes.
size_t HttpTransfer::receiveBody(char* data, size_t, size_t size, void* transfer)
{
    std::string& body = static_cast<HttpTransfer*>(transfer)->responseBody;
    // Any count other than size makes curl abort the transfer. The check precedes the append, so
    // the body never grows past the limit.
    if (body.size() + size > maxBodyBytes)
        return 0;
    body.append(data, size);
    return size;
}

// Gets one complete header line per call, with its line break, which trim() removes. The blank
// line that ends the headers has no colon and changes nothing.
size_t HttpTransfer::receiveHeader(char* data, size_t, size_t size, void* transfer)
{
    auto* self = static_cast<HttpTransfer*>(transfer);
    Headers& headers = self->responseHeaders;
    const std::string line = trim({data, size});
    if (line.starts_with("HTTP/")) {
        // A status line begins a new answer, for example after a redirect, so the headers of the
        // one before are dropped and only the last answer's remain.
        headers = {{"STATUS", line}};
        self->receivedHeaders.clear();
    } else if (const size_t colon = line.find(':'); colon != std::string::npos && !line.starts_with("Status:")) {
        // Names are stored in upper case, so look them up that way. A line written "Status:" is
        // skipped above because it would replace the status line kept under "STATUS".
        headers.set(toUpper(line.substr(0, colon)), trim(line.substr(colon + 1)));
        if (self->keepsReceivedHeaders)
            self->receivedHeaders.push_back({trim(line.substr(0, colon)), trim(line.substr(colon + 1))});
    }
    return size;
}

} // namespace platform
