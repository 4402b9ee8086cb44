#include "sdk/tasks/Cancellation.h"

#include "sdk/util/Exception.h"

#include <atomic>
#include <mutex>

namespace sdk {

struct CancellationState {
    std::mutex mutex;
    std::vector<Action> callbacks;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> isDisposed = false;
};

bool CancellationToken::IsCancellationRequested() const
{
    return source && source->cancelled;
}

void CancellationToken::Register(Action callback) const
{
    if (!source)
        return;

    const std::lock_guard lock(source->mutex);
    if (!source->cancelled)
        source->callbacks.push_back(std::move(callback));
}

CancellationTokenSource::CancellationTokenSource()
{
    token.source = std::make_shared<CancellationState>();
}

CancellationToken CancellationTokenSource::Token() const
{
    throwIfDisposed();
    return token;
}

void CancellationTokenSource::Cancel() const
{
    throwIfDisposed();

    std::vector<Action> callbacks;
    {
        const std::lock_guard lock(token.source->mutex);
        token.source->cancelled = true;
        callbacks.swap(token.source->callbacks);
    }
    for (const Action& callback : callbacks)
        callback();
}

void CancellationTokenSource::Dispose() const
{
    token.source->isDisposed = true;
}

void CancellationTokenSource::throwIfDisposed() const
{
    if (token.source->isDisposed)
        throw ObjectDisposedException("Token", "The token source has been disposed.");
}

} // namespace sdk
