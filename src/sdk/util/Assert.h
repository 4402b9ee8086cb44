#pragma once

#include "sdk/coroutines/Coroutine.h"
#include "sdk/util/Exception.h"
#include "sdk/util/MissingExtensions.h"

#include <functional>

namespace sdk {

/// A failed assertion.
class AssertionException : public Exception {
public:
    using Exception::Exception;
};

/// Checks that throw an AssertionException, or hand it to the callback when one is set. Each may be given a message
/// and its arguments in place of the default message.
class Assert {
public:
    template <typename... Message>
    static void True(bool statement, const Message&... message)
    {
        if (!statement)
            fail("Statement not true.", message...);
    }

    template <typename... Message>
    static void False(bool statement, const Message&... message)
    {
        if (statement)
            fail("Statement not false.", message...);
    }

    template <typename T, typename... Message>
    static void Null(const T& object, const Message&... message)
    {
        if (object)
            fail("Object is not null, when it's supposed to be null.", message...);
    }

    template <typename T, typename... Message>
    static void NotNull(const T& object, const Message&... message)
    {
        if (!object)
            fail("Object is null, when it's suppose to be not null.", message...);
    }

    template <typename A, typename B, typename... Message>
    static void Equal(const A& expected, const B& actual, const Message&... message)
    {
        if (expected != actual)
            fail(MissingExtensions::Format("{0} expected, but {1} actual.", expected, actual), message...);
    }

    template <typename A, typename B, typename... Message>
    static void NotEqual(const A& notExpected, const B& actual, const Message&... message)
    {
        if (notExpected == actual)
            fail(MissingExtensions::Format("{0} is equal to expected.", actual), message...);
    }

    template <typename... Message>
    static void Fail(const Message&... message)
    {
        fail("Should not reach this point.", message...);
    }

    /// Checks nothing: use Equal.
    template <typename... Arguments>
    static void Equals(const Arguments&...)
    {
    }

    /// Checks nothing: the routine ends at its first step.
    template <typename... Arguments>
    static Coroutine Becomes(const Arguments&...)
    {
        return emptyRoutine();
    }

    static void EnableAssertCallback(std::function<void(const AssertionException&)> callback);
    static void DisableAssertCallback();

private:
    static Coroutine emptyRoutine();
    static void fail(const std::string& text);

    template <typename... Arguments>
    static void fail(const std::string&, std::string_view message, const Arguments&... arguments)
    {
        fail(MissingExtensions::Format(message, arguments...));
    }
};

} // namespace sdk
