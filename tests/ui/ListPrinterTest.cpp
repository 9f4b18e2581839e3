/*
 * Prints line lists through ListPrinter into PDF files and reads them back with the external
 * pdfinfo and pdftotext tools. The checks cover title, page count, line order, wrapping of wide
 * lines, page breaks, start-up errors and cancellation. printToPdf sets up a high-resolution PDF
 * QPrinter in the class's temporary folder dir_. The last test runs the whole print command with
 * fakes, accepting its dialog from a zero timer.
 */
#include <QAbstractPrintDialog>
#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include "engine/Error.h"
#include "engine/Printing.h"
#include "platform/fakes/Fakes.h"
#include "support/TempDir.h"
#include "ui/ListPrinter.h"
#include "ui/QtPrinter.h"

using namespace dv;

namespace {

// Waits up to 60 s. A timeout or nonzero exit aborts the whole run through qFatal rather than
// failing one check.
QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) qFatal("%s failed", qPrintable(program));
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Finds the line that starts "Key:" and returns the trimmed rest, or an empty string, which
// pageCount turns into 0.
QString pdfInfo(const std::string& pdf, const QString& key) {
  for (const QString& l : run("pdfinfo", {QString::fromStdString(pdf)}).split('\n'))
    if (l.startsWith(key + ':')) return l.mid(key.size() + 1).trimmed();
  return {};
}

int pageCount(const std::string& pdf) { return pdfInfo(pdf, "Pages").toInt(); }

// The printed lines of pages [first, last] (0: to the end), ligatures
// undone, page breaks and blank lines dropped.
QStringList printedLines(const std::string& pdf, int first = 1, int last = 0) {
  // -f and -l bound the pages; the final "-" sends the text to standard output.
  QStringList args{"-enc", "UTF-8", "-f", QString::number(first)};
  if (last > 0) args << "-l" << QString::number(last);
  args << QString::fromStdString(pdf) << "-";
  QString text = run("pdftotext", args);
  // pdftotext can emit ligature characters; they are turned back into letters so the text matches
  // the printed source.
  const std::pair<const char16_t*, const char*> ligatures[] = {
      {u"\uFB00", "ff"}, {u"\uFB01", "fi"}, {u"\uFB02", "fl"}, {u"\uFB03", "ffi"}, {u"\uFB04", "ffl"}};
  for (auto& [lig, plain] : ligatures) text.replace(QString::fromUtf16(lig), plain);
  QStringList out;
  for (QString l : text.split('\n')) {
    // A form feed marks each page break and is removed from the line.
    l.remove('\f');
    if (!l.trimmed().isEmpty()) out << l.trimmed();
  }
  return out;
}

LineList listOf(const QStringList& lines) {
  LineList l;
  for (const QString& s : lines) l.append(s.toStdU16String());
  return l;
}

// Gives "ligne 1" through "ligne n".
QStringList numbered(int n, const QString& stem = "ligne") {
  QStringList out;
  for (int i = 1; i <= n; ++i) out << QString("%1 %2").arg(stem).arg(i);
  return out;
}

}  // namespace

class ListPrinterTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;

  std::string printToPdf(const LineList& lines, const std::string& name = "out.pdf") {
    std::string path = dir_.file(name);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    // print returns false only when cancelled, and none of this helper's callers cancel.
    if (!ListPrinter(printer).print(lines, u"Liste")) qFatal("cancelled");
    return path;
  }

 private slots:
  void titleIsListeAndLinesComeInOrder() {
    // Greek is past the characters set without shaping: both ways print.
    QStringList lines{"C:\\Musique\\été 1998\\01 - Ouverture.mp3", "zéro", "Ωμέγα β.txt", "\"guillemets\"",
                      "fichier final.txt"};
    std::string pdf = printToPdf(listOf(lines));
    QCOMPARE(pdfInfo(pdf, "Title"), QString("Liste"));
    QCOMPARE(pageCount(pdf), 1);
    // Backslashes, accents, Greek and quotes must come back verbatim and in order.
    QCOMPARE(printedLines(pdf), lines);
  }

  void wideLinesContinueOnFurtherPrintedLines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("wholeWords");
    QTest::newRow("no space") << QString("0123456789").repeated(60) << false;
    // arg fills every %1, giving "motx " a hundred times with a trailing space.
    QTest::newRow("words") << QString("mot%1 ").repeated(100).arg("x") << true;
    QTest::newRow("shaped, no space") << QString("αβγδεζηθικ").repeated(60) << false;
  }
  void wideLinesContinueOnFurtherPrintedLines() {
    QFETCH(QString, line);
    QFETCH(bool, wholeWords);
    std::string pdf = printToPdf(listOf({line, "suivante"}));
    QStringList printed = printedLines(pdf);
    // A wide line must split into at least three printed lines, with "suivante" as the fourth or
    // later.
    QVERIFY2(printed.size() >= 4, qPrintable(printed.join('|')));
    QCOMPARE(printed.last(), QString("suivante"));
    printed.removeLast();
    if (wholeWords) {
      // Breaks fall only between words; joined with single spaces the pieces give the line without
      // its trailing space.
      for (const QString& p : printed) QVERIFY2(QRegularExpression("^motx( motx)*$").match(p).hasMatch(), qPrintable(p));
      QCOMPARE(printed.join(' '), line.trimmed());
    } else {
      // Without spaces the pieces join back with nothing lost or added.
      QCOMPARE(printed.join(""), line);
    }
  }

  void aNewPageStartsWhenTheNextLineWouldPassTheFoot() {
    std::string many = printToPdf(listOf(numbered(300)), "many.pdf");
    const int pages = pageCount(many);
    QVERIFY(pages >= 3);
    QCOMPARE(printedLines(many), numbered(300));
    // Lines per page are measured on page 1. If 50 fit, page 2 must begin with "ligne 51".
    const qsizetype perPage = printedLines(many, 1, 1).size();
    QCOMPARE(printedLines(many, 2, 2).first(), QString("ligne %1").arg(perPage + 1));

    // Exactly perPage lines fill one page; one more must start a second.
    QCOMPARE(pageCount(printToPdf(listOf(numbered(perPage)), "full.pdf")), 1);
    QCOMPARE(pageCount(printToPdf(listOf(numbered(perPage + 1)), "over.pdf")), 2);
    QVERIFY(pageCount(printToPdf(listOf(numbered(600)), "more.pdf")) > pages);
  }

  void emptyListGivesOneEmptyPage() {
    // An empty list still yields a titled document with one page.
    std::string pdf = printToPdf(LineList{});
    QCOMPARE(pdfInfo(pdf, "Title"), QString("Liste"));
    QCOMPARE(pageCount(pdf), 1);
    QVERIFY(printedLines(pdf).isEmpty());
  }

  void aJobThatCannotStartRaisesOurError() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder absent does not exist, so the job cannot start and print throws.
    printer.setOutputFileName(QString::fromStdString(dir_.file("absent/out.pdf")));
    try {
      ListPrinter(printer).print(listOf({"a"}), u"Liste");
      QFAIL("no error");
    } catch (const Error& e) {
      QCOMPARE(QString::fromStdU16String(e.message()),
               "Impossible de lancer l'impression sur \"" + QString::fromStdString(dir_.file("absent/out.pdf")) + "\"");
    }
  }

  void cancellingBetweenPagesStopsTheJob() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir_.file("cancel.pdf")));
    int calls = 0;
    std::pair<int, std::size_t> seen;
    // The callback gets pages done and lines printed; returning false stops the job, so one call
    // means it stopped after page 1.
    bool done = ListPrinter(printer).print(listOf(numbered(1000)), u"Liste", [&](int pages, std::size_t lines) {
      ++calls;
      seen = {pages, lines};
      return false;
    });
    QVERIFY(!done);
    QCOMPARE(calls, 1);
    QCOMPARE(seen.first, 1);
    QVERIFY(seen.second > 0 && seen.second < 1000);
    // Qt's PDF and CUPS engines cannot abort: the job ends with the pages done.
    QCOMPARE(pageCount(dir_.file("cancel.pdf")), 1);
  }

  // The command end to end: the dialog confirmed on a PDF printer.
  void theCommandPrintsTheFullListThroughTheDialog() {
    FakeFileSystem fs;
    FakeDialogs dialogs;
    FakeShell shell;
    FakeSleeper sleeper;
    Platform platform{fs, dialogs, shell, sleeper};
    Catalogue cat;
    // The displayed copy gets numbers. Erasing row 1 of the full list removes b.mp3, and the
    // printout must follow the full list without numbers.
    cat.fullList.setWholeText(u"a.mp3\r\nb.mp3\r\nc.mp3\r\nd.mp3\r\n");
    cat.displayList.setWholeText(cat.fullList.wholeText());
    cat.displayList.addNumbers();
    cat.fullList.eraseRows({1});

    QtPrinter printer(nullptr);
    printer.qprinter().setOutputFormat(QPrinter::PdfFormat);
    printer.qprinter().setOutputFileName(QString::fromStdString(dir_.file("command.pdf")));
    // The zero timer fires once the print dialog's modal loop runs and accepts it, so the job goes
    // to the PDF.
    QTimer::singleShot(0, [] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
    });
    bImprClick(cat, platform, printer);

    QCOMPARE(pdfInfo(dir_.file("command.pdf"), "Title"), QString("Liste"));
    QCOMPARE(printedLines(dir_.file("command.pdf")), (QStringList{"a.mp3", "c.mp3", "d.mp3"}));
    // Printing must leave the export buffer empty.
    QVERIFY(cat.exportBuffer.empty());
  }
};

QTEST_MAIN(ListPrinterTest)
#include "ListPrinterTest.moc"
