/*
 * Checks the two documents shipped under DV_SOURCE_DIR/share. Notice.rtf must parse as RTF with a
 * centred, bold, coloured title, at least five bullet paragraphs and a bold paragraph for each of
 * the four steps. Laid out at 297 pixels wide with Tahoma loaded, it must fit in 802 pixels of
 * height. Dossivue.html must be strict UTF-8, declare utf-8 and French, name the four steps, and
 * refer to nothing outside itself.
 */
#include <QFontDatabase>
#include <QTextDocument>
#include <QtTest>

#include <fstream>
#include <sstream>

#include "engine/RtfReader.h"
#include "ui/NoticeDocument.h"

using namespace dv;

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened leaves the result empty, so the
// checks that follow fail rather than read garbage.
std::string shipped(const char* name) {
  std::ifstream in(std::string(DV_SOURCE_DIR) + "/share/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Where the notice pane's font comes from on Debian (fonts-wine). Only the
// regular face: the wine bold face draws hardly bolder than regular, while
// Qt's own emboldening of the regular face reads as bold.
bool haveTahoma() {
  // addApplicationFont returns -1 when loading fails. Both the load and the family lookup must
  // succeed before the layout check means anything.
  return QFontDatabase::addApplicationFont("/usr/share/wine/fonts/tahoma.ttf") >= 0 &&
         QFontDatabase::families().contains("Tahoma");
}

}  // namespace

class ShippedDocumentsTest : public QObject {
  Q_OBJECT

 private slots:
  void noticeShowsTheFourStepsFormatted() {
    std::string bytes = shipped("Notice.rtf");
    QVERIFY(RtfReader::isRtf(bytes));
    RtfDocument doc = RtfReader::read(bytes);
    QVERIFY(!doc.paragraphs.empty());
    const RtfParagraph& title = doc.paragraphs.front();
    QCOMPARE(title.alignment, RtfAlignment::Center);
    QVERIFY(title.runs.at(0).format.bold && title.runs.at(0).format.colour);
    int bullets = 0;
    std::vector<Text> boldStarts;
    for (const RtfParagraph& p : doc.paragraphs) {
      if (p.runs.empty()) continue;
      // A bullet paragraph is one whose first run starts with U+2022 followed by a tab.
      if (p.runs[0].text.starts_with(u"\u2022\t")) ++bullets;
      if (p.runs[0].format.bold) boldStarts.push_back(p.runs[0].text);
    }
    QVERIFY(bullets >= 5);
    // std::find compares whole strings, so each step title must be the entire text of some bold
    // first run, not just its prefix.
    for (const char* step : {"1- Choix Extention", "2- Avec sous-répertoires", "3- Choix du Chemin", "4- Affiche-Scan"})
      QVERIFY2(std::find(boldStarts.begin(), boldStarts.end(), fromUtf8(step)) != boldStarts.end(), step);
  }

  void noticeFitsThePane() {
    QVERIFY2(haveTahoma(), "Tahoma from fonts-wine is missing");
    QTextDocument doc;
    NoticeDocument().fill(doc, RtfReader::read(shipped("Notice.rtf")));
    // 297 by 802 is the notice pane's own rectangle in the window (RE2 at 0,80,297,802), so the
    // notice must fit without scrolling.
    doc.setTextWidth(297);
    QVERIFY2(doc.size().height() <= 802, QByteArray::number(doc.size().height()));
  }

  void helpPageIsSelfContainedFrenchUtf8() {
    std::string html = shipped("Dossivue.html");
    Text text;
    QVERIFY(decodeUtf8Strict(html, text));
    QVERIFY(html.find("<meta charset=\"utf-8\">") != std::string::npos);
    QVERIFY(html.find("lang=\"fr\"") != std::string::npos);
    // Finding any of these substrings fails the test, so the page cannot pull scripts, images,
    // links or styles from elsewhere.
    for (const char* outside : {"src=", "href=", "url(", "@import", "http:", "https:"})
      QVERIFY2(html.find(outside) == std::string::npos, outside);
    for (const char* step : {"1- Choix Extention", "2- Avec sous-répertoires", "3- Choix du Chemin", "4- Affiche-Scan"})
      QVERIFY2(html.find(step) != std::string::npos, step);
  }
};

QTEST_MAIN(ShippedDocumentsTest)
#include "ShippedDocumentsTest.moc"
