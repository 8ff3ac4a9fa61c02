// Each family source lists the items it builds.
#pragma once

#include <span>

#include "drawing/job.h"

namespace korvesta {

using ItemList = std::span<const DrawingItem* const>;

ItemList TetraCubeOctaItems();
ItemList DodecaIcosaItems();
ItemList SecondIcosaItems();
ItemList TruncatedTetraCubeItems();
ItemList CuboctaIcosidodecaItems();
ItemList TruncatedOctaDodecaItems();
ItemList TruncatedIcosaItems();
ItemList SnubItems();
ItemList GreatRhombiItems();
ItemList SmallRhombiItems();
ItemList KaleidoscopeItems();
ItemList StarItems();
ItemList DeltaItems();
ItemList PolygonTemplateItems();

}  // namespace korvesta
