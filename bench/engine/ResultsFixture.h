// A generated results file of about 70 MB: a million Latin-1 paths of
// realistic length, a few with double quotes. Made once per process.
#pragma once

#include <string>

namespace dv::bench {

// Path of the file (under /tmp), generated on first use.
const std::string& millionLineResultsFile();

}  // namespace dv::bench
