#include "sdk/tasks/AggregateException.h"

#include "platform/base/Format.h"

#include <deque>

namespace sdk {

namespace {

constexpr auto defaultMessage = "One or more errors occurred.";

std::string describe(std::string message, const std::vector<ExceptionPtr>& innerExceptions)
{
    for (const ExceptionPtr& inner : innerExceptions) {
        if (!inner)
            throw ArgumentException("An element of innerExceptions was null.");
        message += " (" + inner.Message() + ")";
    }
    return message;
}

std::vector<ExceptionPtr> onlyOne(const ExceptionPtr& innerException)
{
    if (!innerException)
        throw ArgumentNullException("innerException");
    return {innerException};
}

} // namespace

AggregateException::AggregateException()
    : Exception(defaultMessage)
{
}

AggregateException::AggregateException(const std::string& message)
    : Exception(message)
{
}

AggregateException::AggregateException(std::vector<ExceptionPtr> innerExceptions)
    : AggregateException(defaultMessage, std::move(innerExceptions))
{
}

AggregateException::AggregateException(const std::string& message, const ExceptionPtr& innerException)
    : AggregateException(message, onlyOne(innerException))
{
}

AggregateException::AggregateException(const std::string& message, std::vector<ExceptionPtr> innerExceptions)
    : Exception(describe(message, innerExceptions), innerExceptions.empty() ? nullptr : innerExceptions.front())
    , innerExceptions(std::move(innerExceptions))
{
}

AggregateException AggregateException::Flatten() const
{
    std::vector<ExceptionPtr> leaves;
    for (std::deque<const AggregateException*> pending{this}; !pending.empty(); pending.pop_front()) {
        for (const ExceptionPtr& inner : pending.front()->innerExceptions) {
            if (const auto* aggregate = inner.as<AggregateException>())
                pending.push_back(aggregate);
            else
                leaves.push_back(inner);
        }
    }
    return {Message(), std::move(leaves)};
}

void AggregateException::Handle(const std::function<bool(const ExceptionPtr&)>& predicate) const
{
    if (!predicate)
        throw ArgumentNullException("predicate");

    std::vector<ExceptionPtr> unhandled;
    for (const ExceptionPtr& inner : innerExceptions) {
        if (!predicate(inner))
            unhandled.push_back(inner);
    }
    if (!unhandled.empty())
        throw AggregateException(Message(), std::move(unhandled));
}

ExceptionPtr AggregateException::GetBaseException() const
{
    ExceptionPtr base = *this;
    for (auto* aggregate = this; aggregate && aggregate->innerExceptions.size() == 1;) {
        base = aggregate->InnerException();
        aggregate = base.as<AggregateException>();
    }
    return base;
}

std::string AggregateException::ToString() const
{
    std::string text = Exception::ToString();
    for (int index = 0; const ExceptionPtr& inner : innerExceptions) {
        text = platform::formatText(
            "{0}{1}---> (Inner Exception #{2}) {3}{4}{5}", text, "\n", index++, inner.ToString(), "<---", "\n");
    }
    return text;
}

} // namespace sdk
