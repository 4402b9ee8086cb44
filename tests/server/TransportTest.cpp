/*
 * Feeds the transport replies that are well formed, damaged, slow or marked as errors, and checks
 * what it reads, how often it tries and what it caches. An interceptor answers in place of the
 * server and notes each address, so the length of that list is the number of requests made. An
 * empty list means that the cache answered.
 */
#include "app/Glb.h"
#include "core/json/JSON.h"
#include "core/web/FileCache.h"
#include "platform/base/Compression.h"
#include "platform/base/Files.h"
#include "platform/engine/Time.h"
#include "platform/net/WebRequest.h"
#include "tests/support/SessionTest.h"

namespace casino {
namespace {

const std::string textUrl = "http://data.example/table.dat?version=1";
const std::string binaryUrl = "http://data.example/table.jsonb.gz";
const std::string table = R"({"name":"one"})";

std::string binaryTable()
{
    return JSON::parse(table)->toBinary(JSON::Format::UTF8, "");
}

/// Answers requests itself, to give replies that the stand-in never would.
class TransportTest : public SessionTest {
public:
    // Starts a new count of requests and gives the same body to every one until it is called
    // again.
    void replyWith(std::string body)
    {
        urls.clear();
        WebRequest::setInterceptor([this, body](WebRequest& request) {
            urls.push_back(request.url());
            request.answer(body);
        });
    }

    List<std::string> urls;
};

TEST_F(TransportTest, ReadsAllThreeEncodings)
{
    // Plain text may begin with white space, a leading 'c' marks compressed text, and an address
    // ending in .jsonb.gz brings the gzipped binary form.
    const List<std::pair<std::string, std::string>> replies = {{textUrl, " \n" + table},
        {textUrl, 'c' + Server::compressString(table)}, {binaryUrl, compressBytes(binaryTable(), Compression::Gzip)}};
    for (const auto& [url, body] : replies) {
        replyWith(body);
        EXPECT_EQ(request(url)->getString("name"), "one");
    }
}

TEST_F(TransportTest, ADamagedReplyFailsAfterThreeTries)
{
    std::string lyingBinary = binaryTable();
    // Overwrites four bytes near the end before compressing, so the gzip layer unpacks without
    // complaint and the binary reader has to notice the damage.
    lyingBinary.replace(lyingBinary.size() - 8, 4, "\xff\xff\xff\x7f");
    std::string deep;
    // Well-formed JSON, but 100,000 levels deep: the reader must refuse it rather than exhaust the
    // stack.
    for (int i = 0; i < 100'000; ++i)
        deep += R"({"a":)";
    deep += '1' + std::string(100'000, '}');
    const std::string gzip = compressBytes(binaryTable(), Compression::Gzip);

    const List<std::pair<std::string, std::string>> replies = {{textUrl, ""}, {textUrl, "[1]"}, {textUrl, "<html>"},
        {textUrl, R"({"name":"on)"}, {textUrl, "c!!!"}, {textUrl, "cAAAA"}, {textUrl, deep}, {binaryUrl, table},
        {binaryUrl, gzip.substr(0, gzip.size() / 2)}, {binaryUrl, compressBytes(lyingBinary, Compression::Gzip)}};
    allowError("");
    frameSeconds = 0.25;
    for (const auto& [url, body] : replies) {
        replyWith(body);
        EXPECT_FALSE(request(url, {}, "table")) << body.substr(0, 20);
        EXPECT_EQ(urls.count(), 3);
    }
    // Every request above gave a cache name, so a damaged reply that was stored would show up
    // here.
    EXPECT_TRUE(Files::fileNames(FileCache::path()).empty());
}

TEST_F(TransportTest, OnlyAnErrorBlockThatSaysRetryIsTriedAgainAndOnTheOtherHost)
{
    // The tries go to one host, the other, then the first again. The empty entry is passed over:
    // walking through all three would end on the mirror.
    Glb::staticAssetHosts = {"data.example", "", "mirror.example"};
    replyWith(R"({"error":{"message":"Busy"}})");
    EXPECT_FALSE(request(textUrl));
    ASSERT_EQ(urls.count(), 3);
    EXPECT_NE(urls[0], urls[1]);
    EXPECT_EQ(urls[0], urls[2]);

    // This error block has a "response" entry and the one above has none, which is what separates
    // a final refusal from one worth repeating.
    replyWith(R"({"error":{"message":"No","response":""}})");
    EXPECT_FALSE(request(textUrl));
    EXPECT_EQ(urls.count(), 1);
    EXPECT_EQ(Server::recentErrorMessage(), "No");
}

TEST_F(TransportTest, ASlowFailureIsNotTriedAgain)
{
    expectError("timeout exceeded");
    WebRequest::setInterceptor([this](WebRequest& request) {
        urls.push_back(request.url());
        // Lets 50 seconds pass inside the request. Quick failures get three tries, but this one
        // has used up the time for another.
        clock.advance(50);
        request.fail("timeout exceeded");
    });
    EXPECT_FALSE(request(textUrl));
    EXPECT_EQ(urls.count(), 1);
}

TEST_F(TransportTest, TheCacheAnswersOnlyForTheSameAddressFormatAndContents)
{
    const auto isCached = [this](const std::string& url) {
        replyWith(table);
        EXPECT_EQ(request(url, {}, "table")->getString("name"), "one");
        return urls.empty();
    };
    for (const char* format : {"0", "1", "2"}) {
        SCOPED_TRACE(format);
        Glb::JSON_CACHE_FORMAT = format;
        // From the second round on, this very address was the last one cached, under the previous
        // format, so the format alone causes the miss.
        EXPECT_FALSE(isCached(textUrl + "0"));
        EXPECT_FALSE(isCached(textUrl));
        EXPECT_TRUE(isCached(textUrl));
        for (const char* file : {"table.data", "table.version"}) {
            for (const char* damage : {"", R"({"name":"two"})"}) {
                Files::write(FileCache::path() + file, damage);
                // Each miss fetches the table and stores it again, so every kind of damage starts
                // from a sound cache entry.
                EXPECT_FALSE(isCached(textUrl)) << file << damage;
            }
        }
        EXPECT_FALSE(isCached(textUrl + "0"));
    }
}

TEST_F(TransportTest, ACacheNameCannotLeaveTheFolder)
{
    replyWith(table);
    for (const char* name : {"../escaped", "sub/escaped"})
        EXPECT_TRUE(request(textUrl, {}, name));
    // Searches the whole storage folder, since "../escaped" would land outside the cache folder.
    for (const std::string& file : Files::filesBelow(options.storageFolder))
        EXPECT_EQ(file.find("escaped"), std::string::npos);
}

} // namespace
} // namespace casino
