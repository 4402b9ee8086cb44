#pragma once

#include "sdk/util/Exception.h"

#include <functional>
#include <vector>

namespace sdk {

/// Several exceptions as one: the form in which a task keeps its fault.
class AggregateException : public Exception {
public:
    AggregateException();
    explicit AggregateException(const std::string& message);
    explicit AggregateException(std::vector<ExceptionPtr> innerExceptions);
    AggregateException(const std::string& message, const ExceptionPtr& innerException);
    AggregateException(const std::string& message, std::vector<ExceptionPtr> innerExceptions);

    const std::vector<ExceptionPtr>& InnerExceptions() const { return innerExceptions; }

    /// The leaves of the tree of aggregates, breadth first, as one aggregate.
    AggregateException Flatten() const;

    /// Throws an aggregate of the inner exceptions that the predicate does not accept, if there are any.
    void Handle(const std::function<bool(const ExceptionPtr&)>& predicate) const;

    /// What lies under the aggregates that wrap a single exception.
    ExceptionPtr GetBaseException() const;

    std::string ToString() const override;

private:
    std::vector<ExceptionPtr> innerExceptions;
};

} // namespace sdk
