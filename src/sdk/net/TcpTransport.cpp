#include "sdk/net/TcpTransport.h"

#include "sdk/net/Masking.h"
#include "sdk/util/Exception.h"

#include <thread>

namespace sdk {

using platform::formatText;

namespace {

/// Runs a blocking operation on a thread of its own. What it throws becomes a failed result with that message.
template <typename Operation, typename R = std::invoke_result_t<const Operation&>>
Task<R> inBackground(std::string failure, Operation operation)
{
    const auto attempt = [failure = std::move(failure), operation = std::move(operation)]() -> R {
        try {
            return operation();
        } catch (const std::exception&) {
            const ErrorInfoPtr error =
                std::make_shared<ErrorInfo<>>(nullptr, failure, nullptr, ExceptionPtr::current());
            if constexpr (std::is_same_v<R, Result<>>)
                return R::Error(error);
            else
                return R(error);
        }
    };
    const TaskCompletionSource<R> source;
    std::thread([source, attempt] { source.SetResult(attempt()); }).detach();
    return source.Task();
}

} // namespace

Task<Result<>> TcpTransport::Connect(const std::string& host, int port)
{
    return inBackground(formatText("Error connecting to {0}:{1}", host, port), [client = _client, host, port] {
        client->connect(host, port);
        return Result<>::Success();
    });
}

Task<TransportReadResult> TcpTransport::Read(const Buffer& readBuffer, int offset, int size)
{
    requireConnection();
    if (!readBuffer || offset < 0 || size < 0 || int64_t{offset} + size > std::ssize(*readBuffer))
        throw ArgumentOutOfRangeException("The range lies outside the buffer.", "size");

    return inBackground(formatText("Error reading {0} bytes from the input stream.", size),
        [client = _client, readBuffer, offset, size] {
            return TransportReadResult(static_cast<int>(client->read(std::span(*readBuffer).subspan(offset, size))));
        });
}

Task<Result<>> TcpTransport::Write(const std::string& message)
{
    requireConnection();
    return inBackground(
        "Error writing " + maskCredentials(message) + " to the input stream.", [client = _client, message] {
            client->write(message);
            return Result<>::Success();
        });
}

void TcpTransport::requireConnection() const
{
    if (!Connected())
        throw InvalidOperationException("The transport is not connected.");
}

} // namespace sdk
