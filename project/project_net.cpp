// A project file's data bound to its subject's net, and back.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "items/menu.h"
#include "project/edited_net.h"
#include "solids/polyhedra.h"
#include "subject/mesh_subject.h"

namespace korvesta::project {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

ProjectProblem Problem(ProjectFault fault, std::string field = {}, std::string text = {},
                       long long number = 0, std::array<int, 2> faces = {-1, -1}) {
  return {fault, std::move(field), std::move(text), number, faces};
}

std::string At(std::string_view list, size_t index) {
  return std::string(list) + "[" + std::to_string(index) + "]";
}

constexpr const char* kNotAsListed =
    "its faces are not the flat regions its triangles make (each merged, none left apart)";

// Gives the model built from a project's mesh the faces and vertices as the project lists them
// (the edges name faces by their place in the list, and a face's first corner decides where the
// kit begins it): each face built must be a listed face, in the list's order, starting anywhere
// round it. False when they differ.
bool AsListed(meshes::MeshModel& model, const MeshData& mesh) {
  if (model.solid.faces.size() != mesh.faces.size()) return false;
  std::map<std::array<double, 3>, int> listed;
  for (size_t v = 0; v < mesh.vertices.size(); ++v) listed.emplace(mesh.vertices[v], int(v));
  const auto indexOf = [&](int v) {
    const Vec3 p = model.solid.vertices[v];
    const auto it =
        listed.find({static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z)});
    return it == listed.end() ? -1 : it->second;
  };
  for (size_t f = 0; f < mesh.faces.size(); ++f) {
    const std::vector<int>& want = mesh.faces[f];
    const std::vector<int>& built = model.solid.faces[f];
    if (built.size() != want.size()) return false;
    const size_t n = want.size();
    size_t start = 0;
    while (start < n && indexOf(built[start]) != want[0]) ++start;
    for (size_t k = 0; k < n; ++k) {
      if (start == n || indexOf(built[(start + k) % n]) != want[k]) return false;
    }
  }
  for (auto& triangle : model.triangles) {
    for (int& v : triangle) {
      if ((v = indexOf(v)) < 0) return false;
    }
  }
  model.solid.vertices.clear();
  for (const auto& v : mesh.vertices) model.solid.vertices.push_back({v[0], v[1], v[2]});
  model.solid.faces = mesh.faces;
  return true;
}

}  // namespace

SubjectData SubjectDataOf(const Subject& subject) {
  SubjectData data;
  if (subject.IsSolid()) {
    data.kind = SubjectData::Kind::kSolid;
    data.solid = subject.solidKey();
  } else if (subject.IsItem()) {
    data.kind = SubjectData::Kind::kItem;
    data.item = subject.item();
  } else {
    data.kind = SubjectData::Kind::kMesh;
    const meshes::MeshModel& model = subject.mesh().model;
    data.mesh.name = subject.mesh().title;
    for (const Vec3& v : model.solid.vertices) {
      data.mesh.vertices.push_back(
          {static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z)});
    }
    // With its triangles: a flat region may be a ring or hold a hole, which no single loop of
    // corners can say.
    data.mesh.faces = model.solid.faces;
    data.mesh.triangles = model.triangles;
    data.mesh.netSeed = subject.mesh().pieces.run;
  }
  return data;
}

