// A subject's net as the maker edits it: which shared edges fold and which are cut, which side of
// each cut edge carries its tab, and where the pieces lie on the kit's sheets.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "project/project_file.h"
#include "subject/subject.h"

namespace korvesta::project {

// Where a cut edge's tab goes: the kit chooses (the automatic net's way), on one of its two faces'
// sides, or a glue strip.
inline constexpr EdgeRef kTabAuto{-2, -2};
inline constexpr EdgeRef kTabStrip{-1, -1};

// An edge two faces of the net share, by its two sides (faces of the kit piece).
struct NetEdge {
  EdgeRef a;
  EdgeRef b;
  bool join = false;
  EdgeRef tab = kTabAuto;  // a cut edge's: kTabAuto, a, b or kTabStrip
  Fold fold;               // how it folds when joined
};

// Two things on the sheets that must not meet, or a piece off its sheet (b.face < 0).
struct Clash {
  int sheet = 0;                // 0-based
  int pieceA = 0, pieceB = -1;  // the pieces' numbers on the sheets (P1 ...); 0 for a glue strip
  int faceA = -1, faceB = -1;   // faces of the kit piece; -1 for a tab
};

struct NetOpening;

class EditedNet {
 public:
  // The subject's automatic net, unedited; empty for a subject whose net cannot be edited (an
  // item that is no net, a solid the unfolder leaves in several pieces, an unknown key).
  static std::optional<EditedNet> Of(const Subject& subject);

  const Subject& subject() const { return subject_; }
  int Faces() const { return static_cast<int>(piece_.faces.size()); }
  // The face of the subject's solid (as its OBJ and the project file number them) that face `face`
  // of the kit piece is, and back; -1 where there is none.
  int SolidFaceOf(int face) const;
  int FaceOfSolid(int solidFace) const;
  std::span<const NetEdge> Edges() const { return edges_; }
  // The edge on a face's side; -1 for a border or no such side.
  int EdgeAt(EdgeRef side) const;

  // The pieces the joined edges make: per face its piece, numbered by first face.
  const std::vector<int>& PieceOfFace() const { return pieceOf_; }
  int Pieces() const { return pieces_; }
  std::vector<int> FacesOf(int piece) const;

  // Edits; false when refused (nothing changes): a join of two faces already in one piece would
  // close a ring that no paper can be flat; joining a joined edge or cutting a cut one does
  // nothing. Joining keeps the larger piece where it lies and brings the other to it.
  bool CanJoin(int edge) const;
  bool Join(int edge);
  bool Cut(int edge);
  // `tab`: kTabAuto, kTabStrip or one of the edge's two sides.
  void SetTab(int edge, EdgeRef tab);
  // The tab a click moves to: from one face to the other, then a glue strip, then back.
  EdgeRef NextTab(int edge, EdgeRef shownOn) const;

  // Where the pieces lie, at the kit length they were made for; empty: packed by the kit.
  std::span<const kit::PiecePlace> Places() const { return places_; }
  double PlacesEdgeMm() const { return placesEdgeMm_; }
  void SetPlaces(std::vector<kit::PiecePlace> places, double edgeMm);

  // Whether nothing differs from the automatic net.
  bool Unedited() const;

  // The kit as the maker made it: the automatic net's own source while unedited.
  kit::KitSource KitSource() const;
  // What the solid view shows: the subject's own folding while unedited, else each piece folding
  // by itself.
  SubjectFolding Folding() const;
  // The current net as one piece at unit length (pieces apart, joined only by their folds).
  const Piece& NetPiece() const { return piece_; }

  // Which face of the net's piece overlaps another face of the same piece, as laid flat; empty
  // when none does. Only the faces of `piece` are compared.
  std::optional<std::array<int, 2>> SelfOverlap(int piece) const;

  // The project that holds this net and `kit`; `laidOut` (the kit at those options, where there
  // is one) names the tabs the kit chose. What a newer program wrote into the project it was
  // opened from comes along.
  ProjectData ToData(const kit::KitOptions& kit, const kit::KitResult* laidOut = nullptr) const;

 private:
  friend class NetCommand;
  explicit EditedNet(Subject subject) : subject_(std::move(subject)) {}
  void Relink();
  void MoveFaces(std::span<const int> faces, Vec2 fromA, Vec2 fromB, Vec2 toA, Vec2 toB);

  Subject subject_;
  kit::KitSource base_;
  Piece piece_;  // faces moved by joins; folds and glues follow edges_
  std::vector<NetEdge> edges_;
  std::vector<int> baseFolds_;            // per edge: the automatic net's fold, or -1
  std::vector<std::vector<int>> edgeAt_;  // per face, per side
  std::vector<int> solidFace_;
  std::vector<int> faceOfSolid_;
  std::vector<int> pieceOf_;
  int pieces_ = 0;
  std::vector<kit::PiecePlace> places_;
  double placesEdgeMm_ = 0;
  // The fields of the project it was opened from that this program does not know.
  struct Unknown {
    std::string top, subject, mesh, kit;
    std::vector<std::string> edges;                   // per edge
    std::vector<std::pair<int, std::string>> pieces;  // by a face of the piece
  };
  Unknown unknown_;
  friend NetOpening OpenProject(const ProjectData& data);
};

// The net a project describes, checked against its subject; or what is wrong with it.
struct NetOpening {
  std::optional<EditedNet> net;
  ProjectProblem problem;
};
NetOpening OpenProject(const ProjectData& data);

// The subject a project's "subject" names (a mesh built from the faces it carries).
struct SubjectOpening {
  std::optional<Subject> subject;
  ProjectProblem problem;
};
SubjectOpening OpenSubject(const SubjectData& data);
// How a subject is named in a project: a mesh with its welded and merged faces.
SubjectData SubjectDataOf(const Subject& subject);

// Where every piece of a laid-out kit lies, as places that lay it out the same again.
std::vector<kit::PiecePlace> PlacesOf(const kit::Kit& kit);

// What must not be on a kit the maker laid out: faces or tabs of different pieces that overlap,
// faces of one piece that overlap, and pieces that leave the printable area (`marginMm` in from
// the sheet's edges).
std::vector<Clash> FindClashes(const kit::Kit& kit, double marginMm);

// One line in English, for the renderer and logs, naming faces by the subject's numbers: "face 0
// (P1) and face 1 (P2) overlap on sheet 1", "piece P3 leaves sheet 2". The window words it itself.
std::string Describe(const Clash& clash, const EditedNet& net);

}  // namespace korvesta::project
