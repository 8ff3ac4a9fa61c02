// The catalogue's solids in the window: a menu by family and a chooser that finds them by name.
#include "app/solid_chooser.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "app/language.h"
#include "render/solid_paint.h"
#include "solids/fold_frame.h"
#include "solids/polyhedra.h"

namespace korvesta {

namespace {

// Johnson solids per submenu: a list short enough to read at a glance.
constexpr int kJohnsonGroup = 20;
constexpr int kIconPx = 56;

struct FamilyMenu {
  PolyhedronFamily family;
  const char* caption;
};
// Prisms and their duals share one submenu each: four families of eighteen sizes.
constexpr FamilyMenu kFamilies[] = {
    {PolyhedronFamily::kPlatonic, QT_TRANSLATE_NOOP("korvesta::SolidChooser", "正多面体(&P)")},
    {PolyhedronFamily::kArchimedean,
     QT_TRANSLATE_NOOP("korvesta::SolidChooser", "アルキメデスの立体(&A)")},
    {PolyhedronFamily::kCatalan, QT_TRANSLATE_NOOP("korvesta::SolidChooser", "カタランの立体(&C)")},
    {PolyhedronFamily::kJohnson,
     QT_TRANSLATE_NOOP("korvesta::SolidChooser", "ジョンソンの立体(&J)")},
    {PolyhedronFamily::kPrism, QT_TRANSLATE_NOOP("korvesta::SolidChooser", "角柱(&R)")},
    {PolyhedronFamily::kAntiprism, QT_TRANSLATE_NOOP("korvesta::SolidChooser", "反角柱(&N)")},
    {PolyhedronFamily::kBipyramid, QT_TRANSLATE_NOOP("korvesta::SolidChooser", "双角錐(&B)")},
    {PolyhedronFamily::kTrapezohedron,
     QT_TRANSLATE_NOOP("korvesta::SolidChooser", "ねじれ双角錐(&T)")},
};

// The solid closed, every face outlined, as one frame of the solid view.
SolidFrame ClosedFrame(const Solid& solid) {
  SolidFrame frame;
  frame.closed = true;
  for (const auto& loop : solid.faces) {
    FrameFace face;
    for (const int v : loop) face.corners.push_back(solid.vertices[static_cast<std::size_t>(v)]);
    face.glue.assign(loop.size(), -1);
    frame.faces.push_back(std::move(face));
  }
  return frame;
}

// Where each row keeps what the search matches.
constexpr int kSearchRole = Qt::UserRole + 1;
constexpr int kDieRole = Qt::UserRole + 2;

// A menu caption without its accelerator: "反角柱(&N)" -> "反角柱", "&Antiprisms" -> "Antiprisms".
QString WithoutAccelerator(QString caption) {
  static const QRegularExpression kJapaneseKey(QStringLiteral("\\(&.\\)"));
  return caption.remove(kJapaneseKey).remove(u'&');
}

// The faces of a fair die the solid makes: a solid whose faces are all alike (Platonic, Catalan,
// bipyramid, trapezohedron) lands on each face alike; 0 for any other.
int DieFaces(const PolyhedronInfo& info) {
  const bool alike = info.family == PolyhedronFamily::kPlatonic ||
                     info.family == PolyhedronFamily::kCatalan ||
                     info.family == PolyhedronFamily::kBipyramid ||
                     info.family == PolyhedronFamily::kTrapezohedron;
  const Solid* solid = alike ? FindPolyhedron(info.key) : nullptr;
  return solid != nullptr ? static_cast<int>(solid->faces.size()) : 0;
}

// Everything the search field matches, in one string: both names, the key, the menu the solid
// is under in both languages (so that 反角柱 finds 正五角反柱), and die words for a fair die.
QString SearchText(const PolyhedronInfo& info) {
  QString text = QString::fromStdString(info.nameJa + ' ' + info.nameEn + ' ' + info.key);
  for (const FamilyMenu& family : kFamilies) {
    if (family.family != info.family) continue;
    text += ' ' + WithoutAccelerator(QString::fromUtf8(family.caption)) + ' ' +
            WithoutAccelerator(SolidChooser::tr(family.caption));
  }
  if (DieFaces(info) > 0) text += QStringLiteral(" die dice サイコロ");
  return text;
}

}  // namespace

QString SolidName(const PolyhedronInfo& info) {
  if (CurrentLanguage() == Language::kJapanese) return QString::fromStdString(info.nameJa);
  QString name = QString::fromStdString(info.nameEn);
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name;
}

QMenu* AddSolidMenu(QMenuBar& bar, const std::function<void(const std::string&)>& chosen,
                    const std::function<void()>& openChooser) {
  QMenu* menu = bar.addMenu(SolidChooser::tr("立体(&S)"));
  const std::span<const PolyhedronInfo> all = Polyhedra();
  for (const FamilyMenu& family : kFamilies) {
    std::vector<const PolyhedronInfo*> members;
    for (const PolyhedronInfo& info : all) {
      if (info.family == family.family) members.push_back(&info);
    }
    if (members.empty()) continue;
    QMenu* sub = menu->addMenu(SolidChooser::tr(family.caption));
    const bool grouped = family.family == PolyhedronFamily::kJohnson;
    for (std::size_t i = 0; i < members.size(); ++i) {
      QMenu* target = sub;
      if (grouped) {
        const std::size_t first = i - i % kJohnsonGroup;
        const std::size_t last = std::min(members.size(), first + kJohnsonGroup) - 1;
        if (i == first) {
          sub->addMenu(QString::fromStdString(members[first]->key + " – " + members[last]->key));
        }
        target = sub->actions().back()->menu();
      }
      const std::string key = members[i]->key;
      target->addAction(SolidName(*members[i]), [chosen, key] { chosen(key); });
    }
  }
  menu->addSeparator();
  QAction* choose = menu->addAction(SolidChooser::tr("立体を選ぶ(&C)..."), openChooser);
  choose->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  return menu;
}

QIcon SolidIcon(const std::string& key, int sizePx) {
  const Solid* solid = FindPolyhedron(key);
  QImage image(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  if (solid != nullptr) {
    QPainter painter(&image);
    PaintSolidView(painter, image.rect(), ClosedFrame(*solid), SolidViewParams{});
  }
  return QIcon(QPixmap::fromImage(image));
}

SolidChooser::SolidChooser(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("立体を選ぶ"));
  auto* layout = new QVBoxLayout(this);
  search = new QLineEdit(this);
  search->setPlaceholderText(tr("名前 / name / key"));
  search->setClearButtonEnabled(true);
  layout->addWidget(search);
  list = new QListWidget(this);
  list->setIconSize(QSize(kIconPx, kIconPx));
  list->setUniformItemSizes(true);
  for (const PolyhedronInfo& info : Polyhedra()) {
    auto* item = new QListWidgetItem(
        SolidIcon(info.key, kIconPx),
        SolidName(info) + QStringLiteral("\n") +
            QString::fromStdString(
                (CurrentLanguage() == Language::kJapanese ? info.nameEn : info.nameJa) + " · " +
                info.key),
        list);
    item->setData(Qt::UserRole, QString::fromStdString(info.key));
    item->setData(kSearchRole, SearchText(info));
    item->setData(kDieRole, DieFaces(info));
  }
  list->setCurrentRow(0);
  layout->addWidget(list);
  nothing = new QLabel(tr("この名前の立体はありません。"), this);
  nothing->setObjectName("NothingFound");
  nothing->setAlignment(Qt::AlignCenter);
  nothing->hide();
  layout->addWidget(nothing);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(search, &QLineEdit::textChanged, this, &SolidChooser::Filter);
  // Enter in the search field takes the first solid it still shows.
  connect(search, &QLineEdit::returnPressed, this, [this] {
    if (list->currentItem() != nullptr && !list->currentItem()->isHidden()) accept();
  });
  resize(420, 560);
}

void SolidChooser::Filter(const QString& text) {
  const QString needle = text.trimmed();
  // "d10" asks for the ten-sided die: exactly that many faces, not d100's.
  static const QRegularExpression kDie(QStringLiteral("^[dD](\\d{1,3})$"));
  const QRegularExpressionMatch die = kDie.match(needle);
  QListWidgetItem* first = nullptr;
  for (int row = 0; row < list->count(); ++row) {
    QListWidgetItem* item = list->item(row);
    const bool shown =
        die.hasMatch() ? item->data(kDieRole).toInt() == die.captured(1).toInt()
                       : item->data(kSearchRole).toString().contains(needle, Qt::CaseInsensitive);
    item->setHidden(!shown);
    if (shown && first == nullptr) first = item;
  }
  if (list->currentItem() == nullptr || list->currentItem()->isHidden()) {
    list->setCurrentItem(first);
  }
  nothing->setVisible(first == nullptr);
}

std::string SolidChooser::Chosen() const {
  if (result() != QDialog::Accepted || list->currentItem() == nullptr ||
      list->currentItem()->isHidden()) {
    return {};
  }
  return list->currentItem()->data(Qt::UserRole).toString().toStdString();
}

}  // namespace korvesta
