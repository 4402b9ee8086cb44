#pragma once

#include "platform/base/List.h"

#include <string>

namespace casino::measure {

/// One line of the table that `./check bench` prints: what was measured, the figure and the goal.
struct Figure {
    std::string what;
    double value = 0;
    double goal = 0;
    std::string unit;
    /// What the figure leaves out, or what it shows besides.
    std::string note;
};

void record(Figure figure);
void printFigures();

/// Of sorted samples: 0.5 is the median.
double percentile(platform::List<double> samples, double fraction);

/// The process's memory, in MiB: its peak resident size, its resident size now, and what the heap has handed out.
double peakResidentMiB();
double residentMiB();
/// What the heap holds, the large blocks that are mapped on their own included.
double heapInUseMiB();
/// The same without those large blocks.
double smallBlocksInUseMiB();

/// Runs this program again with the arguments, its output going to a file, and waits for it. Gives its exit status.
int runAgain(const platform::List<std::string>& arguments, const std::string& outputFile);

} // namespace casino::measure
