// Prints N made-up catalogue lines to a PDF through the window's printer,
// several times, and reports medians and the peak resident memory.
// Usage: print_bench [lines=100000] [runs=5] [pdf=/tmp/print_bench.pdf]
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/LineList.h"
#include "ui/QtPrinter.h"

namespace {

// Paths like a music or photo listing; one line in fifty is too wide for a
// page so wrapping is paid for too.
dv::LineList makeList(long n) {
  dv::LineList l;
  std::u16string s;
  for (long i = 0; i < n; ++i) {
    s = u"D:\\Musique\\Artiste " + dv::decimal(i % 97) + u"\\Album " + dv::decimal(i % 13) +
        u"\\Piste " + dv::decimal(i % 20) + u" - Un titre d'été assez long.mp3";
    if (i % 50 == 0) s += std::u16string(150, u'x') + u" fin " + std::u16string(120, u'y');
    l.append(s);
  }
  return l;
}

int pdfPages(const QString& pdf) {
  QProcess p;
  p.start("pdfinfo", {pdf});
  p.waitForFinished(-1);
  for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return 0;
}

double cpuMs() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const long lines = argc > 1 ? std::atol(argv[1]) : 100000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
  const QString pdf = argc > 3 ? argv[3] : "/tmp/print_bench.pdf";

  const dv::LineList list = makeList(lines);
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  dv::QtPrinter printer(nullptr);
  printer.qprinter().setOutputFormat(QPrinter::PdfFormat);
  printer.qprinter().setOutputFileName(pdf);

  // Wall time is what the user waits; CPU time shows what is ours when
  // the machine is shared.
  std::vector<double> ms, cpu;
  for (int r = 0; r < runs; ++r) {
    QElapsedTimer t;
    t.start();
    const double c0 = cpuMs();
    printer.print(list, u"Liste");
    cpu.push_back(cpuMs() - c0);
    ms.push_back(t.nsecsElapsed() / 1e6);
  }
  const int pages = pdfPages(pdf);
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  const double m = median(ms);
  std::printf("lines %ld  pages %d  runs %d\n", lines, pages, runs);
  std::printf("job median %.0f ms (min %.0f, max %.0f)  per page %.3f ms\n", m,
              *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()),
              pages ? m / pages : 0.0);
  std::printf("cpu median %.0f ms  per page %.3f ms\n", median(cpu), pages ? median(cpu) / pages : 0.0);
  std::printf("peak resident %.1f MB (%.1f MB before printing, the list included)\n", ru.ru_maxrss / 1024.0,
              before.ru_maxrss / 1024.0);
}
