// "名前を付けて保存": each format written and read back, and a folder that cannot be written.
#include <sys/fsuid.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "app/form1.h"
#include "tests/line_match.h"
#include "tests/private_settings.h"

using korvesta::TForm1;
using korvesta::testing::LineMatch;
using korvesta::testing::MatchLines;
using korvesta::testing::RenderPdfPage;

namespace {

// Reads a saved file back as a picture of the given size.
QImage ReadBack(const QString& path, QSize size) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == "png") return QImage(path);
  if (suffix == "pdf") return RenderPdfPage(path, 72);  // a point per pixel
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QSvgRenderer(path).render(&painter);
  return image;
}

// Makes a folder unwritable for this thread, root included: root's file access is checked as
// nobody's while the guard lives.
class Unwritable {
 public:
  explicit Unwritable(const QString& folder) : folder_(folder) {
    QFile::setPermissions(folder,
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    if (geteuid() == 0) setfsuid(kNobody);
  }
  ~Unwritable() {
    if (geteuid() == 0) setfsuid(0);
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

 private:
  static constexpr uid_t kNobody = 65534;
  QString folder_;
};

}  // namespace

class SaveTest : public QObject {
  Q_OBJECT

  std::optional<korvesta::testing::PrivateSettings> settings_;

 private:
  struct Window {
    TForm1 form;
    QStringList errors;
    QString path;
    Window() {
      form.show();
      form.showException = [this](const QString& message) { errors << message; };
      form.askSavePath = [this](const korvesta::SaveRequest&) { return path; };
    }
    void Draw(const char* item) { form.findChild<QAction*>(item)->trigger(); }
    void Save(const QString& to) {
      path = to;
      form.SaveAs1->trigger();
    }
  };

 private slots:
  void init() { settings_.emplace(); }
  void cleanup() { settings_.reset(); }

  void disabledUntilSomethingIsDrawn() {
    Window window;
    QVERIFY(!window.form.SaveAs1->isEnabled());
    window.Draw("cube");
    QVERIFY(window.form.SaveAs1->isEnabled());
  }

  void writesEachFormatAsTheImageShowsIt_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exact");  // PNG keeps the pixels; vectors keep the lines
    QTest::newRow("png") << "net.png" << true;
    QTest::newRow("svg") << "net.svg" << false;
    QTest::newRow("pdf") << "net.pdf" << false;
    QTest::newRow("upper-case extension") << "NET.SVG" << false;
  }
  void writesEachFormatAsTheImageShowsIt() {
    QFETCH(QString, name);
    QFETCH(bool, exact);
    QTemporaryDir dir;
    Window window;
    window.Draw("cube");
    const QImage shown = window.form.Image1->picture().convertToFormat(QImage::Format_RGB32);
    // A size typed after the drawing is not drawn yet: the file keeps what the image shows.
    window.form.Edit1->setText("50");
    const QString path = dir.filePath(name);
    window.Save(path);
    QCOMPARE(window.errors, QStringList());
    const QImage back = ReadBack(path, shown.size());
    QCOMPARE(back.size(), QSize(530, 405));
    // The cube's first face: its top edge runs along y = 28 from x = 143 to 258.
    for (int x = 150; x <= 250; x += 25) QVERIFY2(qGray(back.pixel(x, 28)) < 160, qPrintable(name));
    QVERIFY(qGray(back.pixel(200, 86)) > 200);
    if (exact) {
      QCOMPARE(back.convertToFormat(QImage::Format_RGB32), shown);
    } else {
      const LineMatch match = MatchLines(back, shown, 1);
      QVERIFY2(match.missing == 0 && match.extra == 0 && match.darkExpected > 500,
               qPrintable(match.Describe()));
    }
    // Only the file itself is left: no temporary file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
  }

  void unwritableFolderKeepsTheOldFile_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("png") << "net.png";
    QTest::newRow("svg") << "net.svg";
    QTest::newRow("pdf") << "net.pdf";
  }
  void unwritableFolderKeepsTheOldFile() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the old file");
    old.close();
    Window window;
    window.Draw("cube");
    {
      const Unwritable guard(dir.path());
      window.Save(path);
    }
    QCOMPARE(window.errors.size(), 1);
    // One message in the window's language, naming the file and the system's reason.
    QCOMPARE(window.errors[0], path + " に書き込めません（書き込む許可がありません）。");
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the old file"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
    // The window goes on: the same save into a writable folder works.
    window.errors.clear();
    window.Save(path);
    QCOMPARE(window.errors, QStringList());
    QVERIFY(QFileInfo(path).size() > 100);
  }

  void otherExtensionsAreRefused() {
    QTemporaryDir dir;
    Window window;
    window.Draw("cube");
    window.Save(dir.filePath("net.bmp"));
    QCOMPARE(window.errors.size(), 1);
    QVERIFY(QDir(dir.path()).isEmpty());
  }
};

QTEST_MAIN(SaveTest)
#include "save_test.moc"
