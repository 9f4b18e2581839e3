// QtPrinter: the window's printer for the whole run: one QPrinter, so the
// choice confirmed in the print dialog holds for later jobs, the Qt print
// dialog over it, and jobs laid out by ListPrinter.
#pragma once

#include <QPrinter>

#include "platform/Printer.h"

class QWidget;

namespace dv {

class QtPrinter : public Printer {
 public:
  explicit QtPrinter(QWidget* parent) : parent_(parent), printer_(QPrinter::HighResolution) {}

  bool printDialog() override;
  void print(const LineList& buffer, const Text& title) override;

  // The printer the dialog sets up (tests point it at a PDF file).
  QPrinter& qprinter() { return printer_; }

 private:
  QWidget* parent_;
  QPrinter printer_;
};

}  // namespace dv
