#pragma once

#include "sdk/util/Action.h"

#include <memory>

namespace sdk {

struct CancellationState;

/// Tells an operation that it is no longer wanted. The default token is never canceled.
class CancellationToken {
public:
    bool IsCancellationRequested() const;

    /// The callback runs on the canceling thread. One that comes after the cancellation never runs.
    void Register(Action callback) const;

private:
    friend class CancellationTokenSource;

    std::shared_ptr<CancellationState> source;
};

/// Cancels the operations that hold its token. Copies are the same source.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const;
    bool IsCancellationRequested() const { return token.IsCancellationRequested(); }
    void Register(Action callback) const { token.Register(std::move(callback)); }
    void Cancel() const;
    void Dispose() const;

private:
    void throwIfDisposed() const;

    CancellationToken token;
};

} // namespace sdk
