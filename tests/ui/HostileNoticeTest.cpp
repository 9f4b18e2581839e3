// Notice files no word processor wrote: a folder, nothing, noise, a huge
// file. Each gives a clear error or a sensible pane, quickly.
#include <QElapsedTimer>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <random>

#include "engine/Error.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/TempDir.h"
#include "ui/NoticeDocument.h"

using namespace dv;

class HostileNoticeTest : public QObject {
  Q_OBJECT
 private slots:
  void folderGivesTheOpenError() {
    test::TempDir dir;
    // A folder named Notice.rtf cannot be read as a file; load must raise the open error ending in
    // "Accès refusé".
    std::filesystem::create_directory(dir.file("Notice.rtf"));
    PosixFileSystem fs;
    QTextEdit pane;
    pane.setPlainText(QStringLiteral("avant"));
    try {
      NoticeDocument().load(pane, fs, fromUtf8(dir.file("Notice.rtf")));
      QFAIL("no error");
    } catch (const Error& e) {
      QCOMPARE(QString::fromStdU16String(e.message()),
               QStringLiteral("Impossible d'ouvrir le fichier \"%1\". Accès refusé")
                   .arg(QString::fromStdString(dir.file("Notice.rtf"))));
    }
    // After the failure the pane still holds its earlier text.
    QCOMPARE(pane.toPlainText(), QStringLiteral("avant"));
  }

  void oddFilesLoadQuickly_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("starts");
    QTest::newRow("empty") << QByteArray() << QString();
    QByteArray noise(4096, '\0');
    // The fixed seed 7 makes the noise the same on each run; the first byte is forced to Z so the
    // expected start is known.
    std::mt19937 rng(7);
    for (auto& c : noise) c = static_cast<char>(rng());
    noise[0] = 'Z';
    QTest::newRow("binary") << noise << QStringLiteral("Z");
    QByteArray hugeText = QByteArray("ligne\r\n").repeated(15 * 1024 * 1024);  // about 100 MB
    QTest::newRow("100 MB of text") << hugeText << QStringLiteral("ligne\nligne");
    // The expected start is the text before the first \par: "Début" and the bold x.
    QByteArray hugeRtf = "{\\rtf1 D\\'e9but " + QByteArray("{\\b x}\\par ").repeated(10 * 1024 * 1024) + "}";
    QTest::newRow("100 MB of rich text") << hugeRtf << QStringLiteral("Début x");
    QByteArray utf8 = "\xEF\xBB\xBF" + QByteArray("\xC3\xA9").repeated(1024 * 1024);
    QTest::newRow("cut inside UTF-8") << utf8 << QStringLiteral("ééé");
  }
  void oddFilesLoadQuickly() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, starts);
    test::TempDir dir;
    dir.write("Notice.rtf", bytes.toStdString());
    // Frees the row's copy so the large buffer is not held during the load.
    bytes = QByteArray();
    PosixFileSystem fs;
    QTextEdit pane;
    QElapsedTimer clock;
    clock.start();
    NoticeDocument().load(pane, fs, fromUtf8(dir.file("Notice.rtf")));
    // The load must end within 20 s of wall time.
    QVERIFY2(clock.elapsed() < 20000, "the notice must not hang the start");
    QVERIFY(pane.toPlainText().startsWith(starts));
  }
};

QTEST_MAIN(HostileNoticeTest)
#include "HostileNoticeTest.moc"
