#pragma once

#include "sdk/tasks/Task.h"
#include "sdk/util/IDisposable.h"
#include "sdk/util/Result.h"

namespace sdk {

/// How much a read brought. Nothing, on success, is the end of the stream.
struct TransportReadResult : Result<> {
    explicit TransportReadResult(int bytesRead)
        : BytesRead(bytesRead)
    {
    }
    explicit TransportReadResult(ErrorInfoPtr errorInfo)
        : Result(std::move(errorInfo))
    {
    }

    int BytesRead = 0;
};

/// A stream to a server. Its tasks complete on worker threads, and never fault.
class TransportBase : public IDisposable {
public:
    /// Shared, because a read may outlast its caller.
    using Buffer = std::shared_ptr<std::string>;

    virtual bool Connected() const = 0;
    virtual Task<Result<>> Connect(const std::string& host, int port) = 0;

    /// These two throw when the transport is not connected.
    virtual Task<TransportReadResult> Read(const Buffer& readBuffer, int offset, int size) = 0;
    virtual Task<Result<>> Write(const std::string& message) = 0;
};

/// Makes transports.
class TransportFactoryBase {
public:
    virtual ~TransportFactoryBase() = default;
    virtual std::shared_ptr<TransportBase> CreateTransport() = 0;
};

} // namespace sdk
