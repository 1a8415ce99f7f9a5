#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what clang-format
# makes of it with the committed .clang-format; lists those files.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
unformatted=()
while IFS= read -r -d '' file; do
  clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files -z '*.cpp' '*.h')
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted as .clang-format says (run clang-format -i on them):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "check-format: every C++ file is formatted"
