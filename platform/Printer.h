// Printer: the print dialog and the printer it leaves chosen. The window
// owns one for the whole run, so a confirmed choice holds for later jobs.
#pragma once

#include "engine/LineList.h"
#include "engine/Text.h"

namespace dv {

class Printer {
 public:
  virtual ~Printer() = default;
  // Modal; true when the user confirmed.
  virtual bool printDialog() = 0;
  // One job named title holding every line of buffer; throws Error when
  // the job cannot be started or finished. A job the user cancels while it
  // runs ends quietly.
  virtual void print(const LineList& buffer, const Text& title) = 0;
};

}  // namespace dv
