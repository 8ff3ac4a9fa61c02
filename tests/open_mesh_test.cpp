// Mesh files in the window: the open dialog, dropping a file, the status line, the message for a
// file that cannot be used, cancelling, and everything that follows the mesh once it is drawn.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "app/file_dialog.h"
#include "app/form1.h"
#include "app/kit_dialog.h"
#include "app/language.h"
#include "app/mesh_messages.h"
#include "app/settings.h"
#include "app/solid_view.h"
#include "subject/mesh_subject.h"
#include "tests/meshes/mesh_samples.h"
#include "tests/private_settings.h"
#include "tests/progress_fixtures.h"

using korvesta::TForm1;
namespace samples = korvesta::meshes::samples;

namespace {

using korvesta::testing::CancelPresser;
using korvesta::testing::SteppingClock;

int Inked(const QImage& image) {
  int inked = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) inked += image.pixelColor(x, y).lightness() < 128;
  }
  return inked;
}

QByteArray Bytes(const std::string& text) { return QByteArray::fromStdString(text); }

}  // namespace

class OpenMeshTest : public QObject {
  Q_OBJECT

  std::optional<korvesta::testing::PrivateSettings> settings_;
  QTemporaryDir dir_;

  QString Write(const QString& name, const QByteArray& bytes) {
    QFile file(dir_.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return file.fileName();
  }

  // A window showing the tetrahedron's net: what a failed or cancelled opening must leave alone.
  struct Before {
    QImage picture;
    QString status;
    std::optional<korvesta::Subject> drawn;
  };
  static Before DrawSomething(TForm1& form) {
    form.findChild<QAction*>("tetra")->trigger();
    return {form.Image1->picture(), form.statusText->text(), form.subject()};
  }
  static void ExpectUnchanged(TForm1& form, const Before& before) {
    QCOMPARE(form.statusText->text(), before.status);
    QVERIFY(form.Image1->picture() == before.picture);
    QVERIFY(form.subject() == before.drawn);
  }

 private slots:
  void init() { settings_.emplace(); }
  void cleanup() { settings_.reset(); }

  // Faces after coplanar triangles are merged, edges of the merged model, separate pieces.
  void openingShowsTheFileItsFacesEdgesAndPieces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("faces");
    QTest::addColumn<int>("edges");
    QTest::addColumn<int>("pieces");
    // A cube: 6 squares, 12 edges; one piece, as every cube net is.
    QTest::newRow("binary STL cube")
        << "cube.stl" << Bytes(samples::StlBinary(samples::CubeTriangles())) << 6 << 12 << 1;
    QTest::newRow("ASCII STL, upper-case name")
        << "CUBE.STL" << Bytes(samples::StlAscii(samples::CubeTriangles())) << 6 << 12 << 1;
    // An L-shaped prism: two L hexagons and six rectangles, 6 + 6 + 6 edges. Whether its net
    // stays in one piece depends on the page it is made for (-1: as the unfolding found).
    QTest::newRow("OBJ L-block") << "l-block.obj"
                                 << Bytes(samples::ObjText(samples::LBlockTriangles())) << 8 << 18
                                 << -1;
    // An open box: five squares; the four top edges are a border, still edges.
    QTest::newRow("binary PLY open box")
        << "open-box.ply" << Bytes(samples::PlyBinary(samples::OpenBox())) << 5 << 12 << 1;
    // Two cubes apart: each its own piece.
    QTest::newRow("OFF two cubes")
        << "two-cubes.off" << Bytes(samples::OffText(samples::TwoCubes())) << 12 << 24 << 2;
  }

