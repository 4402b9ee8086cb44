#include "platform/templates/Expression.h"

#include "platform/templates/Parameters.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

// Limits the unary() calls that are open at once: 63 brackets around a number pass, 64 fail.
constexpr int maxDepth = 64;

// From the loosest binding to the tightest.
const List<List<std::string_view>> operators = {
    {"??"}, {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

// Whole results become integers again: 6 / 2 gives 3, while 7 / 2 gives 3.5. Below 1e15 a double
// holds whole numbers exactly and the cast fits; infinity and NaN fail the test and stay doubles.
DataNode fromNumber(double value)
{
    const bool isWhole = value == std::floor(value) && std::abs(value) < 1e15;
    return isWhole ? DataNode(static_cast<int64_t>(value)) : DataNode(value);
}

} // namespace

Expression::Expression(std::string_view text, const Parameters& parameters)
    : m_text(text)
    , m_rest(text)
    , m_parameters(parameters)
{
}

DataNode Expression::evaluate(std::string_view text, const Parameters& parameters)
{
    Expression expression(text, parameters);
    DataNode value = expression.conditional();
    // The grammar stops at the first thing it can't use, so without this check "1 2" would pass as
    // 1.
    if (expression.m_rest.find_first_not_of(' ') != std::string_view::npos)
        expression.fail("unexpected \"" + std::string(expression.m_rest) + "\"");
    return value;
}

std::string Expression::toText(const DataNode& value)
{
    return value.isString() ? value.asString() : value.toText();
}

bool Expression::isTrue(const DataNode& value)
{
    if (value.isString())
        return !value.asString().empty();
    return value.isNumber() ? value.asDouble() != 0 : value.asBool(!value.isNull());
}

DataNode Expression::conditional()
{
    DataNode test = binary(0);
    if (!take("?"))
        return test;
    DataNode ifTrue = conditional();
    expect(":");
    // Recursing here groups a ? b : c ? d : e to the right.
    DataNode ifFalse = conditional();
    return isTrue(test) ? ifTrue : ifFalse;
}

// Folds operands of the next tighter level from the left, so 8 - 3 - 2 is 5 - 2. In 1 + 2 * 3 the
// level of + gets its right side from the level of *, which returns 6, and the sum is 7.
DataNode Expression::binary(int level)
{
    if (level == operators.count())
        return unary();
    DataNode value = binary(level + 1);
    while (true) {
        // The first match wins, so "<=" has to be listed before "<", or "=" would be left behind.
        const auto found = std::ranges::find_if(operators[level], [&](std::string_view token) { return take(token); });
        if (found == operators[level].end())
            return value;
        value = apply(*found, value, binary(level + 1));
    }
}

DataNode Expression::unary()
{
    if (++m_depth > maxDepth)
        fail("nested too deeply");
    DataNode value;
    if (take("!")) {
        value = !isTrue(unary());
    } else if (take("-")) {
        value = apply("-", 0, unary());
    } else if (take("(")) {
        value = conditional();
        expect(")");
    } else if (take("'")) {
        // There is no escape: the text runs to the next quote. Without one, find() gives npos, the
        // whole rest is consumed and expect() fails.
        const std::string_view text = m_rest.substr(0, m_rest.find('\''));
        m_rest.remove_prefix(text.size());
        expect("'");
        value = text;
    } else {
        // The failed take() calls above have already skipped the spaces, which number() and name()
        // don't do.
        value = !m_rest.empty() && std::isdigit(static_cast<unsigned char>(m_rest[0])) ? number() : parameter();
    }
    --m_depth;
    return value;
}

DataNode Expression::number()
{
    double value = 0;
    const char* end = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value).ptr;
    m_rest.remove_prefix(end - m_rest.data());
    return fromNumber(value);
}

DataNode Expression::parameter()
{
    const std::string_view first = name();
    // true, false and null are literals here, so parameters with these names can't be reached.
    if (first == "true" || first == "false")
        return first == "true";
    if (first == "null")
        return {};
    const Shared<const DataNode> root = m_parameters.find(first);
    if (!root)
        fail("unknown parameter \"" + std::string(first) + "\"");

    // The pointer walks inside the tree that root keeps alive, and the result is copied out before
    // root goes.
    const DataNode* value = root.get();
    while (true) {
        if (take(".")) {
            const std::string_view member = name();
            // A real member called count wins over the number of items.
            if (member == "count" && !value->has(member))
                return value->size();
            value = &value->get(member);
        } else if (take("[")) {
            const DataNode index = conditional();
            expect("]");
            value = index.isString() ? &value->get(index.asString()) : &(*value)[index.asInt()];
        } else {
            return *value;
        }
    }
}

DataNode Expression::apply(std::string_view operation, const DataNode& a, const DataNode& b) const
{
    if (operation == "??")
        return a.isNull() ? b : a;
    // Yields an operand, not a bool: '' || 'x' is 'x' and 0 && 5 is 0.
    if (operation == "||" || operation == "&&")
        return isTrue(a) == (operation == "||") ? a : b;
    if (operation == "==" || operation == "!=")
        return (a.isNumber() && b.isNumber() ? a.asDouble() == b.asDouble() : a == b) == (operation == "==");
    if (operation == "+" && (a.isString() || b.isString()))
        return toText(a) + toText(b);
    if (!a.isNumber() || !b.isNumber())
        fail("\"" + std::string(operation) + "\" needs numbers");

    const double x = a.asDouble();
    const double y = b.asDouble();
    // == and != have returned above, so a trailing = means <= or >=.
    const bool orEqual = operation.ends_with('=') && x == y;
    switch (operation[0]) {
    case '<':
        return x < y || orEqual;
    case '>':
        return x > y || orEqual;
    case '+':
        return fromNumber(x + y);
    case '-':
        return fromNumber(x - y);
    case '*':
        return fromNumber(x * y);
    default:
        // Left are / and %. fmod takes fractions and keeps the sign of x: 5.5 % 2 is 1.5 and -7 %
        // 3 is -1.
        if (y == 0)
            fail("division by zero");
        return fromNumber(operation == "/" ? x / y : std::fmod(x, y));
    }
}

std::string_view Expression::name()
{
    const auto end = std::ranges::find_if(m_rest, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    const std::string_view found(m_rest.begin(), end);
    if (found.empty())
        fail("a name is missing");
    m_rest.remove_prefix(found.size());
    return found;
}

bool Expression::take(std::string_view token)
{
    // Spaces are dropped even if the token then doesn't match. With nothing but spaces left, the
    // search gives npos, which min() cuts to the length.
    m_rest.remove_prefix(std::min(m_rest.find_first_not_of(' '), m_rest.size()));
    if (!m_rest.starts_with(token))
        return false;
    m_rest.remove_prefix(token.size());
    return true;
}

void Expression::expect(std::string_view token)
{
    if (!take(token))
        fail("\"" + std::string(token) + "\" is missing");
}

void Expression::fail(const std::string& problem) const
{
    throw Fault(problem + " in \"" + std::string(m_text) + "\"");
}

} // namespace platform
