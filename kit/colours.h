// Colours on a kit's faces: the file's own, one per kind of face, or neighbours apart.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "pieces/piece.h"

namespace korvesta::kit {

// 0xRRGGBB, or kNoColour for a face printed white as before.
using Rgb = std::int32_t;
inline constexpr Rgb kNoColour = -1;
inline constexpr Rgb kWhite = 0xffffff;

enum class Colouring {
  kNone,        // black lines on white
  kFile,        // the colours the mesh file gives its faces
  kKinds,       // one colour per congruent kind of face
  kNeighbours,  // no two faces that share an edge alike
};

// The name the renderer and the settings use ("none", "file", "kinds", "neighbours").
std::string_view NameOf(Colouring colouring);
std::optional<Colouring> ColouringNamed(std::string_view name);

// Light colours whose greys lie far apart, so that a kit printed in black and white still tells
// them apart; the first four are the furthest apart.
std::span<const Rgb> Palette();

// Per face of the piece: its colour, kNoColour for a part's own glue flap. Mirror images count
// as one kind: a face and its mirror image fold onto the same shape.
std::vector<Rgb> KindColours(const Piece& piece);
// Per face: as few colours as a bounded search finds such that no fold and no glued pair joins
// two faces of one colour.
std::vector<Rgb> NeighbourColours(const Piece& piece);
// The faces' colours for a colouring; `fileColours` are the file's, per face, for kFile. Empty
// when the colouring leaves every face white.
std::vector<Rgb> FaceColours(const Piece& piece, Colouring colouring,
                             std::span<const Rgb> fileColours);

// Black or white, whichever contrasts more with the colour behind the text.
Rgb TextColourOn(Rgb background);

}  // namespace korvesta::kit
