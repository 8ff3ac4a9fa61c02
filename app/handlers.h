// The drawing handlers of the main window, one per NetType, in redraw order.
#pragma once

// X(NetType, handler)
// clang-format off
#define KORVESTA_DRAWING_HANDLERS(X)                                                            \
  X(0, tetraClick) X(1, cubeClick) X(2, octaClick) X(3, dodecaClick) X(4, N5Click)             \
  X(5, N29Click) X(6, q3661Click) X(7, q3881Click) X(8, N4661Click) X(9, N310101Click)         \
  X(10, N5661Click) X(11, N34341Click) X(12, N35351Click) X(13, N4681Click) X(14, N46101Click) \
  X(15, N34441Click) X(16, N34541Click) X(17, N33341Click) X(18, N333351Click)                 \
  X(19, N13Click) X(20, N14Click) X(21, N15Click) X(22, N17Click) X(23, N18Click)              \
  X(24, N19Click) X(25, N20Click) X(26, N21Click) X(27, N23Click) X(28, N24Click)              \
  X(29, N25Click) X(30, N26Click) X(31, N27Click) X(32, N28Click) X(33, N30Click)              \
  X(34, N31Click) X(35, N32Click) X(36, N33Click) X(37, N34Click) X(38, N35Click)              \
  X(39, N36Click) X(40, N37Click) X(41, N38Click)
// clang-format on
