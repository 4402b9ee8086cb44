/*
 * Fills a dictionary from a mixed argument list. The templates in the header wrap each argument
 * and hand the list to mergeFrom, which takes it in order, so a later value for a key replaces an
 * earlier one.
 */
#include "core/collections/Dict.h"

#include "platform/base/Format.h"

namespace casino {

Dict::Argument::Argument(D key)
    : value(key)
    , isKey(true)
{
}

Dict::Argument::Argument(Value value)
    : value(std::move(value))
{
}

// Without this overload a string literal would make T a const char*, and the stored value would be
// asked for as that type.
std::string Dict::getWithDefault(D key, const char* defaultValue) const
{
    return getWithDefault<std::string>(key, defaultValue);
}

Value Dict::getWithDefault(D key, std::nullptr_t) const
{
    return valueOr(key);
}

Shared<Dict> Dict::createFrom(std::initializer_list<Argument> arguments)
{
    const Shared<Dict> dict = makeShared<Dict>();
    return dict->mergeFrom(arguments) ? dict : nullptr;
}

// Entries set before a malformed argument stay in the dictionary; createFrom drops the whole
// dictionary instead.
bool Dict::mergeFrom(std::initializer_list<Argument> arguments)
{
    // A key takes the argument after it as its value, whatever that is, so one pass consumes two
    // arguments for a pair and one for a dictionary. A key in last place has no value and ends in
    // the error branch.
    for (const Argument* next = arguments.begin(); next != arguments.end();) {
        const Argument& argument = *next++;
        if (argument.isKey && next != arguments.end()) {
            set(argument.value.as<D>(), next++->value);
        } else if (argument.value.is<Shared<Dict>>()) {
            copyEntriesOf(*argument.value.as<Shared<Dict>>());
        } else if (!argument.value.isNone()) {
            logError("Dict.merge() encountered an error processing the given args.");
            return false;
        }
    }
    return true;
}

void Dict::copyEntriesOf(const Dict& other)
{
    for (const auto& [key, value] : other) {
        if (containsKey(key)) {
            logWarning(formatText(
                "Dict -- merge -- merging in another Dict and found a conflict, taking new value for {0}", key));
        }
        set(key, value);
    }
}

} // namespace casino
