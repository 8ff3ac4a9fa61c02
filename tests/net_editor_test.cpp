// The net editor driven offscreen through the window: clicks that cut, join and move tabs, a drag
// that moves a piece, undo and redo, the kit it prints, and projects saved and opened again.
#include "app/net_editor.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <fstream>
#include <numbers>
#include <optional>

#include "app/form1.h"
#include "app/kit_dialog.h"
#include "app/subject_name.h"
#include "project/edited_net.h"
#include "tests/meshes/mesh_samples.h"
#include "tests/private_settings.h"

using korvesta::NetEditor;
using korvesta::TForm1;
namespace kit = korvesta::kit;
namespace project = korvesta::project;

namespace {

int CutEdges(const project::EditedNet& net) {
  int cuts = 0;
  for (const project::NetEdge& edge : net.Edges()) cuts += edge.join ? 0 : 1;
  return cuts;
}

kit::Mm Middle(const std::vector<kit::Mm>& polygon) {
  kit::Mm sum{0, 0};
  for (const kit::Mm& p : polygon) sum = sum + p;
  return {sum.x / polygon.size(), sum.y / polygon.size()};
}

// Where a click takes the edge: the middle of a face's side showing it, a pixel into the face.
QPoint EdgePoint(const NetEditor& editor, int edge) {
  const auto& sheets = editor.laidOut().kit.sheets;
  for (int s = 0; s < static_cast<int>(sheets.size()); ++s) {
    for (const kit::PlacedPiece& piece : sheets[s].pieces) {
      for (size_t f = 0; f < piece.faceIds.size(); ++f) {
        const std::vector<kit::Mm>& face = piece.faces[f];
        for (size_t k = 0; k < face.size(); ++k) {
          if (editor.net().EdgeAt({piece.faceIds[f], static_cast<int>(k)}) != edge) continue;
          const kit::Mm side = Middle({face[k], face[(k + 1) % face.size()]});
          const QPointF at = editor.ScreenPoint(s, side);
          const QPointF in = editor.ScreenPoint(s, Middle(face)) - at;
          return (at + in / std::hypot(in.x(), in.y())).toPoint();
        }
      }
    }
  }
  qWarning() << "edge" << edge << "is on no page";
  return {};
}

int FirstFold(const project::EditedNet& net) {
  for (size_t e = 0; e < net.Edges().size(); ++e) {
    if (net.Edges()[e].join) return static_cast<int>(e);
  }
  return -1;
}

// The piece on the pages whose faces include `face`, and its page.
const kit::PlacedPiece* PieceWith(const NetEditor& editor, int face, int* sheet) {
  const auto& sheets = editor.laidOut().kit.sheets;
  for (int s = 0; s < static_cast<int>(sheets.size()); ++s) {
    for (const kit::PlacedPiece& piece : sheets[s].pieces) {
      if (std::find(piece.faceIds.begin(), piece.faceIds.end(), face) != piece.faceIds.end()) {
        *sheet = s;
        return &piece;
      }
    }
  }
  return nullptr;
}

void Drag(QWidget* on, QPoint from, QPoint to) {
  QTest::mousePress(on, Qt::LeftButton, {}, from);
  QTest::mouseMove(on, (from + to) / 2);
  QTest::mouseMove(on, to);
  QTest::mouseRelease(on, Qt::LeftButton, {}, to);
}

}  // namespace

class NetEditorTest : public QObject {
  Q_OBJECT

  std::optional<korvesta::testing::PrivateSettings> settings_;

  // A window showing the cube's net in the editor.
  struct Editing {
    TForm1 form;
    QStringList shown;  // message boxes
    // The cube, or the mesh file `mesh`.
    explicit Editing(const QString& mesh = {}) {
      form.showException = [this](const QString& text) { shown << text; };
      form.resize(1000, 700);
      form.show();
      if (mesh.isEmpty()) {
        form.DrawSolid("cube");
      } else {
        form.OpenMesh(mesh);
      }
      form.EditNet1->trigger();
    }
    NetEditor& editor() { return *form.netEditor(); }
    QWidget* pages() { return form.netEditor()->viewport(); }
  };

 private slots:
  void init() { settings_.emplace(); }
  void cleanup() { settings_.reset(); }

