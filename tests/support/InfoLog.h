#pragma once

#include "core/Prelude.h"

namespace casino {

/// Every line logged while it lives, information included.
class InfoLog : public Counted {
public:
    InfoLog();
    ~InfoLog() override;

    int count(const std::string& line) const;

private:
    void record(LogLevel level, const std::string& message);

    List<std::string> lines;
};

} // namespace casino
