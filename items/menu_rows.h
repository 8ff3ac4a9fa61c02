// The menu: the one list of drawing items that the core, the menus and the handlers share.
#pragma once

// X(NetType, menu group, menu item, caption, whether a separator precedes it in its group, family,
// the key of the solid a net folds into or "" for a part or template), in NetType order, which is
// the redraw command's. An item's handler is its menu item's name followed by Click (tetra,
// tetraClick). A macro rather than a table: the window declares one
// member function per row, and moc reads its slots from this same list.
// clang-format off
#define KORVESTA_MENU(X) \
  X(0, N3, tetra, "正四面体", false, kRegularNet, "tetrahedron") \
  X(1, N3, cube, "立方体", false, kRegularNet, "cube") \
  X(2, N3, octa, "正八面体", false, kRegularNet, "octahedron") \
  X(3, N3, dodeca, "正十二面体", false, kRegularNet, "dodecahedron") \
  X(4, N3, N5, "正二十面体", false, kRegularNet, "icosahedron") \
  X(5, N3, N29, "正二十面体Ⅱ", false, kRegularNet, "icosahedron") \
  X(6, N4, q3661, "切頭四面体", false, kArchimedeanNet, "truncated-tetrahedron") \
  X(7, N4, q3881, "切頭六面体", false, kArchimedeanNet, "truncated-cube") \
  X(8, N4, N4661, "切頭八面体", false, kArchimedeanNet, "truncated-octahedron") \
  X(9, N4, N310101, "切頭十二面体", false, kArchimedeanNet, "truncated-dodecahedron") \
  X(10, N4, N5661, "切頭二十面体", false, kArchimedeanNet, "truncated-icosahedron") \
  X(11, N4, N34341, "立方八面体", true, kArchimedeanNet, "cuboctahedron") \
  X(12, N4, N35351, "二十面十二面体", false, kArchimedeanNet, "icosidodecahedron") \
  X(13, N4, N4681, "大菱形立方八面体", true, kArchimedeanNet, "truncated-cuboctahedron") \
  X(14, N4, N46101, "大菱形二十面十二面体", false, kArchimedeanNet, "truncated-icosidodecahedron") \
  X(15, N4, N34441, "小菱形立方八面体", true, kArchimedeanNet, "rhombicuboctahedron") \
  X(16, N4, N34541, "小菱形二十面十二面体", false, kArchimedeanNet, "rhombicosidodecahedron") \
  X(17, N4, N33341, "変形立方体", true, kArchimedeanNet, "snub-cube") \
  X(18, N4, N333351, "変形十二面体", false, kArchimedeanNet, "snub-dodecahedron") \
  X(19, N12, N13, "４面角万華鏡", false, kKaleidoscopePart, "") \
  X(20, N12, N14, "８面角万華鏡", false, kKaleidoscopePart, "") \
  X(21, N12, N15, "２０面角万華鏡", false, kKaleidoscopePart, "") \
  X(22, N16, N17, "星形８面体", false, kStarPart, "") \
  X(23, N16, N18, "小星形１２面体", false, kStarPart, "") \
  X(24, N16, N19, "大１２面体", false, kStarPart, "") \
  X(25, N16, N20, "大星形１２面体", false, kStarPart, "") \
  X(26, N16, N21, "大２０面体", false, kStarPart, "") \
  X(27, N22, N23, "デルタ六面体", false, kDeltahedronNet, "J12") \
  X(28, N22, N24, "デルタ十面体", false, kDeltahedronNet, "J13") \
  X(29, N22, N25, "デルタ十二面体", false, kDeltahedronNet, "J84") \
  X(30, N22, N26, "デルタ十四面体", false, kDeltahedronNet, "J51") \
  X(31, N22, N27, "デルタ十六面体", false, kDeltahedronNet, "J17") \
  X(32, N22, N28, "正三角形の型紙", true, kPolygonTemplate, "") \
  X(33, N22, N30, "正方形の型紙", false, kPolygonTemplate, "") \
  X(34, N22, N31, "正五角形の型紙", false, kPolygonTemplate, "") \
  X(35, N22, N32, "正六角形の型紙", false, kPolygonTemplate, "") \
  X(36, N22, N33, "正七角形の型紙", false, kPolygonTemplate, "") \
  X(37, N22, N34, "正八角形の型紙", false, kPolygonTemplate, "") \
  X(38, N22, N35, "正九角形の型紙", false, kPolygonTemplate, "") \
  X(39, N22, N36, "正十角形の型紙", false, kPolygonTemplate, "") \
  X(40, N22, N37, "正十一角形の型紙", false, kPolygonTemplate, "") \
  X(41, N22, N38, "正十二角形の型紙", false, kPolygonTemplate, "")
// clang-format on
