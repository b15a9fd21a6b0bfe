#!/usr/bin/env bash
# Fails when a file under src/ leans on a layer above its own. The layers,
# bottom to top (a file may use its own layer and those below):
#   0 platform/                         our stand-ins of the platform's pieces
#   1 shell/ (outside flow/)            the base every subsystem leans on
#   2 world/ player/ objects/ persist/  the subsystems, which use each other
#   3 shell/flow/                       the scenes, the two passes, the loop, start-up
#   4 main.cpp                          the program's top
#
# Includes: every include line, its path resolved as the compiler finds it
# ("..." beside the file first, then from src/; <...> from src/) and every
# ".." folded away, so a path spelled through another folder is judged by
# where it lands.
# Links, with -o OBJECTS (the game library's object folder, one SRC.cpp.o per
# source under src/): every symbol an object leaves undefined that another
# object defines must be defined in the object's own layer or below. This is
# what an include cannot show: an `extern` or a prototype written by hand.
#
#   check_layers.sh [-s SRC] [-o OBJECTS]
set -euo pipefail
src=$(cd "$(dirname "$0")/../src" && pwd)
objects=""
while getopts "s:o:" opt; do
  case $opt in
    s) src=$(cd "$OPTARG" && pwd) ;;
    o) objects=$(cd "$OPTARG" && pwd) ;;
    *) echo "usage: $0 [-s SRC] [-o OBJECTS]" >&2; exit 2 ;;
  esac
done

# layer PATH (relative to src/): the layer's number, or nothing for a path
# in no layer.
layer() {
  case $1 in
    platform/*) echo 0 ;;
    shell/flow/*) echo 3 ;;
    shell/*) echo 1 ;;
    world/* | player/* | objects/* | persist/*) echo 2 ;;
    main.cpp) echo 4 ;;
  esac
}

faults=0
fault() {
  echo "$1" >&2
  faults=$((faults + 1))
}

cd "$src"
while IFS= read -r file; do
  file=${file#./}
  own=$(layer "$file")
  [[ -n $own ]] || { fault "$file: in no layer; place its folder in this script"; continue; }
  here=$(dirname "$file")
  while IFS= read -r line; do
    kind=${line:0:1} inc=${line:1}
    target=""
    if [[ $kind == '"' && -f $here/$inc ]]; then target=$here/$inc
    elif [[ -f $inc ]]; then target=$inc
    else continue  # a library's header
    fi
    target=$(realpath -m --relative-to=. "$target")
    to=$(layer "$target")
    if [[ -z $to ]]; then
      fault "include from outside src/: $file includes $target"
    elif ((to > own)); then
      fault "upward include: $file (layer $own) includes $target (layer $to)"
    fi
  done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"].*/\1\2/p' "$file")
done < <(find . -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) | sort)

if [[ -n $objects ]]; then
  # One line per object: its file, its source and its layer.
  map=$(mktemp)
  symbols=$(mktemp)
  trap 'rm -f "$map" "$symbols"' EXIT
  while IFS= read -r obj; do
    rel=${obj#./}
    rel=${rel%.o}
    lay=$(layer "$rel")
    [[ -n $lay ]] || { fault "$rel: an object in no layer; place its folder in this script"; continue; }
    echo "$objects/${obj#./} $rel $lay" >>"$map"
  done < <(cd "$objects" && find . -type f -name '*.o' | sort)
  # Without objects nothing would be checked: a moved build folder must not pass.
  [[ -s $map ]] || fault "no objects under $objects: build the game first"
  # nm -P -A: "OBJECT: SYMBOL TYPE ...". An nm that fails must not pass.
  if [[ -s $map ]] && ! cut -d' ' -f1 "$map" | xargs nm -P -A >"$symbols"; then
    fault "nm could not read the objects under $objects"
  elif [[ -s $map ]]; then
    # Strong definitions only (text, data, read-only, zeroed, common); inline
    # code and templates (weak) are made in every object that uses them, so
    # they belong to no one layer.
    while IFS= read -r row; do
      fault "upward link: $row"
    done < <(sed 's/: / /' "$symbols" | awk '
      NR == FNR { src[$1] = $2; lay[$1] = $3; next }
      $3 ~ /^[TDRBCGS]$/ { def_src[$2] = src[$1]; def_lay[$2] = lay[$1]; next }
      $3 == "U" { use[++n] = $1 " " $2 }
      END {
        for (i = 1; i <= n; i++) {
          split(use[i], u, " ")
          if ((u[2] in def_lay) && def_lay[u[2]] > lay[u[1]])
            print src[u[1]] " (layer " lay[u[1]] ") uses " u[2] ", defined in " \
              def_src[u[2]] " (layer " def_lay[u[2]] ")"
        }
      }' "$map" - | c++filt | sort -u)
  fi
fi

if ((faults > 0)); then
  echo "$faults fault(s) of the layers; move the declaration or definition down instead" >&2
  exit 1
fi
if [[ -n $objects ]]; then echo "layers: no upward include or link"; else echo "layers: no upward include"; fi
