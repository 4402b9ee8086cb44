#pragma once

#include "platform/base/DataNode.h"

namespace platform {

class Parameters;

/// The arithmetic of templates: numbers, 'texts', parameters with .members and [items], + - * / %, comparisons,
/// ! && ||, `a ?? b` for a value that may be null, and `test ? a : b`.
class Expression {
public:
    /// A mistake is a Fault.
    static DataNode evaluate(std::string_view text, const Parameters& parameters);

    static std::string toText(const DataNode& value);

    /// Null, false, zero and the empty text are false.
    static bool isTrue(const DataNode& value);

private:
    Expression(std::string_view text, const Parameters& parameters);

    DataNode conditional();
    DataNode binary(int level);
    DataNode unary();
    DataNode number();
    DataNode parameter();
    DataNode apply(std::string_view operation, const DataNode& a, const DataNode& b) const;

    std::string_view name();
    bool take(std::string_view token);
    void expect(std::string_view token);
    [[noreturn]] void fail(const std::string& problem) const;

    std::string_view m_text;
    std::string_view m_rest;
    const Parameters& m_parameters;
    int m_depth = 0;
};

} // namespace platform
