#!/bin/sh
# Writes every kit (SVG, PDF, DXF), every closed solid (STL, OBJ) and the pictures beside them for
# the 42 items, the catalogue's solids and a few mesh files into a folder, so that a change that
# must not alter an output can be checked with `diff -r OLD NEW` (PDFs with their dates taken out).
# Usage: tools/output_matrix.sh RENDERER OUTDIR [JOBS]
set -e
render=$1
out=$2
jobs=${3:-$(nproc)}
[ -x "$render" ] && [ -n "$out" ] || { echo "usage: $0 RENDERER OUTDIR [JOBS]" >&2; exit 2; }
mkdir -p "$out/meshes"
export QT_QPA_PLATFORM=offscreen

# Mesh files made here, so the matrix needs nothing outside the repository.
python3 - "$out/meshes" <<'EOF'
import math, sys
folder = sys.argv[1]
def write(name, vertices, faces):
    with open(f"{folder}/{name}.obj", "w") as f:
        for v in vertices: f.write("v %.9f %.9f %.9f\n" % v)
        for face in faces: f.write("f " + " ".join(str(i + 1) for i in face) + "\n")
def torus(around, tube):
    vs, fs = [], []
    for i in range(around):
        for j in range(tube):
            a, b = 2 * math.pi * i / around, 2 * math.pi * j / tube
            r = 2 + 0.75 * math.cos(b)
            vs.append((r * math.cos(a), r * math.sin(a), 0.75 * math.sin(b)))
    for i in range(around):
        for j in range(tube):
            p = lambda di, dj: ((i + di) % around) * tube + (j + dj) % tube
            fs += [(p(0, 0), p(1, 0), p(1, 1)), (p(0, 0), p(1, 1), p(0, 1))]
    return vs, fs
def ball(n):
    vs, fs = [], []
    for i in range(n + 1):
        for j in range(2 * n):
            t, p = math.pi * i / n, 2 * math.pi * j / (2 * n)
            vs.append((math.sin(t) * math.cos(p), math.sin(t) * math.sin(p), math.cos(t)))
    at = lambda i, j: i * 2 * n + j % (2 * n)
    for i in range(n):
        for j in range(2 * n):
            if i > 0: fs.append((at(i, j), at(i + 1, j), at(i, j + 1)))
            if i < n - 1: fs.append((at(i, j + 1), at(i + 1, j), at(i + 1, j + 1)))
    return vs, fs
def lblock():
    # an L of three unit cubes as quads, outward
    cells = [(0, 0, 0), (1, 0, 0), (0, 1, 0)]
    vs, index, fs = [], {}, []
    def v(p):
        if p not in index: index[p] = len(vs); vs.append(p)
        return index[p]
    quads = {(1, 0, 0): [(1,0,0),(1,1,0),(1,1,1),(1,0,1)], (-1, 0, 0): [(0,0,0),(0,0,1),(0,1,1),(0,1,0)],
             (0, 1, 0): [(0,1,0),(0,1,1),(1,1,1),(1,1,0)], (0, -1, 0): [(0,0,0),(1,0,0),(1,0,1),(0,0,1)],
             (0, 0, 1): [(0,0,1),(1,0,1),(1,1,1),(0,1,1)], (0, 0, -1): [(0,0,0),(0,1,0),(1,1,0),(1,0,0)]}
    for c in cells:
        for d, q in quads.items():
            if tuple(a + b for a, b in zip(c, d)) in cells: continue
            fs.append([v(tuple(a + b for a, b in zip(c, p))) for p in q])
    return vs, fs
write("torus", *torus(16, 8))
write("ball", *ball(10))
write("lblock", *lblock())
open_box = [(0,0,0),(1,0,0),(1,1,0),(0,1,0),(0,0,1),(1,0,1),(1,1,1),(0,1,1)]
write("openbox", open_box, [(0,3,2,1),(0,1,5,4),(1,2,6,5),(2,3,7,6),(3,0,4,7)])
EOF

# One renderer call per line: NAME ARGS...; run `jobs` at a time.
list=$(mktemp)
trap 'rm -f "$list"' EXIT
for item in $(seq 0 41); do
  for ext in svg pdf dxf; do echo "item-$item.$ext --item $item --kit"; done
  echo "item-$item-a3.svg --item $item --kit --paper A3 --landscape --copies 2 --marks --perforate"
  echo "item-$item-notabs.svg --item $item --kit --no-tabs --no-labels --edge-mm 40"
  for ext in stl obj; do echo "item-$item.$ext --item $item --solid --edge-mm 25"; done
  echo "item-$item-half.png --item $item --solid --fold 0.5 --turn 30 --target 200x150"
  echo "item-$item.svg --item $item --target 300x200"
  echo "item-$item.pdf --item $item --target 300x200"
  echo "item-$item.png --item $item --target 300x200"
done >"$list"
"$render" --list-solids | cut -f1 | while read -r key; do
  for ext in svg pdf dxf; do echo "solid-$key.$ext --polyhedron $key --kit"; done
  for ext in stl obj; do echo "solid-$key.$ext --polyhedron $key --solid"; done
  echo "solid-$key-net.svg --polyhedron $key --target 300x200"
  echo "solid-$key-half.png --polyhedron $key --solid --fold 0.4 --target 200x150"
done >>"$list"
for mesh in torus ball lblock openbox; do
  file="$out/meshes/$mesh.obj"
  for ext in svg pdf dxf; do echo "mesh-$mesh.$ext --polyhedron $file --kit"; done
  for ext in stl obj; do echo "mesh-$mesh.$ext --polyhedron $file --solid"; done
  echo "mesh-$mesh-net.svg --polyhedron $file --target 300x200"
  echo "mesh-$mesh-half.png --polyhedron $file --solid --fold 0.6 --target 200x150"
done >>"$list"

export render out
# shellcheck disable=SC2016
xargs -P "$jobs" -L 1 sh -c '
  name=$1; shift
  "$render" "$@" -o "$out/$name" >"$out/$name.err" 2>&1 || echo "exit $?" >>"$out/$name.err"
  [ -s "$out/$name.err" ] || rm -f "$out/$name.err"
  # A PDF carries the time it was made; nothing else in it may differ.
  case $name in *.pdf) [ -f "$out/$name" ] && sed -i "/CreationDate/d" "$out/$name" ;; esac
  true' sh <"$list"
