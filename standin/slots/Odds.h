#pragma once

#include "standin/core/Prelude.h"

namespace standin {

/// Given the chances of independent events, the chance that exactly 0, 1, 2 and so on of them happen.
List<double> chancesOfExactly(const List<double>& chances);
double chanceOfAtLeast(int count, const List<double>& chances);

} // namespace standin
