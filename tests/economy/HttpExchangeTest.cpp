/*
 * Exercises the HTTP request classes, mostly against scripted servers on the loopback address. A
 * test gives ScriptedHttpServer a function from the raw request text to the raw answer text, sends
 * a request with exchange(), which runs the pump until the callback comes, and then checks both
 * ends: the response or exception left on the request, and the texts the server recorded. The
 * tests of redirect rules, charsets, header names and URL encoding call their classes directly,
 * with no server.
 */
#include "economy/http/QorvexEconomyRequest.h"
#include "economy/http/QorvexEconomySimpleWeb.h"
#include "economy/http/QorvexEconomyURL.h"
#include "economy/http/TcpClientRequest.h"
#include "platform/base/Strings.h"
#include "tests/economy/ScriptedHttpServer.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

namespace economy {
namespace {

using testing::HasSubstr;
using testing::Not;

// Builds the raw text of one answer. The given headers must be empty or end in "\r\n", because
// Content-Length is appended right behind them; a body of "gone" adds "Content-Length: 4".
std::string answer(int status, const std::string& headers, const std::string& body)
{
    return "HTTP/1.1 " + std::to_string(status) + " Reason\r\n" + headers
        + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

class HttpExchangeTest : public casino::SceneTest {
public:
    /// Sends the request through the pump and waits until it is handed back.
    std::shared_ptr<QorvexEconomyRequest> exchange(std::shared_ptr<QorvexEconomyRequest> request)
    {
        bool handed = false;
        // The outcome is written on the request itself, so the callback's argument is ignored and
        // callers read response or exception from the object they sent.
        QorvexEconomySimpleWeb::Instance()->Send(
            request, [&handed](std::shared_ptr<QorvexEconomyRequest>) { handed = true; });
        // An EXPECT, since the fatal ASSERT forms of gtest cannot be used in a function that
        // returns a value. After a timeout the caller therefore still gets the request, without
        // its outcome.
        EXPECT_TRUE(runUntil([&handed] { return handed; }));
        return request;
    }

    // An absent body and an empty one differ: the default hands over no body at all, while
    // std::string() hands over a body of no bytes.
    std::shared_ptr<QorvexEconomyRequest> exchange(
        const std::string& method, const std::string& url, std::optional<std::string> body = {})
    {
        return exchange(QorvexEconomyRequest::Create(method, url, std::move(body)));
    }
};

TEST_F(HttpExchangeTest, AnAnswerComesBackWithItsStatusHeadersAsSentAndBody)
{
    ScriptedHttpServer server([](const std::string&) {
        // The same header comes in two spellings with different values, to show that both are
        // found under any spelling and stay in the order they were sent.
        return answer(404, "X-One: a\r\nx-one: b\r\nEtag: \"7\"\r\nContent-Type: text/plain\r\n", "gone");
    });
    const auto request = exchange("GET", server.url("/thing?x=1"));
    ASSERT_TRUE(request->response);
    // A 404 is still an answer: the exchange ends as Done with a response and no exception.
    EXPECT_FALSE(request->exception);
    EXPECT_EQ(request->state, QorvexEconomyRequestState::Done);
    EXPECT_EQ(request->response->status, 404);
    EXPECT_EQ(request->response->message, "Reason");
    EXPECT_EQ(request->response->GetHeaders("X-ONE"), (platform::List<std::string>{"a", "b"}));
    EXPECT_TRUE(request->response->cacheable);
    EXPECT_EQ(request->response->Text(), "gone");
    // The body stays taken once read.
    EXPECT_EQ(request->response->Bytes(), "gone");

    // The request line and the host with its port, since the port is not a default one.
    const std::string sent = server.requests().at(0);
    EXPECT_THAT(sent, testing::StartsWith("GET /thing?x=1 HTTP/1.1\r\n"));
    EXPECT_THAT(sent, HasSubstr("Host: 127.0.0.1:" + std::to_string(server.port) + "\r\n"));
}

TEST_F(HttpExchangeTest, ABodyOfNoBytesGoesWithoutALengthAndAGetMayCarryOne)
{
    ScriptedHttpServer server([](const std::string&) { return answer(200, "", ""); });
    exchange("POST", server.url(), std::string());
    exchange("GET", server.url(), std::string("{}"));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The text is lowered first so that no spelling of the header name can slip past the check.
    EXPECT_THAT(platform::toLower(requests[0]), Not(HasSubstr("content-length")));
    EXPECT_THAT(requests[1], testing::StartsWith("GET / HTTP/1.1"));
    // The length counts the two bytes of "{}".
    EXPECT_THAT(requests[1], HasSubstr("Content-Length: 2\r\n"));
    EXPECT_THAT(requests[1], testing::EndsWith("\r\n\r\n{}"));
}

TEST_F(HttpExchangeTest, ARedirectIsFollowedWithItsMethodAndBodyAndSevenAreNoAnswer)
{
    // The target listens on a port of its own, which makes it another origin. It is declared
    // before the server whose script refers to it, so it also outlives that server.
    ScriptedHttpServer target([](const std::string&) { return answer(200, "", "here"); });
    // The chain runs from /first by a relative 307 to /second, and from there by an absolute 302
    // to /end on the target. Any other path, such as /loop, is sent to /again without end.
    ScriptedHttpServer server([&target](const std::string& request) {
        if (request.starts_with("POST /first"))
            return answer(307, "Location: /second\r\n", "");
        if (request.starts_with("POST /second"))
            return answer(302, "Location: " + target.url("/end") + "\r\n", "");
        return answer(301, "Location: /again\r\n", "");
    });

    auto request = QorvexEconomyRequest::Create("POST", server.url("/first"), std::string("payload"));
    request->headers.Set("Authorization", "token secret-token");
    request->headers.Set("Cookie", "a=1");
    exchange(request);
    ASSERT_TRUE(request->response);
    EXPECT_EQ(request->response->Text(), "here");
    // The hop from /first to /second stays on one origin, so the login and the payload are both
    // expected in the second request.
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_THAT(server.requests()[1], HasSubstr("Authorization: token secret-token"));
    EXPECT_THAT(server.requests()[1], testing::EndsWith("payload"));
    // The other server is another origin: it gets the method and the body, but not the login or the cookies.
    const std::string moved = target.requests().at(0);
    EXPECT_THAT(moved, testing::StartsWith("POST /end HTTP/1.1"));
    EXPECT_THAT(moved, testing::EndsWith("payload"));
    EXPECT_THAT(moved, Not(HasSubstr("secret-token")));
    EXPECT_THAT(moved, Not(HasSubstr("a=1")));

    // Seven redirects in a row leave no answer, rather than the last redirect as if it were one.
    allowError("Too many redirects");
    request = exchange("GET", server.url("/loop"));
    // Two requests remain from the chain above. The loop adds one for /loop and six for /again;
    // the seventh redirect is not followed.
    EXPECT_EQ(server.requests().size(), 2u + 7u);
    EXPECT_FALSE(request->response);
    ASSERT_TRUE(request->exception);
    EXPECT_EQ(request->exception->message, "Too many redirects");
}

TEST_F(HttpExchangeTest, WithAnObserverARedirectEndsTheExchangeOnceItIsTold)
{
    ScriptedHttpServer server([](const std::string&) { return answer(302, "Location: /elsewhere\r\n", ""); });
    auto request = QorvexEconomyRequest::Create("GET", server.url("/start"));
    std::string told;
    // The observer hears the absolute address: "/elsewhere" has been resolved against the address
    // of the request.
    request->OnRedirect = [&told](const std::string& address) { told = address; };
    exchange(request);
    EXPECT_EQ(told, server.url("/elsewhere"));
    ASSERT_TRUE(request->response);
    // The 302 itself stays as the response, and the single recorded request shows that the new
    // address was not asked for.
    EXPECT_EQ(request->response->status, 302);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(HttpExchangeTest, ARedirectFromHttpsToPlainHttpIsRefused)
{
    TcpClientRequest request("GET", "https://pay.example/checkout");
    request.headers.Set("Authorization", "token t");
    // Redirect() is called with nothing sent. It returns the refusal, or an empty value when the
    // move is allowed, and it changes the headers of the request in place.
    const auto refused = request.Redirect("http://pay.example/checkout");
    ASSERT_TRUE(refused);
    EXPECT_THAT(refused->message, HasSubstr("https to http"));

    EXPECT_FALSE(request.Redirect("https://pay.example/next"));
    EXPECT_EQ(request.headers.Get("Authorization"), "token t") << "the same origin keeps the login";
    // Another host strips the login from this same object, so this step has to come after the
    // check that the same origin keeps it.
    EXPECT_FALSE(request.Redirect("https://other.example/next"));
    EXPECT_EQ(request.headers.Get("Authorization"), "");
}

TEST_F(HttpExchangeTest, ABrokenAnswerIsTriedSevenTimesAndARefusedConnectionOnce)
{
    allowError("");
    // The bytes go out exactly as written, without answer(), so that the stated length of 10 can
    // disagree with the 3 bytes of "abc".
    struct Case {
        const char* name;
        std::string bytes;
    };
    // A connection that closes at once, and a body cut short of its stated length: both count as broken.
    for (const Case& broken :
        {Case{"closed at once", ""}, Case{"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc"}}) {
        // Each case gets a new server, so its count of requests starts from zero.
        ScriptedHttpServer server([&broken](const std::string&) { return broken.bytes; });
        const auto request = exchange("GET", server.url());
        // Seven is the number of attempts in all, the first one included.
        EXPECT_EQ(server.requests().size(), 7u) << broken.name;
        EXPECT_FALSE(request->response) << broken.name;
        ASSERT_TRUE(request->exception) << broken.name;
        EXPECT_EQ(request->exception->kind, QorvexEconomyFailure::Kind::Io) << broken.name;
        EXPECT_THAT(request->exception->message, testing::StartsWith("Server closed the connection:")) << broken.name;
    }

    const auto refused = exchange("GET", "http://127.0.0.1:" + std::to_string(ScriptedHttpServer::closedPort()) + "/");
    EXPECT_FALSE(refused->response);
    ASSERT_TRUE(refused->exception);
    // A refused connection is told apart from a broken answer by its kind: Connect here, Io above.
    EXPECT_EQ(refused->exception->kind, QorvexEconomyFailure::Kind::Connect);
}

TEST_F(HttpExchangeTest, CookiesSetByOneAnswerGoWithLaterRequestsToTheSameSite)
{
    ScriptedHttpServer server([](const std::string& request) {
        return request.starts_with("GET /set") ? answer(200, "Set-Cookie: flavour=mint; Path=/\r\n", "")
                                               : answer(200, "", "");
    });
    exchange("GET", server.url("/set"));
    exchange("GET", server.url("/later"));
    // The test sets no cookie header itself, so the value in the second request can only come from
    // the earlier answer.
    EXPECT_THAT(server.requests().at(1), HasSubstr("flavour=mint"));
}

TEST_F(HttpExchangeTest, TheBodyIsReadInTheCharsetItNamesAndInUtf8WhenThatIsUnknown)
{
    struct Case {
        const char* contentType;
        std::string body;
        std::string text;
    };
    // In iso-8859-1 the single byte E9 is é, which becomes C3 A9 in UTF-8. The other two bodies
    // are UTF-8 already and must come through unchanged, whether no charset is named or an unknown
    // one.
    for (const Case& reply : {Case{"application/json; charset=iso-8859-1", "caf\xe9", "caf\xc3\xa9"},
             Case{"application/json", "caf\xc3\xa9", "caf\xc3\xa9"},
             Case{"text/plain; charset=x-unheard-of", "caf\xc3\xa9", "caf\xc3\xa9"}}) {
        QorvexEconomyResponse response;
        response.SetHeader("Content-Type", reply.contentType);
        response.SetBytes(reply.body);
        EXPECT_EQ(response.Text(), reply.text) << reply.contentType;
    }
}

TEST_F(HttpExchangeTest, ARequestGoesOutOnce)
{
    ScriptedHttpServer server([](const std::string&) { return answer(200, "", ""); });
    const auto request = exchange("GET", server.url());
    // EXPECT_THROW checks just the type, so the inner block checks the message and then throws the
    // exception on.
    EXPECT_THROW(
        {
            try {
                request->Send();
            } catch (const std::logic_error& failure) {
                EXPECT_STREQ(failure.what(), "Request has already completed.");
                throw;
            }
        },
        std::logic_error);
}

TEST(QorvexEconomyHeadersTest, NamesAreFoundIgnoringCaseAndKeptAsFirstGiven)
{
    QorvexEconomyHeaders headers;
    headers.Add("Content-Length", "5");
    // Setting through another spelling replaces the value and keeps the name as first added, which
    // is why "Content-Length: 7" is written below.
    headers.Set("content-length", "7");
    EXPECT_EQ(headers.Get("CONTENT-LENGTH"), "7");
    headers.Pop("content-length");
    EXPECT_TRUE(headers.Contains("Content-Length")) << "Pop goes by the exact name";
    // Asking for an absent name gives empty text but leaves an entry for it, as Keys() shows next.
    EXPECT_EQ(headers.Get("Absent"), "");
    EXPECT_EQ(headers.Keys(), (platform::List<std::string>{"Content-Length", "Absent"}));
    headers.Add("X", "1");
    headers.Add("x", "2");
    std::string written;
    headers.Write(written);
    // "Absent" has no value and gets no line, while X has two values and gets one line for each
    // under its first spelling.
    EXPECT_EQ(written, "Content-Length: 7\r\nX: 1\r\nX: 2\r\n");
}

TEST(QorvexEconomyURLTest, EncodesEachUtf16UnitAndReadsQueries)
{
    EXPECT_EQ(QorvexEconomyURL::Encode("a b&c"), "a%20b%26c");
    EXPECT_EQ(QorvexEconomyURL::Encode("~x.y-z_"), "~x.y-z_");
    // é is the unit 00E9 and gives %E9; the euro sign is the single unit 20AC and gives %20AC.
    // UTF-8 percent encoding would give %C3%A9 and %E2%82%AC instead.
    EXPECT_EQ(QorvexEconomyURL::Encode("\xc3\xa9\xe2\x82\xac"), "%E9%20AC");
    // The value of b ends at its second "=", c has no "=" and is left out, and %41 is decoded to
    // "A".
    const auto pairs = QorvexEconomyURL::KeyValue("a=1&b=2=3&c&d=%41");
    EXPECT_EQ(pairs.valueOr("a"), "1");
    EXPECT_EQ(pairs.valueOr("b"), "2");
    EXPECT_FALSE(pairs.find("c"));
    EXPECT_EQ(pairs.valueOr("d"), "A");
}

} // namespace
} // namespace economy
