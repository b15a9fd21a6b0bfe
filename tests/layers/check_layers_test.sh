#!/usr/bin/env bash
# The layer check against small trees, each broken (or not) on purpose in one
# file: an include is judged by where its path lands, however it is spelled,
# and a symbol used from a lower layer but defined higher fails the link
# check, however it was declared.
set -euo pipefail
check=$1  # scripts/check_layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A tree that passes: one file per layer, each using only what lies below.
base() {
  rm -rf "$work/src" "$work/objects"
  mkdir -p "$work/src"/{platform,shell/flow,world}
  echo '#pragma once' >"$work/src/platform/p.h"
  echo 'int platform_value = 2;' >"$work/src/platform/p.cpp"
  echo '#pragma once' >"$work/src/shell/s.h"
  printf '#include "platform/p.h"\nint shell_value = 1;\n' >"$work/src/shell/s.cpp"
  echo '#pragma once' >"$work/src/shell/flow/top.h"
  printf '#include "shell/s.h"\nvoid scene_step() {}\n' >"$work/src/shell/flow/f.cpp"
  printf '#include "shell/s.h"\nint world_value = 3;\n' >"$work/src/world/w.cpp"
  echo '#pragma once' >"$work/outside.h"
}

# The game library's object folder: SRC.cpp.o per source, as CMake lays it out.
compile() {
  (cd "$work/src" && find . -name '*.cpp') | while IFS= read -r f; do
    mkdir -p "$work/objects/$(dirname "$f")"
    g++ -std=c++20 -c -I"$work/src" "$work/src/$f" -o "$work/objects/$f.o"
  done
}

# NAME|EXPECT|FILE|TEXT|LINKS: FILE (under src/) gets TEXT, then the check
# runs on includes alone, or with the objects when LINKS is "links"; EXPECT is
# pass, or the start of the line the check must fail with.
cases=(
  "the tree as it stands|pass|||links"
  "an upward include spelled through a lower folder|upward include: world/w.cpp (layer 2) includes shell/flow/top.h|world/w.cpp|#include \"world/../shell/flow/top.h\"|"
  "an upward include beside the file|upward include: world/w.cpp (layer 2) includes shell/flow/top.h|world/w.cpp|#include \"../shell/flow/top.h\"|"
  "a downward include spelled through an upper folder|pass|shell/s.cpp|#include \"shell/flow/../../platform/p.h\"|"
  "a downward include beside the file, with ..|pass|shell/flow/f.cpp|#include \"../../platform/p.h\"|"
  "an include from outside src/|include from outside src/: world/w.cpp includes ../outside.h|world/w.cpp|#include \"../../outside.h\"|"
  "an extern in platform/ of a global defined above|upward link: platform/q.cpp (layer 0) uses shell_value, defined in shell/s.cpp (layer 1)|platform/q.cpp|extern int shell_value; int platform_reads() { return shell_value; }|links"
  "a hand-written prototype in platform/ of a function above|upward link: platform/q.cpp (layer 0) uses scene_step(), defined in shell/flow/f.cpp (layer 3)|platform/q.cpp|void scene_step(); void platform_calls() { scene_step(); }|links"
  "an extern above of a global of platform/|pass|shell/flow/g.cpp|extern int platform_value; int top_reads() { return platform_value; }|links"
  "a subsystem using another of its layer|pass|world/v.cpp|extern int world_value; int v() { return world_value; }|links"
)

fails=0
for row in "${cases[@]}"; do
  IFS='|' read -r name expect file text links <<<"$row"
  base
  [[ -n $file ]] && printf '%s\n' "$text" >"$work/src/$file"
  args=(-s "$work/src")
  if [[ $links == links ]]; then compile; args+=(-o "$work/objects"); fi
  rc=0
  out=$("$check" "${args[@]}" 2>&1) || rc=$?
  ok=0
  if [[ $expect == pass ]]; then
    ((rc == 0)) && ok=1
  elif ((rc == 1)) && grep -qF -- "$expect" <<<"$out"; then
    ok=1
  fi
  if ((ok)); then echo "ok - $name"; else
    echo "FAIL: $name (exit $rc)"
    sed 's/^/#   /' <<<"$out"
    fails=$((fails + 1))
  fi
done

# A link check that finds no objects checks nothing: it must say so and fail.
base
mkdir -p "$work/objects"
rc=0
out=$("$check" -s "$work/src" -o "$work/objects" 2>&1) || rc=$?
if ((rc == 1)) && grep -q "no objects" <<<"$out"; then echo "ok - an empty object folder fails"; else
  echo "FAIL: an empty object folder fails (exit $rc)"
  fails=$((fails + 1))
fi
[[ $fails -eq 0 ]]