SubjectOpening OpenSubject(const SubjectData& data) {
  SubjectOpening opening;
  switch (data.kind) {
    case SubjectData::Kind::kSolid:
      if (FindPolyhedron(data.solid) == nullptr) {
        opening.problem = Problem(ProjectFault::kUnknownSolid, "subject.solid", data.solid);
      } else {
        opening.subject = Subject::Solid(data.solid);
      }
      return opening;
    case SubjectData::Kind::kItem:
      if (data.item < 0 || data.item >= kItemCount || !IsNet(data.item)) {
        opening.problem = Problem(ProjectFault::kNotEditable, "subject.item", {}, data.item);
      } else {
        opening.subject = Subject::Item(static_cast<NetType>(data.item));
      }
      return opening;
    case SubjectData::Kind::kMesh: {
      meshes::RawMesh raw;
      for (const auto& v : data.mesh.vertices) raw.points.push_back({v[0], v[1], v[2]});
      raw.faces = data.mesh.faces;
      if (!data.mesh.triangles.empty()) {
        raw.faces.clear();
        for (const auto& t : data.mesh.triangles) raw.faces.emplace_back(t.begin(), t.end());
      }
      meshes::MeshLoad load = meshes::BuildModel(raw);
      if (!load.model) {
        opening.problem =
            Problem(ProjectFault::kBadMesh, "subject.mesh", meshes::Describe(load.problem));
        return opening;
      }
      if (!AsListed(*load.model, data.mesh)) {
        opening.problem = Problem(ProjectFault::kBadMesh, "subject.mesh.faces", kNotAsListed);
        return opening;
      }
      meshes::MeshOpening mesh =
          meshes::OpenModel(data.mesh.name, std::move(*load.model), {}, data.mesh.netSeed);
      if (!mesh.subject) {
        opening.problem =
            Problem(ProjectFault::kBadMesh, "subject.mesh", meshes::Describe(mesh.problem));
      } else {
        opening.subject = Subject::MeshFile(std::move(mesh.subject));
      }
      return opening;
    }
  }
  return opening;
}

ProjectData EditedNet::ToData(const kit::KitOptions& kit, const kit::KitResult* laidOut) const {
  ProjectData data;
  data.subject = SubjectDataOf(subject_);
  data.kit = kit;
  // Where the kit put a tab it chose: on the face the maker then sees it on. The cut edges are
  // the kit piece's glues, in order.
  const bool tabbed = laidOut != nullptr && laidOut->ok && kit.tabs;
  size_t glue = 0;
  for (const NetEdge& edge : edges_) {
    EdgeData out;
    out.faces = {SolidFaceOf(edge.a.face), SolidFaceOf(edge.b.face)};
    out.join = edge.join;
    if (!edge.join) {
      EdgeRef tab = edge.tab;
      if (tab == kTabAuto) {
        tab = tabbed && glue < laidOut->tabEdges.size() ? laidOut->tabEdges[glue] : edge.a;
      }
      out.tab = tab.face >= 0 ? SolidFaceOf(tab.face) : -1;
      ++glue;
    }
    data.edges.push_back(std::move(out));
  }
  for (const kit::PiecePlace& place : places_) {
    data.pieces.push_back({SolidFaceOf(place.face),
                           place.sheet + 1,
                           {place.at.x, place.at.y},
                           // Degrees as given come back as given, not a hair off.
                           std::round(place.turn / kDegree * 1e9) / 1e9,
                           {}});
  }
  if (!places_.empty()) data.kit.edgeMm = placesEdgeMm_;
  data.extra = unknown_.top;
  data.subjectExtra = unknown_.subject;
  data.subject.mesh.extra = unknown_.mesh;
  data.kitExtra = unknown_.kit;
  for (size_t e = 0; e < data.edges.size() && e < unknown_.edges.size(); ++e) {
    data.edges[e].extra = unknown_.edges[e];
  }
  for (PlacementData& piece : data.pieces) {
    for (const auto& [face, extra] : unknown_.pieces) {
      if (face >= 0 && face < Faces() && SolidFaceOf(face) == piece.root) piece.extra = extra;
    }
  }
  return data;
}

