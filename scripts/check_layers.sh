#!/usr/bin/env bash
# Fails when a file under src/ includes a file of a layer above its own.
# The layers, bottom to top (a file may include its own layer and those below):
#   0 platform/                         our stand-ins of the platform's pieces
#   1 shell/ (outside flow/)            the base every subsystem leans on
#   2 world/ player/ objects/ persist/  the subsystems, which include each other
#   3 shell/flow/                       the scenes, the two passes, the loop, start-up
#   4 main.cpp                          the program's top
set -euo pipefail
src=$(cd "$(dirname "$0")/../src" && pwd)

layer() {
  case $1 in
    platform/*) echo 0 ;;
    shell/flow/*) echo 3 ;;
    shell/*) echo 1 ;;
    world/* | player/* | objects/* | persist/*) echo 2 ;;
    main.cpp) echo 4 ;;
    *) echo "$1: in no layer; place its folder in this script" >&2; return 1 ;;
  esac
}

faults=0
cd "$src"
while IFS= read -r file; do
  file=${file#./}
  own=$(layer "$file")
  # Include lines as the compiler reads them: from src/, else beside the file.
  while IFS= read -r inc; do
    if [[ -f $inc ]]; then target=$inc
    elif [[ -f $(dirname "$file")/$inc ]]; then target=$(realpath --relative-to=. "$(dirname "$file")/$inc")
    else continue  # a library's header
    fi
    if (($(layer "$target") > own)); then
      echo "upward include: $file (layer $own) includes $target (layer $(layer "$target"))" >&2
      faults=$((faults + 1))
    fi
  done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1/p' "$file")
done < <(find . -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) | sort)

if ((faults > 0)); then
  echo "$faults upward include(s); move the declaration down instead" >&2
  exit 1
fi
echo "layers: no upward include"
