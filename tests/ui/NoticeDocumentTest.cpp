/*
 * Tests NoticeDocument. fill turns RtfReader output into character and paragraph formats of a
 * QTextDocument. load reads a file through PosixFileSystem and shows it in a pane as rich text or
 * plain text, chosen from its bytes, with Tahoma as the pane's font. A failed load raises Error
 * and leaves the pane's text unchanged.
 */
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include "engine/Error.h"
#include "engine/RtfReader.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/TempDir.h"
#include "ui/NoticeDocument.h"

using namespace dv;

namespace {

struct Fragment {
  QString text;
  QTextCharFormat format;
};

// One entry per text fragment, each a longest run sharing one character format, so each RTF group
// is checked separately.
std::vector<Fragment> fragments(const QTextBlock& block) {
  std::vector<Fragment> out;
  for (auto it = block.begin(); !it.atEnd(); ++it) out.push_back({it.fragment().text(), it.fragment().charFormat()});
  return out;
}

Text T(const char* utf8) { return fromUtf8(utf8); }

}  // namespace

class NoticeDocumentTest : public QObject {
  Q_OBJECT

 private slots:
  void characterFormatsReachTheDocument() {
    QTextDocument doc;
    NoticeDocument().fill(doc, RtfReader::read(
        "{\\rtf1{\\fonttbl{\\f0 Tahoma;}{\\f1 Arial;}}{\\colortbl;\\red200\\green0\\blue10;}"
        "plain {\\b gras}{\\i ital}{\\ul soul}{\\strike barr}{\\fs28 grand}{\\cf1 rouge}{\\f1 arial}}"));
    auto f = fragments(doc.firstBlock());
    // "plain " plus one fragment for each of the seven groups.
    QCOMPARE(f.size(), size_t(8));
    QCOMPARE(f[0].text, QStringLiteral("plain "));
    // No size, font or colour in the file: the pane's Tahoma 11 px applies.
    QCOMPARE(f[0].format.font().pixelSize(), 11);
    QCOMPARE(f[0].format.fontFamilies().toStringList(), QStringList{"Tahoma"});
    QVERIFY(!f[0].format.hasProperty(QTextFormat::ForegroundBrush));
    QCOMPARE(f[0].format.fontWeight(), int(QFont::Normal));
    QCOMPARE(f[1].format.fontWeight(), int(QFont::Bold));
    QVERIFY(f[2].format.fontItalic() && !f[1].format.fontItalic());
    QVERIFY(f[3].format.fontUnderline());
    QVERIFY(f[4].format.fontStrikeOut());
    QCOMPARE(f[5].format.fontPointSize(), 14.0);  // \fs28: half-points
    QCOMPARE(f[5].format.font().pointSizeF(), 14.0);
    QCOMPARE(f[6].format.foreground().color(), QColor(200, 0, 10));
    QCOMPARE(f[7].format.fontFamilies().toStringList(), QStringList{"Arial"});
  }

  void paragraphFormatsReachTheBlocks() {
    QTextDocument doc;
    NoticeDocument().fill(doc, RtfReader::read(
        "{\\rtf1\\deftab360\\qc\\li720\\ri300\\fi-360 a\\par\\pard\\qr b\\par\\qj c\\line d\\tab e\\par\\pard\\fs40\\par}"));
    QCOMPARE(doc.blockCount(), 4);
    QTextBlock b = doc.firstBlock();
    QCOMPARE(b.blockFormat().alignment(), Qt::AlignHCenter);
    // Twips are 1/1440 inch: 720 twips at 96 dpi is 48 px, 300 is 20 and -360 is -24.
    QCOMPARE(b.blockFormat().leftMargin(), 48.0);  // 720 twips at 96 dpi
    QCOMPARE(b.blockFormat().rightMargin(), 20.0);
    QCOMPARE(b.blockFormat().textIndent(), -24.0);
    b = b.next();
    // \pard resets the paragraph, so only the new \qr holds and the left margin is back to 0.
    QCOMPARE(b.blockFormat().alignment(), Qt::AlignRight);
    QCOMPARE(b.blockFormat().leftMargin(), 0.0);
    b = b.next();
    QCOMPARE(b.blockFormat().alignment(), Qt::AlignJustify);
    // \line becomes U+2028, a line break inside the paragraph, and \tab a tab character.
    QCOMPARE(b.text(), QString::fromUtf16(u"c\u2028d\te"));
    b = b.next();
    QVERIFY(b.text().isEmpty());
    QCOMPARE(b.charFormat().fontPointSize(), 20.0);  // an empty line keeps its mark's size
    // \deftab360 gives tab stops every 24 px.
    QCOMPARE(doc.defaultTextOption().tabStopDistance(), 24.0);
  }

