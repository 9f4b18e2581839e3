// ListPrinter: lays a line list out over a printer's pages and paints them
// one after another, holding no more than the line being drawn, so a job's
// memory stays flat however long the list. Made for one job.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/LineList.h"
#include "engine/Text.h"

class QPrinter;

namespace dv {

class ListPrinter {
 public:
  // Called after each finished page with the pages and source lines done so
  // far; returning false cancels the job.
  using PageHook = std::function<bool(int pagesDone, std::size_t linesDone)>;

  explicit ListPrinter(QPrinter& printer) : printer_(printer) {}

  // One job named title: every line in the print font over the whole
  // printable area, a line wider than the page going on over further
  // printed lines, a new page when the next one would pass the foot. An
  // empty list gives one empty page. Returns false when the hook cancelled
  // (the job is aborted); throws Error when the job cannot start or end.
  bool print(const LineList& lines, const Text& title, const PageHook& hook = {});

 private:
  QPrinter& printer_;
};

}  // namespace dv
