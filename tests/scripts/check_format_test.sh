#!/usr/bin/env bash
# The format check on a small project of its own (the check, the project's
# .clang-format, one file git tracks): it passes the formatted tree and fails,
# saying why, on a new file git does not know yet, without clang-format, and
# when clang-format itself fails.
#   check_format_test.sh SCRIPT CLANG_FORMAT_CONFIG
set -euo pipefail
script=$1
config=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir -p "$tree/scripts" "$tree/src"
cp "$script" "$tree/scripts/check_format.sh"
cp "$config" "$tree/.clang-format"
printf 'int main() { return 0; }\n' >"$tree/src/main.cpp"
(cd "$tree" && clang-format -i src/main.cpp)
git -C "$tree" init -q
git -C "$tree" add .

fails=0
# expect WHAT RC PATTERN [VAR=VALUE...]: runs the check with the environment
# given; its exit code must be RC and its output must hold PATTERN.
expect() {
  local what=$1 rc=$2 pattern=$3 out got=0 lines
  shift 3
  out=$(env "$@" bash "$tree/scripts/check_format.sh" 2>&1) || got=$?
  if [[ $got == "$rc" ]] && grep -q -- "$pattern" <<<"$out"; then
    echo "ok - $what"
  else
    echo "FAIL: $what (exit code $got, wanted $rc and \"$pattern\"):"
    mapfile -t lines <<<"$out"
    printf '#   %s\n' "${lines[@]}"
    fails=$((fails + 1))
  fi
}

expect "the formatted tree passes" 0 "check_format:"

printf 'int  f( ){return 1 ;}\n' >"$tree/src/new.cpp"
expect "a misformatted file that git does not track yet is named" 1 "  src/new.cpp"
rm "$tree/src/new.cpp"

# A PATH holding every tool of this one but clang-format.
nobin=$work/no-clang-format
mkdir "$nobin"
IFS=: read -ra dirs <<<"$PATH"
for d in "${dirs[@]}"; do
  for t in "$d"/*; do  # the first of a name on PATH, as the shell finds it
    n=${t##*/}
    if [[ -f $t && $n != clang-format* && ! -e $nobin/$n ]]; then ln -s "$t" "$nobin/$n"; fi
  done
done
expect "a missing clang-format fails the check, not the files" 1 "clang-format not found" \
  PATH="$nobin"

# A clang-format that cannot run: its own words are shown.
broken=$work/broken-clang-format
mkdir "$broken"
printf '#!/bin/sh\necho "cannot read its configuration" >&2\nexit 1\n' >"$broken/clang-format"
chmod +x "$broken/clang-format"
expect "a failing clang-format fails the check with its message" 1 \
  "cannot read its configuration" PATH="$broken:$PATH"

((fails == 0))
