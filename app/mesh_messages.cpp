// Mesh faults worded for the window, the Japanese source beside the renderer's English line.
#include "app/mesh_messages.h"

#include <QFile>
#include <QFileInfo>

namespace korvesta {

namespace {

QString Number(long double value) { return QString::number(static_cast<double>(value), 'g', 6); }

QString Point(const Vec3& p) {
  return QString("(%1, %2, %3)").arg(Number(p.x), Number(p.y), Number(p.z));
}

}  // namespace

QStringList MeshMessages::Filters() { return {tr("メッシュ (*.obj *.off *.stl *.ply)")}; }

QString MeshMessages::Problem(const meshes::MeshProblem& problem) {
  // A message naming where (a line, a triangle) and the word found there.
  const auto where = [&problem](const QString& text) {
    return text.arg(problem.count).arg(QString::fromStdString(problem.word));
  };
  using meshes::MeshFault;
  switch (problem.fault) {
    case MeshFault::kNone:
      return {};
    case MeshFault::kUnknownFormat:
      return tr(
          "メッシュのファイルではありません。名前が .obj、.off、.stl、.ply のどれかで"
          "終わるファイルを選んでください。");
    case MeshFault::kUnreadable:
      return tr("メッシュとして読めないファイルです。");
    case MeshFault::kTooLarge:
      return problem.count == meshes::kMostFileBytes
                 ? tr("ファイルが大きすぎます（%1 バイトを超えています）。").arg(problem.count)
                 : tr("ファイルの要素が多すぎます（%1 個を超えています）。").arg(problem.count);
    case MeshFault::kTruncated:
      return problem.count > 0
                 ? tr("ファイルが途中で切れています。三角形が %1 個あるはずですが、%2 個分しか"
                      "ありません。")
                       .arg(problem.count)
                       .arg(problem.other)
                 : tr("ファイルが途中で切れています。");
    case MeshFault::kBadIndex:
      return tr("面 %1 が頂点 %2 を使っていますが、その頂点はファイルにありません。")
          .arg(problem.count)
          .arg(problem.other);
    case MeshFault::kNonFinite:
      return tr("頂点 %1 の座標に数でない値があります。").arg(problem.count);
    case MeshFault::kAbsurd:
      return tr("頂点 %1 が原点から遠すぎます（1e9 を超えています）。").arg(problem.count);
    case MeshFault::kEmpty:
      return tr("面積のある面がひとつもありません。");
    case MeshFault::kNonManifoldEdge:
      return tr("%1 から %2 への辺を %3 枚の面が共有しています。紙で貼り合わせられるのは 2 枚"
                "までです。")
          .arg(Point(problem.from), Point(problem.to))
          .arg(problem.count);
    case MeshFault::kOrientation:
      return tr("面 %1 と面 %2 の向きが、%3 から %4 への辺で食い違っています。")
          .arg(problem.count)
          .arg(problem.other)
          .arg(Point(problem.from), Point(problem.to));
    case MeshFault::kTooManyFaces:
      return tr("同じ平面の面をまとめても %1 面あります。紙の模型にできるのは %2 面までです。")
          .arg(problem.count)
          .arg(problem.other);
    case MeshFault::kNotPly:
      return tr("PLY のファイルではありません（最初の行が「ply」ではありません）。");
    case MeshFault::kBadNumberOnLine:
      return where(tr("%1 行目の「%2」は有限の数ではありません。"));
    case MeshFault::kBadNumberInTriangle:
      return where(tr("三角形 %1 の座標 %2 は有限の数ではありません。"));
    case MeshFault::kBadFaceCorner:
      return where(tr("%1 行目の「%2」は面の頂点として読めません。"));
    case MeshFault::kBadPlyHeader:
      return where(tr("PLY のヘッダーの %1 行目「%2」が読めません。"));
    case MeshFault::kMissingMaterialFile:
      return tr("材質のファイル「%1」が読めません。面は色なしで作ります。")
          .arg(QString::fromStdString(problem.word));
    case MeshFault::kMissingTexture:
      return tr("画像「%1」が読めません。その面は絵なしで作ります。")
          .arg(QString::fromStdString(problem.word));
  }
  return {};
}

QString MeshMessages::CannotOpen(const QString& path, const meshes::MeshProblem& problem) {
  return tr("%1 を開けません。\n%2").arg(QFileInfo(path).fileName(), Problem(problem));
}

bool IsMeshFileName(const QString& path) {
  return meshes::FormatOfPath(QFile::encodeName(QFileInfo(path).fileName()).toStdString())
      .has_value();
}

}  // namespace korvesta
