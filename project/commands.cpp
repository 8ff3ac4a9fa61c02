// The edits of a net as commands, each keeping what it needs to take itself back.
#include "project/commands.h"

#include <algorithm>
#include <optional>

namespace korvesta::project {

// Places and their edge length are saved on every call, and corners only for the faces listed, in
// the same order. An empty list saves the places alone, which is how a cut and Place use it.
NetCommand::Saved NetCommand::Save(const EditedNet& net, std::vector<int> faces) {
  Saved saved{std::move(faces), {}, net.places_, net.placesEdgeMm_};
  for (int f : saved.faces) saved.corners.push_back(net.piece_.faces[f].corners);
  return saved;
}

// Corners go back by index, so `saved` must be what Save made on this net. The joins are left as
// they are, which is why Hinge sets its edge back after calling this.
void NetCommand::Restore(EditedNet& net, const Saved& saved) {
  for (size_t i = 0; i < saved.faces.size(); ++i) {
    net.piece_.faces[saved.faces[i]].corners = saved.corners[i];
  }
  net.places_ = saved.places;
  net.placesEdgeMm_ = saved.placesEdgeMm;
}

void NetCommand::SetJoin(EditedNet& net, int edge, bool join) {
  net.edges_[edge].join = join;
  net.Relink();
}

namespace {

// An edge joined or cut. A join moves the smaller of its two pieces, so it keeps where both lay; a
// cut moves nothing, but may give the part it parts a place of its own.
class Hinge : public NetCommand {
 public:
  Hinge(int edge, bool join) : edge_(edge), join_(join) {}
  bool Apply(EditedNet& net) override {
    if (edge_ < 0 || static_cast<size_t>(edge_) >= net.Edges().size()) return false;
    const NetEdge& e = net.Edges()[edge_];
    // A join needs CanJoin and a cut needs the edge joined. Either refusal returns before anything
    // is saved or changed.
    if (join_ ? !net.CanJoin(edge_) : !e.join) return false;
    std::vector<int> moved;
    // Both pieces' faces are saved because Join decides inside itself which of them moves.
    if (join_) {
      moved = net.FacesOf(net.PieceOfFace()[e.a.face]);
      const std::vector<int> other = net.FacesOf(net.PieceOfFace()[e.b.face]);
      moved.insert(moved.end(), other.begin(), other.end());
    }
    saved_ = Save(net, std::move(moved));
    return join_ ? net.Join(edge_) : net.Cut(edge_);
  }
  void Revert(EditedNet& net) override {
    // Corners and places come back first and the flag second, so the relink in SetJoin numbers the
    // pieces as they were before the edit.
    Restore(net, saved_);
    SetJoin(net, edge_, !join_);
  }
  std::string Name() const override { return join_ ? "Join edge" : "Cut edge"; }

 private:
  int edge_;
  bool join_;
  Saved saved_;
};

class Joins : public NetCommand {
 public:
  explicit Joins(std::vector<int> edges) : edges_(std::move(edges)) {}
  bool Apply(EditedNet& net) override {
    for (int edge : edges_) {
      auto join = std::make_unique<Hinge>(edge, true);
      // An edge whose faces an earlier join of the run already brought into one piece is refused
      // and skipped. The command counts as done if any edge joined.
      if (join->Apply(net)) done_.push_back(std::move(join));
    }
    return !done_.empty();
  }
  void Revert(EditedNet& net) override {
    // Reverse order lets each join revert on the net as its own Apply left it. Clearing done_ lets
    // a later Apply fill it afresh.
    for (auto it = done_.rbegin(); it != done_.rend(); ++it) (*it)->Revert(net);
    done_.clear();
  }
  std::string Name() const override { return "Join edges"; }

 private:
  std::vector<int> edges_;
  std::vector<std::unique_ptr<Hinge>> done_;
};

class Tab : public NetCommand {
 public:
  Tab(int edge, EdgeRef tab) : edge_(edge), tab_(tab) {}
  bool Apply(EditedNet& net) override {
    if (edge_ < 0 || static_cast<size_t>(edge_) >= net.Edges().size()) return false;
    before_ = TabOf(net, edge_);
    net.SetTab(edge_, tab_);
    // SetTab ignores a tab that is not one of the edge's allowed choices. So an unchanged tab,
    // whether asked for again or ignored, makes the command fail.
    return TabOf(net, edge_) != before_;
  }
  void Revert(EditedNet& net) override { net.SetTab(edge_, before_); }
  std::string Name() const override { return "Move tab"; }