  void loadShowsRichTextOrPlainText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("rich text") << QByteArray("{\\rtf1 Bonjour\\par{\\b l\\'e0}}") << QStringLiteral("Bonjour\nlà");
    // CRLF, lone CR and lone LF each end a line; the byte E9 shows as é.
    QTest::newRow("ANSI lines") << QByteArray("Ligne \xE9\r\ndeux\rtrois\n") << QStringLiteral("Ligne é\ndeux\ntrois");
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9") << QStringLiteral("été");
    QTest::newRow("UTF-16 mark") << QByteArray("\xFF\xFEh\0i\0", 6) << QStringLiteral("hi");
    // The upper-case "{\RTF1" is not taken as rich text and shows unchanged.
    QTest::newRow("not quite rich text") << QByteArray("{\\RTF1 x}") << QStringLiteral("{\\RTF1 x}");
    QTest::newRow("empty file") << QByteArray() << QString();
  }

  void loadShowsRichTextOrPlainText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    test::TempDir dir;
    dir.write("Notice.rtf", bytes.toStdString());
    dir.enter();
    PosixFileSystem fs;
    QTextEdit pane;
    pane.setPlainText("avant");
    // A relative name, resolved in the folder entered above.
    NoticeDocument().load(pane, fs, u"Notice.rtf");
    QCOMPARE(pane.toPlainText(), shown);
    // Tahoma applies to plain text as well as rich text.
    QCOMPARE(pane.document()->firstBlock().charFormat().font().family(), QStringLiteral("Tahoma"));
  }

  void failedLoadRaisesItsErrorAndKeepsThePane_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing file") << false << QByteArray();
    // A multi-byte sequence cut short after the UTF-8 mark must give the decoding error.
    QTest::newRow("bad UTF-8 after the mark") << true << QByteArray("\xEF\xBB\xBFok\xC3(");
  }

  void failedLoadRaisesItsErrorAndKeepsThePane() {
    QFETCH(bool, present);
    QFETCH(QByteArray, bytes);
    test::TempDir dir;
    if (present) dir.write("Notice.rtf", bytes.toStdString());
    dir.enter();
    PosixFileSystem fs;
    QTextEdit pane;
    pane.setPlainText("avant");
    try {
      NoticeDocument().load(pane, fs, u"Notice.rtf");
      QFAIL("no error raised");
    } catch (const Error& e) {
      if (present) {
        QCOMPARE(QString::fromStdU16String(e.message()), QString::fromStdU16String(decodingMessage()));
      } else {
        // The missing-file message names the absolute path, although the load used a relative
        // name, and some reason must follow it.
        Text start = T("Impossible d'ouvrir le fichier \"") + fromUtf8(dir.file("Notice.rtf")) + u"\". ";
        QVERIFY2(e.message().starts_with(start) && e.message().size() > start.size(), e.what());
      }
    }
    QCOMPARE(pane.toPlainText(), QStringLiteral("avant"));
  }
};

QTEST_MAIN(NoticeDocumentTest)
#include "NoticeDocumentTest.moc"
