// Japanese source texts for the core's problem codes; English comes from the translations.
#include "app/problem_text.h"

#include <QCoreApplication>
#include <array>
#include <cerrno>
#include <string>
#include <utility>

namespace korvesta {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("korvesta::ProblemText", text); }

// The common reasons in the window's language; others by their number.
QString SystemReason(int error) {
  switch (error) {
    case 0:
      return Tr("書き込みが途中で失敗しました");
    case EACCES:
    case EPERM:
      return Tr("書き込む許可がありません");
    case ENOENT:
      return Tr("そのフォルダはありません");
    case ENOSPC:
      return Tr("ディスクに空きがありません");
    case EROFS:
      return Tr("読み出し専用の場所です");
    case ENAMETOOLONG:
      return Tr("名前が長すぎます");
    case EISDIR:
      return Tr("同じ名前のフォルダがあります");
    default:
      return Tr("エラー番号 %1").arg(error);
  }
}

QString Mm(double mm) { return QString::fromStdString(kit::MmText(mm)); }

// Why a file could not be read, in the window's language; others by their number.
QString ReadReason(long long error) {
  switch (error) {
    case ENOENT:
      return Tr("そのファイルはありません");
    case EACCES:
    case EPERM:
      return Tr("読む許可がありません");
    case EISDIR:
      return Tr("フォルダです");
    default:
      return Tr("エラー番号 %1").arg(error);
  }
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The faces a project names, numbered as its file numbers them.
QString Faces(const std::array<int, 2>& faces) {
  return Tr("面 %1 と面 %2").arg(faces[0]).arg(faces[1]);
}

}  // namespace

QString WriteFailureText(const files::WriteFailure& failure) {
  return Tr("%1 に書き込めません（%2）。")
      .arg(QString::fromStdString(failure.path), SystemReason(failure.systemError));
}

QString KitProblemText(const kit::KitProblem& p) {
  using kit::KitFault;
  switch (p.fault) {
    case KitFault::kNone:
      return {};
    case KitFault::kNoFaces:
      return Tr("展開図に面がありません。");
    case KitFault::kTooManyFaces:
      return Tr("展開図の面が多すぎます。");
    case KitFault::kFewCorners:
      return Tr("展開図の面 %1 の角が 3 つ未満です。").arg(p.index + 1);
    case KitFault::kCornerNotFinite:
      return Tr("展開図の面 %1 の角が有限の点ではありません。").arg(p.index + 1);
    case KitFault::kFaceWithoutArea:
      return Tr("展開図の面 %1 に面積がありません。").arg(p.index + 1);
    case KitFault::kFoldWithoutEdge:
      return Tr("展開図の折り線 %1 がない辺を指しています。").arg(p.index + 1);
    case KitFault::kEdgeInTwoFolds:
      return Tr("展開図の折り線 %1 の辺が二つの折り線に使われています。").arg(p.index + 1);
    case KitFault::kFoldApart:
      return Tr("展開図の折り線 %1 が離れた辺をつないでいます。").arg(p.index + 1);
    case KitFault::kStrokeNotFinite:
      return Tr("展開図の線 %1 に有限でない点があります。").arg(p.index + 1);
    case KitFault::kGlueWithoutEdge:
      return Tr("展開図の貼り合わせ %1 がない辺を指しています。").arg(p.index + 1);
    case KitFault::kEdgeFoldedAndGlued:
      return Tr("展開図の貼り合わせ %1 の辺は折り線でもあります。").arg(p.index + 1);
    case KitFault::kEdgeOutOfRange:
      return Tr("辺の長さは %1 mm から %2 mm までです。").arg(Mm(p.least), Mm(p.most));
    case KitFault::kTabDepthOutOfRange:
      return Tr("のりしろの幅は %1 mm から %2 mm までです。").arg(Mm(p.least), Mm(p.most));
    case KitFault::kModelsOutOfRange:
      return Tr("部数は %1 から %2 までです。").arg(Mm(p.least), Mm(p.most));
    case KitFault::kTooSmallForPaper:
      return Tr("この用紙にはキットを置けません。");
    case KitFault::kFaceTooLarge:
      return Tr("大きすぎて用紙に収まらない面があります。%1 mm 以下にしてください。")
          .arg(Mm(p.most));
    case KitFault::kPieceTooLarge:
      return Tr("用紙に収まらない部品があります。%1 mm 以下にするか、部品を切り分けてください。")
          .arg(Mm(p.most));
    case KitFault::kNoSheets:
      return Tr("キットにページがないので、書き出すものがありません。");
    case KitFault::kUnknownFormat:
      return Tr("%1: ファイルの種類は .svg、.pdf、.dxf のどれかにしてください。")
          .arg(QString::fromStdString(p.path));
    case KitFault::kPageWithoutSize:
      return Tr("%1 ページ目に大きさがありません。").arg(p.index);
    case KitFault::kCannotStartPage:
      return Tr("%1 ページ目を始められません。").arg(p.index);
    case KitFault::kCannotWrite:
      return WriteFailureText({p.path, p.systemError});
    case KitFault::kCancelled:
      return Tr("キャンセルしました。");
  }
  return {};
}