 private:
  int edge_;
  EdgeRef tab_;
  EdgeRef before_;
};

class Place : public NetCommand {
 public:
  Place(std::vector<kit::PiecePlace> places, double edgeMm)
      : places_(std::move(places)), edgeMm_(edgeMm) {}
  bool Apply(EditedNet& net) override {
    saved_ = Save(net, {});
    // SetPlaces drops places whose face is out of range. An empty list means the kit packs the
    // pieces again.
    net.SetPlaces(places_, edgeMm_);
    return true;
  }
  void Revert(EditedNet& net) override { Restore(net, saved_); }
  std::string Name() const override { return places_.empty() ? "Lay out again" : "Move piece"; }

 private:
  std::vector<kit::PiecePlace> places_;
  double edgeMm_;
  Saved saved_;
};

class Reset : public NetCommand {
 public:
  bool Apply(EditedNet& net) override {
    std::optional<EditedNet> fresh = EditedNet::Of(net.subject());
    // Refused when the subject yields no automatic net or when nothing differs from it. Otherwise
    // the whole net is copied, so Revert puts it back wholesale.
    if (!fresh || (net.Unedited())) return false;
    before_.emplace(net);
    Replace(net, *fresh);
    return true;
  }
  void Revert(EditedNet& net) override {
    if (before_) Replace(net, *before_);
  }
  std::string Name() const override { return "Reset net"; }

 private:
  std::optional<EditedNet> before_;
};

}  // namespace

std::unique_ptr<NetCommand> JoinEdge(int edge) { return std::make_unique<Hinge>(edge, true); }
std::unique_ptr<NetCommand> CutEdge(int edge) { return std::make_unique<Hinge>(edge, false); }
std::unique_ptr<NetCommand> JoinEdges(std::vector<int> edges) {
  return std::make_unique<Joins>(std::move(edges));
}
std::unique_ptr<NetCommand> SetTab(int edge, EdgeRef tab) {
  return std::make_unique<Tab>(edge, tab);
}
std::unique_ptr<NetCommand> PlacePieces(std::vector<kit::PiecePlace> places, double edgeMm) {
  return std::make_unique<Place>(std::move(places), edgeMm);
}
std::unique_ptr<NetCommand> ResetNet() { return std::make_unique<Reset>(); }

std::vector<int> RunThrough(const EditedNet& net, int edge) {
  std::vector<int> run;
  if (edge < 0 || static_cast<size_t>(edge) >= net.Edges().size() || net.Edges()[edge].join) {
    return run;
  }
  run.push_back(edge);
  const auto corners = [&net](int face) {
    return static_cast<int>(net.NetPiece().faces[face].corners.size());
  };
  // Across each quadrilateral to its opposite side, from both faces of the edge.
  for (EdgeRef side : {net.Edges()[edge].a, net.Edges()[edge].b}) {
    for (int guard = 0; guard < net.Faces(); ++guard) {
      if (corners(side.face) != 4) break;
      // Side (k + 2) % 4 is the side across a quad: from side 1 the walk goes to side 3.
      const int next = net.EdgeAt({side.face, (side.edge + 2) % 4});
      // The walk stops at a border (-1), at a joined edge, or at an edge already in the run, where
      // the strip comes back round.
      if (next < 0 || net.Edges()[next].join ||
          std::find(run.begin(), run.end(), next) != run.end()) {
        break;
      }
      run.push_back(next);
      const NetEdge& e = net.Edges()[next];
      // The walk goes on from the new edge's side on the face across, so side.edge is always a
      // side of side.face.
      side = e.a.face == side.face ? e.b : e.a;
    }
  }
  return run;
}

bool EditHistory::Do(std::unique_ptr<NetCommand> command) {
  // Only an applied command is kept. Keeping it drops every undone command past done_, so a new
  // edit ends what could be redone.
  if (!command->Apply(net_)) return false;
  commands_.resize(done_);
  commands_.push_back(std::move(command));
  ++done_;
  return true;
}

bool EditHistory::Undo() {
  if (done_ == 0) return false;
  commands_[--done_]->Revert(net_);
  return true;
}

bool EditHistory::Redo() {
  if (done_ >= commands_.size()) return false;
  // Redo applies the command again to the net its Revert left, so each Apply has to work a second
  // time after a Revert.
  return commands_[done_++]->Apply(net_);
}

}  // namespace korvesta::project
