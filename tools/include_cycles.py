#!/usr/bin/env python3
"""Counts the include cycles between the game's modules.

A module is a header and its source (world/town.h and world/town.cpp are one
module). A module includes another when either of its files has an
`#include "other.h"`. Modules that reach each other through includes form one
cycle; the script prints each such group and their number, and exits with 1
when there is one (0 when the modules form layers).

    python3 tools/include_cycles.py [SOURCE_DIR]
"""

import pathlib
import re
import sys

GAME_FOLDERS = ("state", "platform", "scene", "command", "world", "frame", "harness")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def module_of(path: str) -> str:
    return str(pathlib.PurePosixPath(path).with_suffix(""))


def include_graph(root: pathlib.Path) -> dict[str, set[str]]:
    graph: dict[str, set[str]] = {}
    for folder in GAME_FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            module = module_of(path.relative_to(root).as_posix())
            edges = graph.setdefault(module, set())
            for line in path.read_text(encoding="utf-8").splitlines():
                match = INCLUDE.match(line)
                if match:
                    target = module_of(match.group(1))
                    if target != module:
                        edges.add(target)
    for module in graph:
        graph[module] &= graph.keys()
    return graph


def cycles(graph: dict[str, set[str]]) -> list[list[str]]:
    """The strongly connected groups of more than one module (Tarjan)."""
    index: dict[str, int] = {}
    low: dict[str, int] = {}
    stack: list[str] = []
    on_stack: set[str] = set()
    groups: list[list[str]] = []

    def visit(module: str) -> None:
        index[module] = low[module] = len(index)
        stack.append(module)
        on_stack.add(module)
        for target in sorted(graph[module]):
            if target not in index:
                visit(target)
                low[module] = min(low[module], low[target])
            elif target in on_stack:
                low[module] = min(low[module], index[target])
        if low[module] == index[module]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == module:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    sys.setrecursionlimit(10000)
    for module in sorted(graph):
        if module not in index:
            visit(module)
    return groups


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[1])
    groups = cycles(include_graph(root))
    for group in groups:
        print(f"{len(group)} modules in one cycle: " + ", ".join(group))
    print(f"{len(groups)} cycles, {sum(len(g) for g in groups)} modules in them")
    return 1 if groups else 0


if __name__ == "__main__":
    sys.exit(main())
