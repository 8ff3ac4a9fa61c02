// Every edit of a net as a small command that knows how to take itself back: the window's undo
// stack, the renderer and the tests replay the same commands.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "project/edited_net.h"

namespace korvesta::project {

class NetCommand {
 public:
  virtual ~NetCommand() = default;
  // Makes the edit; false when the net refuses it, and nothing changed.
  virtual bool Apply(EditedNet& net) = 0;
  // Takes it back, on the net as Apply left it.
  virtual void Revert(EditedNet& net) = 0;
  // What the edit did, for the undo menu ("Join edge", "Cut edge" ...), in English.
  virtual std::string Name() const = 0;

 protected:
  // What the commands keep to take an edit back.
  struct Saved {
    std::vector<int> faces;
    std::vector<std::vector<Vec2>> corners;
    std::vector<kit::PiecePlace> places;
    double placesEdgeMm = 0;
  };
  static Saved Save(const EditedNet& net, std::vector<int> faces);
  static void Restore(EditedNet& net, const Saved& saved);
  static void SetJoin(EditedNet& net, int edge, bool join);
  static EdgeRef TabOf(const EditedNet& net, int edge) { return net.edges_[edge].tab; }
  static void Replace(EditedNet& net, const EditedNet& with) { net = with; }
};

std::unique_ptr<NetCommand> JoinEdge(int edge);
std::unique_ptr<NetCommand> CutEdge(int edge);
// Joins what it can of a run of edges (a strip of quads), one undo step.
std::unique_ptr<NetCommand> JoinEdges(std::vector<int> edges);
std::unique_ptr<NetCommand> SetTab(int edge, EdgeRef tab);
std::unique_ptr<NetCommand> PlacePieces(std::vector<kit::PiecePlace> places, double edgeMm);
// Back to the subject's automatic net.
std::unique_ptr<NetCommand> ResetNet();

// The edges a Shift+click joins: from a cut edge, across quadrilaterals to their opposite sides,
// both ways, while the next edge is cut and joining it closes no ring.
std::vector<int> RunThrough(const EditedNet& net, int edge);

// Undo and redo without a toolkit, for the renderer and the tests (the window uses its own stack
// of the same commands).
class EditHistory {
 public:
  explicit EditHistory(EditedNet& net) : net_(net) {}
  bool Do(std::unique_ptr<NetCommand> command);
  bool Undo();
  bool Redo();
  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < commands_.size(); }

 private:
  EditedNet& net_;
  std::vector<std::unique_ptr<NetCommand>> commands_;
  size_t done_ = 0;
};

}  // namespace korvesta::project
