#!/usr/bin/env bash
# Fails when a C++ file of the project differs from what clang-format makes of
# it (.clang-format at the root); lists those files. New files count as soon
# as they exist, tracked or not (only what .gitignore ignores is left out).
# Fails too, with clang-format's own words, when clang-format is missing or
# cannot format a file: a check that cannot run must not pass, nor blame the
# files. Formatting is one pass:
#   git ls-files -co --exclude-standard '*.cpp' '*.h' '*.hpp' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
  printf 'check_format: %s\n' "$1" >&2
  exit 1
}

command -v clang-format >/dev/null || fail "clang-format not found on PATH (scripts/setup.sh installs it)"
[[ -f .clang-format ]] || fail "no .clang-format at $(pwd)"

# Tracked and untracked files; without git, every file under the source folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  listing=$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' '*.hpp')
else
  listing=$(find src tests tools bench \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' \) -type f)
fi
files=()
while IFS= read -r f; do
  [[ -f $f ]] && files+=("$f")  # a tracked file deleted in the worktree is not there to check
done <<<"$listing"
((${#files[@]})) || fail "no C++ files found under $(pwd)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bad=()
for f in "${files[@]}"; do
  # clang-format prints the formatted file; its exit status says whether it could.
  if ! clang-format --style=file "$f" >"$work/out" 2>"$work/err"; then
    printf 'check_format: clang-format failed on %s:\n' "$f" >&2
    cat "$work/err" >&2
    exit 1
  fi
  cmp -s "$f" "$work/out" || bad+=("$f")
done
if ((${#bad[@]})); then
  printf 'check_format: not formatted (run clang-format -i on them):\n' >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "check_format: ${#files[@]} C++ files, every one formatted ($(clang-format --version))"
