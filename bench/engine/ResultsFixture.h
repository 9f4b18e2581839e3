// A generated results file of about 70 MB: a million Latin-1 paths of
// realistic length, a few with double quotes. Made once per process.
#pragma once

#include <string>

namespace dv::bench {

// Path of the file, generated on first use: under /tmp and removed at exit,
// or the file DV_BENCH_RESULTS names, used as it is when present and kept.
const std::string& millionLineResultsFile();

}  // namespace dv::bench