NetOpening OpenProject(const ProjectData& data) {
  NetOpening opening;
  SubjectOpening subject = OpenSubject(data.subject);
  if (!subject.subject) {
    opening.problem = std::move(subject.problem);
    return opening;
  }
  std::optional<EditedNet> net = EditedNet::Of(*subject.subject);
  if (!net) {
    opening.problem = Problem(ProjectFault::kNotEditable, "subject", {}, data.subject.item);
    return opening;
  }
  // Each listed edge to the net's edge between its faces; two faces may share more than one edge
  // (merged regions of a mesh), taken in order.
  std::map<std::pair<int, int>, std::vector<int>> between;
  const auto edges = net->Edges();
  for (size_t e = 0; e < edges.size(); ++e) {
    int f = net->SolidFaceOf(edges[e].a.face), g = net->SolidFaceOf(edges[e].b.face);
    between[{std::min(f, g), std::max(f, g)}].push_back(static_cast<int>(e));
  }
  std::vector<int> listed(edges.size(), -1);
  std::vector<int> edgeOf(data.edges.size(), -1);
  for (size_t i = 0; i < data.edges.size(); ++i) {
    const EdgeData& entry = data.edges[i];
    const auto [f, g] = entry.faces;
    const auto it = between.find({std::min(f, g), std::max(f, g)});
    if (it == between.end()) {
      opening.problem = Problem(ProjectFault::kEdgeNotShared, At("edges", i), {}, 0, entry.faces);
      return opening;
    }
    const auto free = std::find_if(it->second.begin(), it->second.end(),
                                   [&listed](int e) { return listed[e] < 0; });
    if (free == it->second.end()) {
      opening.problem = Problem(ProjectFault::kEdgeTwice, At("edges", i), {}, 0, entry.faces);
      return opening;
    }
    listed[*free] = static_cast<int>(i);
    edgeOf[i] = *free;
    if (entry.tab >= 0 && entry.tab != f && entry.tab != g) {
      opening.problem =
          Problem(ProjectFault::kTabNotOnEdge, At("edges", i) + ".tab", {}, entry.tab, entry.faces);
      return opening;
    }
  }
  for (size_t e = 0; e < edges.size(); ++e) {
    if (listed[e] >= 0) continue;
    opening.problem =
        Problem(ProjectFault::kEdgeMissing, "edges", {}, 0,
                {net->SolidFaceOf(edges[e].a.face), net->SolidFaceOf(edges[e].b.face)});
    return opening;
  }
  // Cuts first, then joins in the file's order, each bringing its smaller piece over.
  for (size_t i = 0; i < data.edges.size(); ++i) {
    if (!data.edges[i].join) net->Cut(edgeOf[i]);
  }
  for (size_t i = 0; i < data.edges.size(); ++i) {
    const EdgeData& entry = data.edges[i];
    if (entry.join && !net->Edges()[edgeOf[i]].join && !net->Join(edgeOf[i])) {
      opening.problem = Problem(ProjectFault::kJoinClosesRing, At("edges", i), {}, 0, entry.faces);
      return opening;
    }
    if (!entry.join) {
      const NetEdge& edge = net->Edges()[edgeOf[i]];
      EdgeRef tab = kTabStrip;
      if (entry.tab >= 0) tab = net->SolidFaceOf(edge.a.face) == entry.tab ? edge.a : edge.b;
      net->SetTab(edgeOf[i], tab);
    }
  }
  std::vector<kit::PiecePlace> places;
  std::vector<char> placed(net->Pieces(), 0);
  for (size_t i = 0; i < data.pieces.size(); ++i) {
    const PlacementData& entry = data.pieces[i];
    const int face = net->FaceOfSolid(entry.root);
    if (face < 0) {
      opening.problem = Problem(ProjectFault::kUnknownRoot, At("pieces", i), {}, entry.root);
      return opening;
    }
    char& seen = placed[net->PieceOfFace()[face]];
    if (seen) {
      opening.problem = Problem(ProjectFault::kPiecePlacedTwice, At("pieces", i), {}, entry.root);
      return opening;
    }
    seen = 1;
    places.push_back({face, entry.page - 1, {entry.at[0], entry.at[1]}, entry.turnDeg * kDegree});
  }
  net->SetPlaces(std::move(places), data.kit.edgeMm);
  EditedNet::Unknown& unknown = net->unknown_;
  unknown = {data.extra, data.subjectExtra, data.subject.mesh.extra, data.kitExtra, {}, {}};
  unknown.edges.resize(net->Edges().size());
  for (size_t i = 0; i < data.edges.size(); ++i) unknown.edges[edgeOf[i]] = data.edges[i].extra;
  for (const PlacementData& entry : data.pieces) {
    if (!entry.extra.empty())
      unknown.pieces.emplace_back(net->FaceOfSolid(entry.root), entry.extra);
  }
  opening.net = std::move(net);
  return opening;
}

}  // namespace korvesta::project
