// The solid view driven offscreen: opened from the menu, following the drawing, played, turned,
// zoomed, saved.
#include "app/solid_view.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QVector3D>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/form1.h"
#include "app/kit_dialog.h"
#include "tests/private_settings.h"

using korvesta::SolidView;
using korvesta::TForm1;

class SolidViewTest : public QObject {
  Q_OBJECT

  std::optional<korvesta::testing::PrivateSettings> settings_;

 private:
  static QAction* Item(TForm1& form, const char* name) { return form.findChild<QAction*>(name); }
  // Opens the view from the menu, in its own tool window.
  static SolidView* Open(TForm1& form) {
    Item(form, "Solid1")->trigger();
    auto* tool = form.findChild<QWidget*>("SolidWindow");
    return tool && tool->isVisible() ? form.findChild<SolidView*>("SolidView") : nullptr;
  }
  // Share of the picture's pixels that are not white: how much of the model shows.
  static double Covered(SolidView& view) {
    const QImage image = view.picture->grab().toImage();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) inked += image.pixelColor(x, y) != QColor(Qt::white);
    }
    return static_cast<double>(inked) / (image.width() * image.height());
  }

 private slots:
  void init() { settings_.emplace(); }
  void cleanup() { settings_.reset(); }

  // The view colours the faces as a kit would print them: on the closed octahedron no two faces
  // that meet along an edge share a colour, and each face keeps its colour while it folds.
  void coloursTheFacesAsTheKitWould() {
    SolidView view;
    view.Show(korvesta::Subject::Solid("octahedron"));
    QCOMPARE(view.colours->Colouring(), korvesta::kit::Colouring::kNone);
    for (const auto& face : view.picture->frame.faces) QCOMPARE(face.colour, -1);
    view.colours->SetColouring(korvesta::kit::Colouring::kNeighbours);
    const auto closed = view.picture->frame.faces;
    QCOMPARE(closed.size(), std::size_t(8));
    auto same = [](const korvesta::Vec3& a, const korvesta::Vec3& b) {
      return std::abs(double(a.x - b.x)) + std::abs(double(a.y - b.y)) +
                 std::abs(double(a.z - b.z)) <
             1e-6;
    };
    int sharedEdges = 0;
    for (std::size_t f = 0; f < closed.size(); ++f) {
      QVERIFY(closed[f].colour >= 0);
      for (std::size_t g = f + 1; g < closed.size(); ++g) {
        int common = 0;
        for (const auto& a : closed[f].corners) {
          for (const auto& b : closed[g].corners) common += same(a, b);
        }
        if (common < 2) continue;
        ++sharedEdges;
        QVERIFY(closed[f].colour != closed[g].colour);
      }
    }
    QCOMPARE(sharedEdges, 12);
    view.SetProgress(0.5);
    for (std::size_t f = 0; f < closed.size(); ++f) {
      QCOMPARE(view.picture->frame.faces[f].colour, closed[f].colour);
    }
    // A new subject keeps the choice.
    view.Show(korvesta::Subject::Solid("cube"));
    QCOMPARE(view.colours->Colouring(), korvesta::kit::Colouring::kNeighbours);
    QVERIFY(view.picture->frame.faces[0].colour >= 0);
  }

  void beforeAnyDrawingItShowsAHint() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    SolidView* view = Open(form);
    QVERIFY(view);
    QVERIFY(view->picture->frame.faces.empty());
    QVERIFY(!view->picture->params.caption.isEmpty());
    QVERIFY(!view->playButton->isEnabled());
    QVERIFY(!view->saveButton->isEnabled());
  }

  // Opening and closing the view, by the menu or by its close box, leaves the main window and its
  // picture alone, and the menu's check mark tells whether it is open.
  void opensBesideTheWindowAndToggles() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Item(form, "cube")->trigger();
    const QSize window = form.size();
    const QSize image = form.Image1->size();
    QAction* toggle = Item(form, "Solid1");
    QVERIFY(toggle->isCheckable());
    QVERIFY(!toggle->isChecked());
    SolidView* view = Open(form);
    QVERIFY(view);
    QVERIFY(toggle->isChecked());
    QApplication::processEvents();
    QCOMPARE(form.size(), window);
    QCOMPARE(form.Image1->size(), image);
    QWidget* tool = form.findChild<QWidget*>("SolidWindow");
    QVERIFY(tool->isWindow());
    QVERIFY(!form.geometry().intersects(tool->geometry()) ||
            tool->geometry().right() >= form.screen()->availableGeometry().right());
    toggle->trigger();
    QVERIFY(!tool->isVisible());
    QVERIFY(!toggle->isChecked());
    toggle->trigger();
    QVERIFY(tool->isVisible());
    tool->close();
    QVERIFY(!toggle->isChecked());
    QApplication::processEvents();
    QCOMPARE(form.size(), window);
    QCOMPARE(form.Image1->size(), image);
  }

  // A window sized by hand keeps its picture whole when the view opens.
  void aWindowSizedByHandKeepsItsPicture() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(700, 500);
    QTRY_COMPARE(form.width(), 700);
    const QSize image = form.Image1->size();
    QVERIFY(Open(form));
    QApplication::processEvents();
    QCOMPARE(form.Image1->size(), image);
  }

  void followsTheDrawingPlaysAndTurns() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Item(form, "cube")->trigger();
    SolidView* view = Open(form);
    QVERIFY(view);
    // The cube, closed: its six faces.
    QCOMPARE(view->picture->frame.faces.size(), size_t(6));
    QVERIFY(view->picture->frame.closed);
    QVERIFY(view->saveButton->isEnabled());

    // Play: it starts flat and holds closed after about three seconds.
    view->Play();
    QVERIFY(view->Playing());
    QVERIFY(view->Progress() < 0.5);
    QTRY_VERIFY_WITH_TIMEOUT(view->Progress() > 0 && view->Progress() < 1, 2000);
    QVERIFY(!view->picture->frame.closed);
    QTRY_VERIFY_WITH_TIMEOUT(!view->Playing(), 5000);
    QCOMPARE(view->Progress(), 1.0);
    QCOMPARE(view->slider->value(), 1000);

    // The slider folds it half way.
    view->slider->setSliderPosition(500);
    QCOMPARE(view->Progress(), 0.5);

    // Drag turns, the wheel zooms, a double click resets.
    const auto before = view->picture->params.turn;
    QWidget* picture = view->picture;
    const QPoint middle = picture->rect().center();
    QTest::mousePress(picture, Qt::LeftButton, {}, middle);
    QMouseEvent move(QEvent::MouseMove, middle + QPoint(40, 10), picture->mapToGlobal(middle),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, middle + QPoint(40, 10));
    QVERIFY(view->picture->params.turn.m[0][0] != before.m[0][0]);
    QWheelEvent wheel(QPointF(middle), QPointF(picture->mapToGlobal(middle)), {}, {0, 240},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(picture, &wheel);
    QVERIFY(view->picture->params.zoom > 1.1);
    QTest::mouseDClick(picture, Qt::LeftButton, {}, middle);
    QCOMPARE(view->picture->params.zoom, 1.0);
    QCOMPARE(view->picture->params.turn.m[0][0], before.m[0][0]);

    // Another item, while playing: the view switches to it.
    view->Play();
    Item(form, "N333351")->trigger();  // the snub dodecahedron
    QCOMPARE(view->picture->frame.faces.size(), size_t(92));
    QVERIFY(!view->Playing());
    QVERIFY(Covered(*view) > 0.05);
    // A redraw keeps it; a kaleidoscope's part shows flat with a line saying what it builds.
    form.Button1Click();
    QCOMPARE(view->picture->frame.faces.size(), size_t(92));
    Item(form, "N13")->trigger();
    QVERIFY(!view->picture->frame.faces.empty());
    QVERIFY(view->picture->params.caption.contains("パーツ"));
    QVERIFY(!view->saveButton->isEnabled());
    view->Play();
    QTRY_VERIFY_WITH_TIMEOUT(!view->Playing(), 5000);
    QVERIFY(Covered(*view) > 0.01);
  }

  // A star's part shows the whole star: the small stellated dodecahedron's twelve points of five
  // faces each, closed; playing folds one part down onto its place; it saves as one closed solid.
  void aStarsPartShowsTheWholeStar() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Item(form, "N18")->trigger();
    SolidView* view = Open(form);
    QVERIFY(view);
    QCOMPARE(view->picture->frame.faces.size(), size_t(12 * 5));
    QVERIFY(view->picture->frame.closed);
    QVERIFY(view->picture->params.caption.contains("パーツ"));
    QVERIFY(view->saveButton->isEnabled());
    view->slider->setSliderPosition(500);
    // Every part and the dodecahedron's face the folding one lands on.
    QCOMPARE(view->picture->frame.faces.size(), size_t(12 * 5 + 1));
    QVERIFY(!view->picture->frame.closed);
    QTemporaryDir dir;
    view->chooseSaveFile = [&](const korvesta::SaveRequest&) { return dir.filePath("star.stl"); };
    QStringList errors;
    view->showError = [&](const QString& message) { errors << message; };
    view->saveButton->click();
    QCOMPARE(QFileInfo(dir.filePath("star.stl")).size(), qint64(84 + 50 * 60));
    QVERIFY(errors.isEmpty());
  }

  // The solid is saved at the kit's length: what the kit dialog offers for the subject, or what the
  // user left it at there; an OBJ of the octahedron then has edges of exactly that length.
  void savesAtTheKitsLength() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    SolidView* view = Open(form);
    QVERIFY(view);
    form.DrawSolid("snub-cube");
    QCOMPARE(view->edgeMm->value(),
             korvesta::KitDialog(korvesta::Subject::Solid("snub-cube")).EdgeBox->value());
    Item(form, "octa")->trigger();
    const double offered = korvesta::KitDialog(korvesta::Subject::Item(2)).EdgeBox->value();
    QCOMPARE(view->edgeMm->value(), offered);
    form.runKitDialog = [](korvesta::KitDialog& dialog) { dialog.EdgeBox->setValue(40); };
    form.Kit1->trigger();
    QCOMPARE(view->edgeMm->value(), 40.0);

    QTemporaryDir dir;
    view->chooseSaveFile = [&](const korvesta::SaveRequest&) { return dir.filePath("octa.obj"); };
    view->saveButton->click();
    QFile obj(dir.filePath("octa.obj"));
    QVERIFY(obj.open(QIODevice::ReadOnly));
    std::vector<QVector3D> points;
    for (const QByteArray& line : obj.readAll().split('\n')) {
      const QList<QByteArray> words = line.split(' ');
      if (words.size() == 4 && words[0] == "v") {
        points.emplace_back(words[1].toFloat(), words[2].toFloat(), words[3].toFloat());
      }
    }
    QCOMPARE(points.size(), std::size_t(6));
    float nearest = 1e9f;
    for (std::size_t i = 0; i < points.size(); ++i) {
      for (std::size_t j = i + 1; j < points.size(); ++j) {
        nearest = std::min(nearest, (points[i] - points[j]).length());
      }
    }
    QVERIFY2(std::abs(nearest - 40) < 1e-4, qPrintable(QString::number(nearest)));
  }

  void savesTheSolidAndReportsFailures() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Item(form, "octa")->trigger();
    SolidView* view = Open(form);
    QVERIFY(view);
    QTemporaryDir dir;
    QString chosen = dir.filePath("octa");
    view->chooseSaveFile = [&](const korvesta::SaveRequest&) { return chosen; };
    QStringList errors;
    view->showError = [&](const QString& message) { errors << message; };
    view->saveButton->click();
    // No extension: STL, 84 bytes of header and count, 50 per triangle.
    QCOMPARE(QFileInfo(dir.filePath("octa.stl")).size(), qint64(84 + 50 * 8));
    chosen = dir.filePath("octa.obj");
    view->saveButton->click();
    QVERIFY(QFileInfo(chosen).size() > 0);
    QVERIFY(errors.isEmpty());
    chosen = dir.filePath("missing/octa.stl");
    view->saveButton->click();
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors[0].contains("missing/octa.stl"));
    // Cancelling the dialog does nothing.
    chosen.clear();
    view->saveButton->click();
    QCOMPARE(errors.size(), 1);
  }
};

QTEST_MAIN(SolidViewTest)
#include "solid_view_test.moc"
