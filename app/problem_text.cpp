// Japanese source texts for the core's problem codes; English comes from the translations.
#include "app/problem_text.h"

#include <QCoreApplication>
#include <cerrno>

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

}  // namespace korvesta
