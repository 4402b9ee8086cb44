#include "sdk/util/Assert.h"

#include "sdk/util/Teardown.h"

namespace sdk {

namespace {

std::function<void(const AssertionException&)> assertCallback;

const Teardown teardown(Teardown::Stage::Globals, Assert::DisableAssertCallback);

} // namespace

void Assert::EnableAssertCallback(std::function<void(const AssertionException&)> callback)
{
    assertCallback = std::move(callback);
}

void Assert::DisableAssertCallback()
{
    assertCallback = nullptr;
}

Coroutine Assert::emptyRoutine()
{
    co_return;
}

void Assert::fail(const std::string& text)
{
    const AssertionException failure(platform::formatText("Assertion Failed! {0}", text));
    if (!assertCallback)
        throw failure;
    assertCallback(failure);
}

} // namespace sdk