  void editModeFollowsWhatThePictureShows() {
    TForm1 form;
    QVERIFY(!form.EditNet1->isEnabled());
    form.cubeClick();  // the item's net can be edited too
    QVERIFY(form.EditNet1->isEnabled());
    form.N13Click();  // a kaleidoscope's part is no net
    QVERIFY(!form.EditNet1->isEnabled());
    form.DrawSolid("cube");
    form.EditNet1->trigger();
    QVERIFY(form.Editing());
    QVERIFY(form.netEditor()->isVisibleTo(&form));
    QVERIFY(!form.Image1->isVisibleTo(&form));
    QVERIFY(form.statusText->text().contains("部品 1 個"));
    // A new drawing shows the picture again; an unedited net goes with it.
    form.DrawSolid("octahedron");
    QVERIFY(!form.Editing());
    QVERIFY(form.Image1->isVisibleTo(&form));
    QVERIFY(form.netEditor() == nullptr);
  }

  // A click on a fold cuts the net in two; undo puts it back as it was, redo cuts it again, and
  // the title marks the unsaved edit.
  void aClickOnAFoldCutsItAndUndoTakesItBack() {
    Editing window;
    NetEditor& editor = window.editor();
    const project::ProjectData before = editor.Data();
    const int cuts = CutEdges(editor.net());
    QCOMPARE(editor.net().Pieces(), 1);
    QVERIFY(!window.form.windowTitle().contains("*"));
    const int fold = FirstFold(editor.net());
    QTest::mouseClick(window.pages(), Qt::LeftButton, {}, EdgePoint(editor, fold));
    QVERIFY(!editor.net().Edges()[fold].join);
    QCOMPARE(editor.net().Pieces(), 2);
    QCOMPARE(CutEdges(editor.net()), cuts + 1);
    QVERIFY(window.form.windowTitle().startsWith("立方体*"));
    QVERIFY(window.form.statusText->text().contains("部品 2 個"));
    QVERIFY(window.form.Undo1->text().contains("辺を切る"));

    window.form.Undo1->trigger();
    QVERIFY(editor.Data() == before);
    QVERIFY(!window.form.windowTitle().contains("*"));
    QVERIFY(!window.form.Undo1->isEnabled());
    window.form.Redo1->trigger();
    QCOMPARE(editor.net().Pieces(), 2);
    QVERIFY(window.form.windowTitle().contains("*"));
    QVERIFY(window.form.Redo1->shortcuts().contains(QKeySequence("Ctrl+Shift+Z")));
  }

  // A cut edge joins again where it joins two pieces, and is refused where both sides are one
  // piece already: that would close a ring.
  void aClickOnACutJoinsUnlessItClosesARing() {
    Editing window;
    NetEditor& editor = window.editor();
    int ring = -1;
    for (size_t e = 0; e < editor.net().Edges().size() && ring < 0; ++e) {
      if (!editor.net().Edges()[e].join) ring = static_cast<int>(e);
    }
    const project::ProjectData unedited = editor.Data();
    QTest::mouseClick(window.pages(), Qt::LeftButton, {}, EdgePoint(editor, ring));
    QVERIFY(editor.Data() == unedited);
    QCOMPARE(editor.undoStack().count(), 0);
    QVERIFY(window.form.statusText->text().contains("輪"));

    const int fold = FirstFold(editor.net());
    QTest::mouseClick(window.pages(), Qt::LeftButton, {}, EdgePoint(editor, fold));
    QCOMPARE(editor.net().Pieces(), 2);
    QTest::mouseClick(window.pages(), Qt::LeftButton, {}, EdgePoint(editor, fold));
    QCOMPARE(editor.net().Pieces(), 1);
    QVERIFY(editor.net().Edges()[fold].join);
    QCOMPARE(editor.undoStack().count(), 2);
  }