  void openingShowsTheFileItsFacesEdgesAndPieces() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, faces);
    QFETCH(int, edges);
    QFETCH(int, pieces);
    const QString path = Write(name, bytes);
    QVERIFY(!path.isEmpty());
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QStringList shown;
    form.showException = [&](const QString& message) { shown << message; };
    QList<korvesta::OpenRequest> asked;
    form.askOpenPath = [&](const korvesta::OpenRequest& request) {
      asked << request;
      return path;
    };
    form.OpenSolid1->trigger();
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join('\n')));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].kind, QString("mesh"));
    QVERIFY(form.subject() && form.subject()->IsMeshFile());
    if (pieces < 0) pieces = form.subject()->mesh().pieces.pieceCount;
    QCOMPARE(form.statusText->text(),
             QString("%1：面 %2、辺 %3、ピース %4").arg(name).arg(faces).arg(edges).arg(pieces));
    QCOMPARE(SubjectName(*form.subject()), name);
    QVERIFY(Inked(form.Image1->picture()) > 300);
    QVERIFY(form.SaveAs1->isEnabled() && form.Print1->isEnabled());
    // "再描画" shows the same mesh again, without reading it again.
    QVERIFY(QFile::remove(path));
    form.statusText->clear();
    form.Button1Click();
    QVERIFY(shown.isEmpty());
    QCOMPARE(form.statusText->text(),
             QString("%1：面 %2、辺 %3、ピース %4").arg(name).arg(faces).arg(edges).arg(pieces));
  }

  // Pieces shelved in rows fill the picture rather than a thin strip across it.
  void manyPiecesFillThePicture() {
    const QString path = Write("ring.stl", Bytes(samples::StlBinary(samples::Torus(16, 8))));
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.OpenMesh(path);
    QVERIFY(form.subject() && form.subject()->IsMeshFile());
    QVERIFY2(form.subject()->mesh().pieces.pieceCount >= 4, qPrintable(form.statusText->text()));
    const QImage& picture = form.Image1->picture();
    int top = picture.height(), bottom = -1, left = picture.width(), right = -1;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (picture.pixelColor(x, y).lightness() >= 128) continue;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    QVERIFY2(bottom - top > picture.height() / 2 && right - left > picture.width() / 2,
             qPrintable(QString("%1..%2 x %3..%4").arg(left).arg(right).arg(top).arg(bottom)));
  }

  // A mesh of too many faces for paper is offered simplification rather than refused, and any
  // mesh drawn can be simplified from the menu; what the user declines changes nothing.
  void tooManyFacesIsOfferedSimplification() {
    const QString path = Write("dense.stl", Bytes(samples::StlBinary(samples::Ball(40))));
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QStringList shown;
    form.showException = [&](const QString& message) { shown << message; };
    QList<QList<int>> asked;
    int answer = 0;
    form.askSimplifyTo = [&](int faces, int suggested, bool tooMany) {
      asked << QList<int>{faces, suggested, tooMany ? 1 : 0};
      return answer;
    };
    QVERIFY(!form.Simplify1->isEnabled());
    form.OpenMesh(path);  // declined
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked[0][0] > 10000, qPrintable(QString::number(asked[0][0])));
    QCOMPARE(asked[0].mid(1), (QList<int>{2000, 1}));
    QVERIFY(!form.subject());
    QVERIFY(shown.isEmpty());
    answer = 1500;
    form.OpenMesh(path);
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join('\n')));
    QVERIFY(form.subject() && form.subject()->IsMeshFile());
    const int faces = static_cast<int>(form.subject()->mesh().model.solid.faces.size());
    QVERIFY2(faces <= 1500 && faces > 1000, qPrintable(QString::number(faces)));
    QVERIFY(form.Simplify1->isEnabled());
    answer = 300;
    form.Simplify1->trigger();
    QCOMPARE(asked.back(), (QList<int>{faces, std::min(2000, faces / 2), 0}));
    QVERIFY(form.subject()->mesh().model.solid.faces.size() <= 300u);
    form.DrawSolid("cube");
    QVERIFY(!form.Simplify1->isEnabled());
  }

  // A large mesh's kit is laid out beside the window's thread: meanwhile the last kit stays in
  // the preview and printing and saving wait; changes made meanwhile end in the kit they ask for.
  void aLargeKitIsLaidOutAside() {
    const QString path = Write("ring.stl", Bytes(samples::StlBinary(samples::Torus(30, 12))));
    TForm1 form;
    form.OpenMesh(path);
    QVERIFY(form.subject() && form.subject()->IsMeshFile());
    QVERIFY(form.subject()->mesh().model.solid.faces.size() >= 300u);
    korvesta::KitDialog dialog(*form.subject());
    int asked = 0;
    dialog.askSavePath = [&](const korvesta::SaveRequest&) {
      ++asked;
      return QString();
    };
    QVERIFY(dialog.LayingOut());
    QVERIFY(!dialog.SaveButton->isEnabled() && !dialog.PrintButton->isEnabled());
    dialog.WaitForLayout();
    QVERIFY(dialog.CurrentKit().has_value());
    const double first = dialog.CurrentKit()->edgeMm;
    QCOMPARE(first, dialog.EdgeBox->value());

    dialog.EdgeBox->setValue(first / 2);
    QVERIFY(dialog.LayingOut());
    QCOMPARE(dialog.CurrentKit()->edgeMm, first);
    QVERIFY(!dialog.SaveButton->isEnabled() && !dialog.PrintButton->isEnabled());
    dialog.SaveClick();
    QCOMPARE(asked, 0);
    dialog.EdgeBox->setValue(first / 3);
    dialog.OrientationBox->setCurrentIndex(1);
    dialog.WaitForLayout();
    QVERIFY(!dialog.LayingOut());
    QCOMPARE(dialog.CurrentKit()->edgeMm, dialog.EdgeBox->value());
    QVERIFY(std::abs(dialog.EdgeBox->value() - first / 3) < 0.06);
    const korvesta::kit::Sheet& sheet = dialog.CurrentKit()->sheets.front();
    QVERIFY(sheet.widthMm > sheet.heightMm);
    QVERIFY(dialog.SaveButton->isEnabled() && dialog.PrintButton->isEnabled());
    QVERIFY(dialog.PreviewText().contains("ページ"));
    dialog.SaveClick();
    QCOMPARE(asked, 1);
  }

  void theMeshGoesToTheKitTheSolidViewAndFiles() {
    const QString path = Write("cube.obj", Bytes(samples::ObjText(samples::CubeTriangles())));
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QStringList shown;
    form.showException = [&](const QString& message) { shown << message; };
    form.OpenMesh(path);
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join('\n')));

    // The kit: one piece of six squares on its page, named after the file.
    bool kitBuilt = false;
    QString title;
    form.runKitDialog = [&](korvesta::KitDialog& dialog) {
      kitBuilt = dialog.CurrentKit().has_value() && dialog.PageCount() == 1;
      title = dialog.windowTitle();
    };
    form.Kit1->trigger();
    QVERIFY(kitBuilt);
    QVERIFY2(title.contains("cube.obj"), qPrintable(title));

    // The solid view: the closed cube, six faces.
    korvesta::SolidView& view = *form.solidView().view();
    QVERIFY(view.saveButton->isEnabled());
    QCOMPARE(view.Progress(), 1.0);
    QCOMPARE(view.picture->frame.faces.size(), std::size_t{6});
    QVERIFY(view.picture->frame.closed);

    // STL of the merged model: six squares as twelve triangles, 84 + 12 · 50 bytes.
    const QString stl = dir_.filePath("saved.stl");
    korvesta::SaveRequest solidRequest;
    view.chooseSaveFile = [&](const korvesta::SaveRequest& request) {
      solidRequest = request;
      return stl;
    };
    view.saveButton->click();
    QCOMPARE(solidRequest.suggestedName, QString("cube.stl"));
    QFile saved(stl);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray body = saved.readAll();
    QCOMPARE(body.size(), 84 + 12 * 50);
    std::uint32_t triangles = 0;
    std::memcpy(&triangles, body.constData() + 80, sizeof triangles);
    QCOMPARE(triangles, 12u);

    // Save As writes the pieces as the picture shows them.
    const QString svg = dir_.filePath("cube-net.svg");
    korvesta::SaveRequest pictureRequest;
    form.askSavePath = [&](const korvesta::SaveRequest& request) {
      pictureRequest = request;
      return svg;
    };
    form.SaveAs1->trigger();
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join('\n')));
    QCOMPARE(QFileInfo(pictureRequest.suggestedName).completeBaseName(), QString("cube"));
    QFile picture(svg);
    QVERIFY(picture.open(QIODevice::ReadOnly));
    QVERIFY(picture.readAll().contains("<svg"));
  }

  void aFileThatCannotBeUsedIsNamedAndChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    const QByteArray cube = Bytes(samples::StlBinary(samples::CubeTriangles()));
    // Three faces on one edge: the cube's and the fin standing on it.
    QTest::newRow("edge of three faces")
        << "fin.obj" << Bytes(samples::ObjText(samples::CubeWithFin())) << "3 枚の面";
    QTest::newRow("a triangle turned over")
        << "flipped.off" << Bytes(samples::OffText(samples::CubeWithFlippedTriangle())) << "向き";
    // 84 bytes of header and count, then 50 a triangle: 30 bytes short leave room for 11 of 12.
    QTest::newRow("binary STL cut short") << "short.stl" << cube.left(cube.size() - 30)
                                          << "三角形が 12 個あるはずですが、11 個分しかありません";
    QTest::newRow("text that is no PLY")
        << "words.ply" << QByteArray("hello, world\n") << "PLY のファイルではありません";
    QTest::newRow("no mesh extension") << "cube.txt" << cube << ".obj、.off、.stl、.ply";
  }

  void aFileThatCannotBeUsedIsNamedAndChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    const QString path = Write(name, bytes);
    QVERIFY(!path.isEmpty());
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QStringList shown;
    form.showException = [&](const QString& message) { shown << message; };
    const Before before = DrawSomething(form);
    form.OpenMesh(path);
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].contains(name) && shown[0].contains(why), qPrintable(shown[0]));
    ExpectUnchanged(form, before);
  }

  void aMissingFileIsNamed() {
    TForm1 form;
    QStringList shown;
    form.showException = [&](const QString& message) { shown << message; };
    const Before before = DrawSomething(form);
    form.OpenMesh(dir_.filePath("nowhere.stl"));
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].contains("nowhere.stl") && shown[0].contains("読めない"),
             qPrintable(shown[0]));
    ExpectUnchanged(form, before);
  }

  void droppingAMeshFileOpensIt() {
    const QString mesh = Write("dropped.stl", Bytes(samples::StlBinary(samples::CubeTriangles())));
    const QString text = Write("notes.txt", "not a mesh");
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.acceptDrops());
    QStringList shown;
    form.showException = [&](const QString& message) { shown << message; };
    const Before before = DrawSomething(form);
    const QPointF at = QPointF(form.Image1->mapTo(&form, form.Image1->rect().center()));
    auto drag = [&](const QString& path) {
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(path)});
      QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&form, &enter);
      QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&form, &drop);
      QApplication::processEvents();
      return enter.isAccepted() && drop.isAccepted();
    };
    // Another kind of file is refused as it enters: nothing happens, nothing is said.
    QVERIFY(!drag(text));
    QVERIFY(shown.isEmpty());
    ExpectUnchanged(form, before);
    QVERIFY(drag(mesh));
    QTRY_VERIFY(form.subject() && form.subject()->IsMeshFile());
    QCOMPARE(form.statusText->text(), QString("dropped.stl：面 6、辺 12、ピース 1"));
    QVERIFY(shown.isEmpty());
  }

  void cancellingKeepsWhatIsDrawn() {
    const QString path = Write("cube.ply", Bytes(samples::PlyAscii(samples::CubeTriangles())));
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QStringList shown;
    form.showException = [&](const QString& message) { shown << message; };
    const Before before = DrawSomething(form);
    // Every look at the clock a second later: the dialog shows at once, and Cancel is pressed.
    form.progressClock = SteppingClock{1000};
    auto* presser = new CancelPresser(&form);
    form.OpenMesh(path);
    QVERIFY(presser->pressed);
    QVERIFY(shown.isEmpty());
    ExpectUnchanged(form, before);
    delete presser;
    // The window goes on: the same file opens when nobody cancels.
    form.progressClock = {};
    form.OpenMesh(path);
    QCOMPARE(form.statusText->text(), QString("cube.ply：面 6、辺 12、ピース 1"));
  }

  void anEnglishWindowSpeaksEnglishOfMeshes() {
    const QString cube = Write("box.stl", Bytes(samples::StlBinary(samples::CubeTriangles())));
    const QString twoCubes = Write("pair.off", Bytes(samples::OffText(samples::TwoCubes())));
    const QString fin = Write("fin.obj", Bytes(samples::ObjText(samples::CubeWithFin())));
    korvesta::Translations translations;
    QVERIFY(translations.Install(korvesta::Language::kEnglish));
    TForm1 form;
    QStringList shown;
    form.showException = [&](const QString& message) { shown << message; };
    QCOMPARE(form.OpenSolid1->text(), QString("&Open Solid..."));
    QCOMPARE(korvesta::MeshMessages::Filters(), QStringList{"Meshes (*.obj *.off *.stl *.ply)"});
    form.OpenMesh(cube);
    QCOMPARE(form.statusText->text(), QString("box.stl: 6 faces, 12 edges, 1 piece"));
    form.OpenMesh(twoCubes);
    QCOMPARE(form.statusText->text(), QString("pair.off: 12 faces, 24 edges, 2 pieces"));
    form.OpenMesh(fin);
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].startsWith("Cannot open fin.obj.\nThe edge from (") &&
                 shown[0].endsWith(") belongs to 3 faces; paper joins at most two."),
             qPrintable(shown[0]));
  }

  // The dialog lists mesh files in any letter case, and opens where the last one was chosen.
  void openDialogFindsMeshesAndRemembersItsFolder() {
    QDir base(settings_->Folder());
    QVERIFY(base.mkpath("models"));
    const korvesta::OpenRequest request{"open", "mesh", korvesta::MeshMessages::Filters()};
    const QString chosen = base.filePath("models/box.stl");
    QVERIFY(!Write("box.stl", "").isEmpty());
    QVERIFY(QFile::copy(dir_.filePath("box.stl"), chosen));
    QTimer::singleShot(0, [chosen] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      dialog->selectFile(chosen);
      static_cast<QDialog*>(dialog)->accept();
    });
    QCOMPARE(korvesta::AskOpenFile(nullptr, request), chosen);
    QCOMPARE(korvesta::MakeOpenDialog(nullptr, request)->directory().absolutePath(),
             base.filePath("models"));

    QVERIFY(base.mkpath("mixed"));
    const QStringList meshes = {"a.obj", "B.OFF", "c.Stl", "d.PLY"};
    for (const QString& name : meshes + QStringList{"e.txt", "f.objx", "stl"}) {
      QFile file(base.filePath("mixed/" + name));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QStringList matched;
    for (const QString& name : QDir(base.filePath("mixed")).entryList(QDir::Files)) {
      if (korvesta::IsMeshFileName(name)) matched << name;
    }
    QCOMPARE(matched, meshes);
    // The dialog's own filter agrees.
    const auto dialog = korvesta::MakeOpenDialog(nullptr, request);
    dialog->setDirectory(base.filePath("mixed"));
    dialog->show();
    QStringList listed;
    QTRY_VERIFY((listed = Listed(*dialog)).size() >= meshes.size());
    QCOMPARE(listed, meshes);
  }

 private:
  // The files a shown file dialog lists.
  static QStringList Listed(QFileDialog& dialog) {
    QStringList names;
    auto* view = dialog.findChild<QAbstractItemView*>("listView");
    if (view == nullptr || view->model() == nullptr) return names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row) {
      names << view->model()->index(row, 0, root).data().toString();
    }
    names.sort(Qt::CaseInsensitive);
    return names;
  }
};

QTEST_MAIN(OpenMeshTest)
#include "open_mesh_test.moc"
