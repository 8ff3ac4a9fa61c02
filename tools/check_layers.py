#!/usr/bin/env python3
"""Fails when a source includes a header from a layer above its own, or when a toolkit-free layer
includes Qt. The layers, lowest first, as docs/architecture.md describes them."""
import pathlib
import re
import sys

LAYERS = ["files", "geometry", "drawing", "pieces", "items", "solids", "kit", "meshes", "subject",
          "project", "render", "app", "cli"]
RANK = {name: rank for rank, name in enumerate(LAYERS)}
TOOLKIT_FREE = RANK["project"]  # this layer and all below it include no Qt header
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.M)


def main(root: pathlib.Path) -> int:
    faults = []
    for layer in LAYERS:
        for path in sorted((root / layer).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for header in INCLUDE.findall(path.read_text(encoding="utf-8")):
                top = header.split("/")[0]
                where = path.relative_to(root)
                if top in RANK and RANK[top] > RANK[layer]:
                    faults.append(f"{where}: includes {header} from the layer above, {top}/")
                if RANK[layer] <= TOOLKIT_FREE and re.match(r"Q[A-Za-z]+$|Qt", header):
                    faults.append(f"{where}: includes {header}, but {layer}/ is toolkit-free")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")))
