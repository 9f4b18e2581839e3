// FakePrinter: a scripted dialog answer and a record of every job, for tests.
#pragma once

#include <optional>
#include <vector>

#include "engine/Error.h"
#include "platform/Printer.h"

namespace dv {

class FakePrinter : public Printer {
 public:
  struct Job {
    Text title;
    std::vector<Text> lines;  // the buffer's lines as handed over
  };
  bool printDialog() override {
    ++dialogs;
    return confirm;
  }
  void print(const LineList& buffer, const Text& title) override {
    Job job{title, {}};
    for (std::size_t i = 0; i < buffer.size(); ++i) job.lines.push_back(buffer.line(i));
    jobs.push_back(std::move(job));
    if (failure) throw Error(*failure);
  }

  bool confirm = true;
  std::optional<Text> failure;  // set: print records the job, then throws this
  int dialogs = 0;
  std::vector<Job> jobs;
};

}  // namespace dv
