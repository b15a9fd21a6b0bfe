#!/usr/bin/env bash
# Fails when a C++ file of the project differs from what clang-format makes of
# it (.clang-format at the root); lists those files. Formatting is one pass:
#   git ls-files '*.cpp' '*.h' '*.hpp' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
bad=()
while IFS= read -r f; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done < <(git ls-files '*.cpp' '*.h' '*.hpp' 2>/dev/null ||
         find src tests tools bench -name '*.cpp' -o -name '*.h' -o -name '*.hpp')
if ((${#bad[@]})); then
  printf 'check_format: not formatted (run clang-format -i on them):\n' >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "check_format: every C++ file is formatted"
