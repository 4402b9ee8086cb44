#include "sdk/net/Masking.h"

#include "platform/base/Strings.h"
#include "sdk/util/Teardown.h"

#include <mutex>
#include <set>

namespace sdk {

namespace {

constexpr std::string_view mask = "***";
constexpr size_t npos = std::string::npos;
/// A purchase's receipt and token would let anyone who reads the log claim it.
constexpr const char* secretKeys[] = {"password", "userkey", "token", "access_token", "accessToken", "session",
    "secret", "appSecret", "receipt_data", "receipt_signature", "purchaseToken"};
constexpr const char* secretHeaders[] = {"authorization", "app-secret", "cookie", "set-cookie"};

/// A shorter text would be found all over what is harmless.
constexpr size_t shortestSecret = 7;

std::mutex secretsLock;
std::set<std::string> knownSecrets;

const Teardown teardown(Teardown::Stage::Globals, [] {
    const std::lock_guard lock(secretsLock);
    knownSecrets.clear();
});

/// Where the string that starts at `position` is closed by `quote`, or the end of the text.
size_t endOfString(const std::string& text, size_t position, const std::string& quote)
{
    while (position < text.size() && text.compare(position, quote.size(), quote) != 0)
        position += text[position] == '\\' ? 2 : 1;
    return std::min(position, text.size());
}

void maskJsonStrings(std::string& text, const std::string& key, const std::string& quote)
{
    const std::string name = quote + key + quote;
    for (size_t found = text.find(name); found != npos; found = text.find(name, found + 1)) {
        const size_t opening = text.find_first_not_of(": \t\r\n", found + name.size());
        if (opening == npos || text.compare(opening, quote.size(), quote) != 0)
            continue;
        const size_t start = opening + quote.size();
        text.replace(start, endOfString(text, start, quote) - start, mask);
    }
}

void maskFormFields(std::string& text, const std::string& key)
{
    const std::string name = key + "=";
    for (size_t found = text.find(name); found != npos; found = text.find(name, found + 1)) {
        const size_t start = found + name.size();
        if (found == 0 || text[found - 1] == '&' || text[found - 1] == '?')
            text.replace(start, std::min(text.find('&', start), text.size()) - start, mask);
    }
}

} // namespace

std::string maskCredentials(std::string_view text)
{
    // A form can carry JSON in a field, and JSON can carry more of it in a string.
    const bool hasEscapedJson = platform::containsText(text, "%22");
    std::string masked = hasEscapedJson ? platform::unescapeFormField(text) : std::string(text);
    for (const char* key : secretKeys) {
        maskJsonStrings(masked, key, "\"");
        maskJsonStrings(masked, key, "\\\"");
        maskFormFields(masked, key);
    }

    const std::lock_guard lock(secretsLock);
    for (const std::string& secret : knownSecrets)
        masked = platform::replaceAll(masked, secret, mask);
    return masked;
}

std::string maskHeader(std::string_view name, std::string_view value)
{
    for (const char* secretHeader : secretHeaders) {
        if (platform::equalsIgnoreCase(name, secretHeader))
            return std::string(mask);
    }
    return std::string(value);
}

void alwaysMask(const std::string& secret)
{
    const std::lock_guard lock(secretsLock);
    if (secret.size() >= shortestSecret)
        knownSecrets.insert(secret);
}

} // namespace sdk