  // A click on a tab moves it to the other side of its edge.
  void aClickOnATabMovesIt() {
    Editing window;
    NetEditor& editor = window.editor();
    const kit::PlacedPiece& piece = editor.laidOut().kit.sheets[0].pieces[0];
    QVERIFY(!piece.tabs.empty());
    const int glue = piece.tabGlues[0];
    QVERIFY(glue >= 0);
    int edge = -1;
    for (int e = 0, glues = 0; e < static_cast<int>(editor.net().Edges().size()); ++e) {
      if (!editor.net().Edges()[e].join && glues++ == glue) edge = e;
    }
    const korvesta::EdgeRef was = editor.laidOut().tabEdges[glue];
    const project::NetEdge& cut = editor.net().Edges()[edge];
    const korvesta::EdgeRef other = was == cut.a ? cut.b : cut.a;
    QVERIFY(was == cut.a || was == cut.b);
    const QPoint tab = editor.ScreenPoint(0, Middle(piece.tabs[0])).toPoint();
    QTest::mouseClick(window.pages(), Qt::LeftButton, {}, tab);
    QVERIFY(editor.net().Edges()[edge].tab == other);
    QVERIFY(editor.laidOut().tabEdges[glue] == other);
    QVERIFY(window.form.Undo1->text().contains("のりしろ"));
  }

  // A piece dragged lies where it was dropped; one dropped on another is drawn red, counted on
  // the status line, and the kit dialog shows it but neither prints nor saves it. Without clashes
  // the dialog's kit is the layout on the screen.
  void aDraggedPieceLiesWhereItWasDropped() {
    Editing window;
    NetEditor& editor = window.editor();
    editor.Edit(project::CutEdge(FirstFold(editor.net())), "cut");
    QCOMPARE(editor.net().Pieces(), 2);
    std::vector<int> roots;  // a face of each piece
    for (const kit::Sheet& sheet : editor.laidOut().kit.sheets) {
      for (const kit::PlacedPiece& piece : sheet.pieces) {
        if (!piece.faceIds.empty()) roots.push_back(piece.faceIds.front());
      }
    }
    QCOMPARE(roots.size(), size_t(2));
    const int moved = roots[0], still = roots[1];
    int sheet = -1;
    const kit::PlacedPiece* piece = PieceWith(editor, moved, &sheet);
    const kit::Mm corner = piece->faces[0][0];
    const int page = sheet;
    const QPoint from = editor.ScreenPoint(sheet, Middle(piece->faces[0])).toPoint();
    const QPoint by(37, 23);
    Drag(window.pages(), from, from + by);
    piece = PieceWith(editor, moved, &sheet);
    QVERIFY(piece);
    QCOMPARE(sheet, page);
    QVERIFY(std::abs(piece->faces[0][0].x - (corner.x + by.x() / editor.Scale())) < 1e-6);
    QVERIFY(std::abs(piece->faces[0][0].y - (corner.y + by.y() / editor.Scale())) < 1e-6);
    QVERIFY(editor.clashes().empty());
    QVERIFY(window.form.Undo1->text().contains("部品を動かす"));
    // The piece dragged is the one R turns: 15° clockwise on the page, whose y runs down.
    const auto direction = [](const kit::PlacedPiece& p) {
      const kit::Mm edge = p.faces[0][1] - p.faces[0][0];
      return std::atan2(edge.y, edge.x);
    };
    const double before = direction(*piece);
    QVERIFY(window.form.TurnRight1->isEnabled());
    window.form.TurnRight1->trigger();
    piece = PieceWith(editor, moved, &sheet);
    QVERIFY(std::abs(std::remainder(direction(*piece) - before - std::numbers::pi / 12,
                                    2 * std::numbers::pi)) < 1e-9);
    window.form.Undo1->trigger();
    piece = PieceWith(editor, moved, &sheet);
    // Dragged round its middle with the right button: a quarter turn clockwise, in 15° steps;
    // with Shift, as far as the pointer went.
    const auto turnBy = [&](QPointF start, QPointF end, Qt::KeyboardModifiers modifiers) {
      const double was = direction(*PieceWith(editor, moved, &sheet));
      QTest::mousePress(window.pages(), Qt::RightButton, modifiers, start.toPoint());
      QMouseEvent move(QEvent::MouseMove, end, window.pages()->mapToGlobal(end), Qt::NoButton,
                       Qt::RightButton, modifiers);
      QApplication::sendEvent(window.pages(), &move);
      QTest::mouseRelease(window.pages(), Qt::RightButton, modifiers, end.toPoint());
      return std::remainder(direction(*PieceWith(editor, moved, &sheet)) - was,
                            2 * std::numbers::pi) *
             180 / std::numbers::pi;
    };
    kit::Mm low{1e9, 1e9}, high{-1e9, -1e9};
    for (const auto& face : piece->faces) {
      for (const kit::Mm& p : face) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
      }
    }
    const QPointF middle = editor.ScreenPoint(sheet, {(low.x + high.x) / 2, (low.y + high.y) / 2});
    const QPointF right = middle + QPointF(40, 0), below = middle + QPointF(2, 40);
    QVERIFY(std::abs(turnBy(right, below, Qt::NoModifier) - 90) < 1e-6);
    window.form.Undo1->trigger();
    // As far as the pointer went round the middle, whole pixels and all: not a step of 15°.
    const QPointF a = QPointF(right.toPoint()) - middle, b = QPointF(below.toPoint()) - middle;
    const double free =
        (std::atan2(b.y(), b.x()) - std::atan2(a.y(), a.x())) * 180 / std::numbers::pi;
    QVERIFY(std::abs(free - 90) > 1);
    QVERIFY(std::abs(turnBy(right, below, Qt::ShiftModifier) - free) < 1e-6);
    window.form.Undo1->trigger();
    piece = PieceWith(editor, moved, &sheet);

