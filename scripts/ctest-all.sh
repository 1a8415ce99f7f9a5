#!/usr/bin/env bash
# Runs the ctest suite of one build folder. As root it runs the suite a second
# time as "nobody", because root passes by the read-only and unreadable-file
# tests (and only root may give a file away): every test then runs in one of
# the two passes, and a test skipped in both fails the run.
#   bash scripts/ctest-all.sh BUILD_FOLDER
set -euo pipefail
build="$(realpath "$1")"
source_folder="$(realpath "$(dirname "$0")/..")"
logs="$(mktemp -d)"
unprivileged=""
trap 'rm -rf "$logs" ${unprivileged:+"$unprivileged"}' EXIT
# A test that hangs (a blocking open, a window that never shows) fails.
timeout=600

# The names of the tests a pass skipped, one a line, from ctest's output.
skipped() { sed -n 's/^\s*[0-9]* - \(.*\) (Skipped)$/\1/p' "$1" | sort; }

ctest --test-dir "$build" --output-on-failure --timeout "$timeout" -j"$(nproc)" | tee "$logs/root"
echo "Tests skipped as $(id -un): $(skipped "$logs/root" | wc -l)"
[ "$(id -u)" -eq 0 ] || exit 0

# nobody runs the tests of the build in place (the test files name its
# programs by absolute path); ctest's own Testing/ folder, HOME and TMPDIR lie
# in a folder of nobody's.
unprivileged="$(mktemp -d)"
mkdir -m 700 "$unprivileged/home" "$unprivileged/tmp" "$unprivileged/runtime"
printf 'subdirs([==[%s]==])\n' "$build" > "$unprivileged/CTestTestfile.cmake"
chown -R nobody: "$unprivileged"
as_nobody=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
if ! "${as_nobody[@]}" test -r "$build/CTestTestfile.cmake" -a -r "$source_folder/data"; then
  # The clone lies where nobody may not look: build a copy of it that nobody
  # can read, with the same settings.
  echo "nobody cannot read $build; building a copy in $unprivileged for the second pass"
  copy="$unprivileged/source"
  mkdir "$copy"
  git -C "$source_folder" ls-files -z --cached --others --exclude-standard |
    (cd "$source_folder" && xargs -0 cp --parents -t "$copy")
  sed -n 's/^\(CMAKE_BUILD_TYPE\|KOLVAR_[A-Z_]*\|CMAKE_CXX_COMPILER\):[A-Z]*=\(.*\)$/set(\1 "\2" CACHE STRING "")/p' \
    "$build/CMakeCache.txt" > "$logs/settings.cmake"
  cmake -S "$copy" -B "$copy/build" -G Ninja -C "$logs/settings.cmake" >/dev/null
  cmake --build "$copy/build" -j"$(nproc)" >/dev/null
  build="$copy/build"
  printf 'subdirs([==[%s]==])\n' "$build" > "$unprivileged/CTestTestfile.cmake"
  chown -R nobody: "$unprivileged"
  chmod 755 "$unprivileged"
fi
"${as_nobody[@]}" env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME \
  HOME="$unprivileged/home" TMPDIR="$unprivileged/tmp" XDG_RUNTIME_DIR="$unprivileged/runtime" \
  USER=nobody LOGNAME=nobody \
  ctest --test-dir "$unprivileged" --output-on-failure --timeout "$timeout" -j"$(nproc)" | tee "$logs/nobody"
echo "Tests skipped as root: $(skipped "$logs/root" | wc -l); as nobody: $(skipped "$logs/nobody" | wc -l)"

never_run="$(comm -12 <(skipped "$logs/root") <(skipped "$logs/nobody"))"
if [ -n "$never_run" ]; then
  printf 'Skipped in both passes:\n%s\n' "$never_run" >&2
  exit 1
fi