QString ProjectProblemText(const project::ProjectProblem& p) {
  using project::ProjectFault;
  const QString field = Text(p.field);
  switch (p.fault) {
    case ProjectFault::kNone:
      return {};
    case ProjectFault::kCannotRead:
      return p.number == 0 ? Tr("ファイルを読み込めません。")
                           : Tr("ファイルを読み込めません（%1）。").arg(ReadReason(p.number));
    case ProjectFault::kTooLarge:
      return Tr("プロジェクトにしては大きすぎるファイルです。");
    case ProjectFault::kNotJson:
      return Tr("プロジェクトのファイルではありません（%1 バイト目から読めません）。")
          .arg(p.number);
    case ProjectFault::kNotProject:
      return Tr("KORVESTA のプロジェクトのファイルではありません。");
    case ProjectFault::kNewerVersion:
      return Tr("新しい版 (%1) のプロジェクトです。このプログラムが読めるのは版 %2 までです。")
          .arg(p.number)
          .arg(project::kFormatVersion);
    case ProjectFault::kBadField:
      return field.isEmpty() ? Tr("値が正しくありません（%1）。").arg(Text(p.text))
                             : Tr("%1 の値が正しくありません（%2）。").arg(field, Text(p.text));
    case ProjectFault::kUnknownSolid:
      return Tr("「%1」という立体はカタログにありません。").arg(Text(p.text));
    case ProjectFault::kNotEditable:
      return p.number >= 0 ? Tr("品目 %1 には編集できる展開図がありません。").arg(p.number)
                           : Tr("この立体の展開図は編集できません。");
    case ProjectFault::kBadMesh:
      return Tr("ファイルの中の立体が使えません（%1）。").arg(Text(p.text));
    case ProjectFault::kEdgeNotShared:
      return Tr("%1: %2は辺を共有していません。").arg(field, Faces(p.faces));
    case ProjectFault::kEdgeTwice:
      return Tr("%1: %2の辺は、前の項目にもあります。").arg(field, Faces(p.faces));
    case ProjectFault::kEdgeMissing:
      return Tr("%1が共有する辺がファイルにありません。").arg(Faces(p.faces));
    case ProjectFault::kTabNotOnEdge:
      return Tr("%1: のりしろの面 %2 は、%3のどちらでもありません。")
          .arg(field)
          .arg(p.number)
          .arg(Faces(p.faces));
    case ProjectFault::kJoinClosesRing:
      return Tr("%1: %2はもう一つの部品なので、つなぐと輪になります。").arg(field, Faces(p.faces));
    case ProjectFault::kUnknownRoot:
      return Tr("%1: 面 %2 はこの立体にありません。").arg(field).arg(p.number);
    case ProjectFault::kPiecePlacedTwice:
      return Tr("%1: この部品は前の項目でもう置かれています。").arg(field);
  }
  return {};
}

QString ClashText(const std::vector<project::Clash>& clashes) {
  if (clashes.empty()) return {};
  project::Clash c = clashes.front();
  // A glue strip (0) is named after the piece it meets.
  if (c.pieceA == 0 && c.pieceB > 0) std::swap(c.pieceA, c.pieceB);
  const int page = c.sheet + 1;
  QString text;
  if (c.pieceB < 0) {
    text = Tr("%1 ページの部品 P%2 が用紙の印刷できる範囲からはみ出しています。")
               .arg(page)
               .arg(c.pieceA);
  } else if (c.pieceA == c.pieceB && c.pieceA > 0) {
    text = Tr("%1 ページの部品 P%2 の面どうしが重なっています。").arg(page).arg(c.pieceA);
  } else if (c.pieceB == 0) {
    text = Tr("%1 ページの部品 P%2 がのりしろの帯と重なっています。").arg(page).arg(c.pieceA);
  } else if (c.pieceA == 0) {
    text = Tr("%1 ページでのりしろの帯どうしが重なっています。").arg(page);
  } else {
    text =
        Tr("%1 ページの部品 P%2 と P%3 が重なっています。").arg(page).arg(c.pieceA).arg(c.pieceB);
  }
  if (clashes.size() > 1) {
    text += QCoreApplication::translate("korvesta::ProblemText", "ほかにも %n か所あります。",
                                        nullptr, static_cast<int>(clashes.size() - 1));
  }
  return text;
}

}  // namespace korvesta