    std::optional<kit::Kit> printed;
    window.form.runKitDialog = [&](korvesta::KitDialog& dialog) {
      dialog.WaitForLayout();
      printed = dialog.CurrentKit();
      QVERIFY(!dialog.Clashing());
      QVERIFY(dialog.PrintButton->isEnabled());
    };
    window.form.Kit1->trigger();
    QVERIFY(printed.has_value());
    QCOMPARE(printed->edgeMm, editor.laidOut().kit.edgeMm);
    const auto onScreen = project::PlacesOf(editor.laidOut().kit);
    const auto onPaper = project::PlacesOf(*printed);
    QCOMPARE(onPaper.size(), onScreen.size());
    for (size_t i = 0; i < onScreen.size(); ++i) {
      QCOMPARE(onPaper[i].face, onScreen[i].face);
      QVERIFY(std::abs(onPaper[i].at.x - onScreen[i].at.x) < 1e-9);
      QVERIFY(std::abs(onPaper[i].at.y - onScreen[i].at.y) < 1e-9);
    }

    // Onto the other piece.
    const kit::PlacedPiece* target = PieceWith(editor, still, &sheet);
    const QPoint onto = editor.ScreenPoint(sheet, Middle(target->faces[0])).toPoint();
    piece = PieceWith(editor, moved, &sheet);
    Drag(window.pages(), editor.ScreenPoint(sheet, Middle(piece->faces[0])).toPoint(), onto);
    QVERIFY(!editor.clashes().empty());
    QVERIFY(window.form.statusText->text().contains("重なるかはみ出す部品: 2"));
    const QImage shot = window.pages()->grab().toImage();
    const QColor red = shot.pixelColor(onto);
    QVERIFY2(red.red() > red.green() + 40, qPrintable(red.name()));
    bool refused = false;
    window.form.runKitDialog = [&](korvesta::KitDialog& dialog) {
      dialog.WaitForLayout();
      refused = dialog.Clashing() && !dialog.PrintButton->isEnabled() &&
                !dialog.SaveButton->isEnabled() && dialog.PreviewText().contains("部品 P");
    };
    window.form.Kit1->trigger();
    QVERIFY(refused);
  }

  // A project saved and opened again is the same project, in a window of its own, whether its
  // subject is a solid of the catalogue or a mesh the file carries; the title names its file,
  // and the File menu offers it again.
  void aSavedProjectOpensAsItWasSaved_data() {
    QTest::addColumn<QString>("mesh");
    QTest::addColumn<QString>("subject");
    QTest::newRow("solid") << QString() << "立方体";
    QTest::newRow("mesh") << "torus.off"
                          << "torus.off";
  }

  void aSavedProjectOpensAsItWasSaved() {
    QFETCH(QString, mesh);
    QFETCH(QString, subject);
    QTemporaryDir dir;
    if (!mesh.isEmpty()) {
      mesh = dir.filePath(mesh);
      std::ofstream(QFile::encodeName(mesh).toStdString())
          << korvesta::meshes::samples::OffText(korvesta::meshes::samples::Torus(12, 6));
    }
    const QString path = dir.filePath("made.korvesta");
    project::ProjectData saved;
    {
      Editing window(mesh);
      QVERIFY(window.form.Editing());
      NetEditor& editor = window.editor();
      editor.Edit(project::CutEdge(FirstFold(editor.net())), "cut");
      const QPoint from =
          editor.ScreenPoint(0, Middle(editor.laidOut().kit.sheets[0].pieces[0].faces[0]))
              .toPoint();
      Drag(window.pages(), from, from + QPoint(15, 40));
      QVERIFY(!editor.net().Places().empty());
      int asked = 0;
      QStringList filters;
      window.form.askSavePath = [&](const korvesta::SaveRequest& request) {
        ++asked;
        filters = request.filters;
        return path;
      };
      window.form.SaveProject1->trigger();
      QCOMPARE(asked, 1);
      QCOMPARE(filters, QStringList{"KORVESTA プロジェクト (*.korvesta)"});
      QVERIFY(QFile::exists(path));
      QCOMPARE(window.form.windowTitle().section(" - ", 0, 0), QString("made.korvesta"));
      QCOMPARE(window.form.projectPath(), path);
      saved = editor.Data();
      // Saved again to the same file without asking.
      window.form.SaveProject1->trigger();
      QCOMPARE(asked, 1);
    }
    TForm1 form;
    form.DrawSolid("octahedron");
    form.askOpenPath = [&](const korvesta::OpenRequest&) { return path; };
    form.OpenProject1->trigger();
    QVERIFY(form.Editing());
    QVERIFY(form.subject() == form.netEditor()->net().subject());
    QCOMPARE(korvesta::SubjectName(*form.subject()), subject);
    QVERIFY(form.netEditor()->Data() == saved);
    QVERIFY(form.netEditor()->undoStack().isClean());
    const QList<QAction*> recent = form.RecentProjects1->actions();
    QCOMPARE(recent.size(), qsizetype(1));
    QVERIFY(recent[0]->text().contains("made.korvesta"));
  }

  // A file that is no project, or names what does not exist, leaves the window as it was and
  // says which file and why.
  void aBadProjectKeepsWhatTheWindowHad_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("why");
    QTest::newRow("not JSON") << QByteArray("cube, please")
                              << "プロジェクトのファイルではありません";
    QTest::newRow("no project") << QByteArray(R"({"format": "something else"})")
                                << "KORVESTA のプロジェクトのファイルではありません";
    QTest::newRow("unknown solid")
        << QByteArray(R"({"format": "korvesta-project", "version": 1,)"
                      R"( "subject": {"solid": "hypercube"}, "edges": []})")
        << "「hypercube」";
  }

  void aBadProjectKeepsWhatTheWindowHad() {
    QFETCH(QByteArray, text);
    QFETCH(QString, why);
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.korvesta");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    Editing window;
    NetEditor* editor = window.form.netEditor();
    editor->Edit(project::CutEdge(FirstFold(editor->net())), "cut");
    int asked = 0;
    window.form.askSaveChanges = [&](const QString&) {
      ++asked;
      return QMessageBox::Cancel;
    };
    window.form.OpenProjectFile(path);
    QCOMPARE(window.shown.size(), qsizetype(1));
    QVERIFY2(window.shown[0].contains("bad.korvesta") && window.shown[0].contains(why),
             qPrintable(window.shown[0]));
    QVERIFY(window.form.statusText->text().contains("bad.korvesta"));
    QVERIFY(window.form.netEditor() == editor);
    QVERIFY(window.form.subject() == korvesta::Subject::Solid("cube"));
    QCOMPARE(asked, 0);  // nothing to lose: the file never opened
  }

  // Closing with unsaved edits asks first: Cancel keeps the window, Discard closes it.
  void closingWithUnsavedEditsAsks() {
    Editing window;
    NetEditor& editor = window.editor();
    QVERIFY(window.form.close());  // nothing edited: nothing asked
    window.form.show();
    editor.Edit(project::CutEdge(FirstFold(editor.net())), "cut");
    QStringList asked;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    window.form.askSaveChanges = [&](const QString& name) {
      asked << name;
      return answer;
    };
    QVERIFY(!window.form.close());
    QVERIFY(window.form.isVisible());
    answer = QMessageBox::Discard;
    QVERIFY(window.form.close());
    QCOMPARE(asked, (QStringList{"立方体", "立方体"}));
  }
};

QTEST_MAIN(NetEditorTest)
#include "net_editor_test.moc"
