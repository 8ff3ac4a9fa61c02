// The kit dialog: true size, paper, copies, tabs, labels and perforation for the item drawn last,
// with a live preview of the first page and buttons to print and to save.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/colouring_box.h"
#include "app/file_dialog.h"
#include "app/model_size_box.h"
#include "app/subject_name.h"
#include "drawing/state.h"
#include "kit/kit.h"
#include "render/kit_paint.h"

class QPrinter;
class QThread;

namespace korvesta {

class QtPrinter;

// The paper and the choices the kit dialog remembers from its last use (length left to the
// program).
kit::KitOptions RememberedKitOptions();
// The length a kit of the subject takes with them when none is typed; 0 when it makes no kit.
double KitLengthMm(const Subject& what);

// A kit of a net the maker edited, as the net editor lays it out: the dialog starts from the
// editor's options, so that the kit it prints is the layout on the screen.
struct EditedKit {
  kit::KitSource source;
  kit::KitOptions options;
};

class KitDialog final : public QDialog {
  Q_OBJECT
 public:
  // `edited`: the kit of an edited net rather than the subject's own; a layout whose pieces
  // overlap or leave the paper is then refused.
  explicit KitDialog(const Subject& what, QWidget* parent = nullptr,
                     std::optional<EditedKit> edited = std::nullopt);
  // Remembers the paper, the orientation and the other choices for the next kit.
  ~KitDialog() override;

  // What the kit is made of.
  const Subject& subject() const { return what_; }
  // The options the controls hold.
  kit::KitOptions Options() const;
  // The kit laid out from them, when it could be; while a layout runs, the last one laid out.
  // An edited net's kit whose pieces clash is here too, but it prints and saves only once moved
  // apart (Clashing()).
  const std::optional<kit::Kit>& CurrentKit() const { return kit_; }
  // Whether a large kit is being laid out on the worker thread (printing and saving wait).
  bool LayingOut() const { return worker_ != nullptr; }
  bool Clashing() const { return clashing_; }
  // Waits until the kit follows the options; the preview, page count and buttons are updated.
  void WaitForLayout();
  // The preview of the first page, the page count, or why there is no kit.
  QString PreviewText() const { return info_->text(); }

  // Replaceable so tests can answer them: the file to save to ("" for cancel), the print dialog,
  // and the message box.
  std::function<QString(const SaveRequest& request)> askSavePath;
  std::function<bool(QPrinter&)> printDialog;
  std::function<void(const QString&)> showMessage;
  std::function<void(const QString&)> showInformation;

  QDoubleSpinBox* EdgeBox;
  QPushButton* AutoLengthButton;  // back to the length that fits the paper
  ModelSizeBox* SizeBox;          // the model's largest extent, in step with the length
  QComboBox* PaperBox;
  QComboBox* OrientationBox;
  QSpinBox* CopiesBox;
  QCheckBox* TabsBox;
  QDoubleSpinBox* TabDepthBox;
  QCheckBox* LabelsBox;
  QCheckBox* PerforateBox;
  QCheckBox* MarksBox;
  ColouringBox* ColoursBox;
  QCheckBox* ColourTabsBox;  // tabs in the colour of the face they glue under
  QComboBox* PictureDpiBox;  // how finely a file's pictures print
  QLabel* Preview;
  QPushButton* PreviousButton;
  QPushButton* NextButton;
  QLabel* PageLabel;  // "3 / 6"
  QSpinBox* ZoomBox;  // per cent
  QPushButton* PrintButton;
  QPushButton* SaveButton;
  QPushButton* HelpButton;

  // The page the preview shows, from 0, and how many there are.
  int Page() const { return page_; }
  int PageCount() const;
  // Shows the help page; replaceable so tests need no window.
  std::function<void()> showHelp;

 public slots:
  void Update();
  void PrintClick();
  void SaveClick();

 private:
  // The steps of building the dialog, in the order its fields take the focus.
  QFormLayout* BuildOptions();
  QVBoxLayout* BuildPreview();
  QHBoxLayout* BuildButtons();
  void Arrange(QFormLayout* options, QVBoxLayout* preview, QHBoxLayout* buttons);
  void UseStandardDialogs();
  void FollowOptions();
  void LoadSettings();
  // The preview's width at 100 %: the page as large as the area shows it whole.
  int PreviewWidth() const;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void ShowPage(int page);
  // Sets the length to the largest that fits the paper.
  void FitLength();
  int PiecesPerModel() const;
  // Lays the kit out on the worker thread, and again once it is done if the options changed.
  void StartLayout();
  void ShowLayout(kit::KitResult result);

  Subject what_;
  std::shared_ptr<const kit::KitSource> source_;
  std::optional<kit::KitOptions> editedOptions_;  // the net editor's, for an edited net
  bool clashing_ = false;  // the edited kit's pieces clash: shown, never printed
  std::optional<kit::Kit> kit_;
  QLabel* info_;
  QWidget* previewArea_ = nullptr;  // where the page is shown
  bool building_ = true;            // controls being set up: no layout yet
  int page_ = 0;
  bool lengthTyped_ = false;  // the user set the length: it no longer follows the paper
  bool fittingLength_ = false;
  QThread* worker_ = nullptr;  // the layout running, if any
  bool layOutAgain_ = false;   // the options changed while it ran
};

// Prints every sheet of the kit at true size as one job, through the same checks as the picture:
// a queue that cannot take it is refused before drawing, and a job is sent only when every page
// is drawn; `progress` may stop it, and then nothing is sent. Returns "" (printed or stopped) or
// the reason in the window's language.
QString PrintKit(QtPrinter& printer, const kit::Kit& kit, const PageProgress& progress = {});

}  // namespace korvesta
