#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang and runs each for a
# short while (KOLVAR_FUZZ_SECONDS, 60 by default), all at once, over its
# committed corpus tests/fuzz/corpus/<target>/ (new inputs go to a scratch
# folder, never into the repository). A crash fails the run; its input is
# left in the scratch folder: fix the fault, then commit the input to the
# target's corpus as a regression case.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build="${KOLVAR_FUZZ_BUILD:-build-fuzz}"
seconds="${KOLVAR_FUZZ_SECONDS:-60}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKOLVAR_FUZZ=ON -DKOLVAR_WITH_UI=OFF -DKOLVAR_WITH_BENCH=OFF
cmake --build "$build" -j"$(nproc)" --target kolvar_fuzz_targets

# Absolute paths: the targets that write files change into a temporary folder.
scratch="$(realpath "$build")/fuzz-runs"
rm -rf "$scratch"
# That folder lies in memory when the machine has it, so a save's fsync costs
# nothing; a target that crashes cannot remove it, the trap does.
memory=/dev/shm
[ -w "$memory" ] || memory="${TMPDIR:-/tmp}"
TMPDIR="$(mktemp -d -p "$memory" kolvar-fuzz-XXXXXX)"
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

declare -A pids
for corpus in "$PWD"/tests/fuzz/corpus/*/; do
  target="$(basename "$corpus")"
  mkdir -p "$scratch/$target/new" "$scratch/$target/crashes"
  "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$scratch/$target/crashes/" "$scratch/$target/new" "$corpus" \
    >"$scratch/$target/log" 2>&1 &
  pids[$target]=$!
done

failed=0
for target in $(printf '%s\n' "${!pids[@]}" | sort); do
  if wait "${pids[$target]}"; then
    echo "fuzz_$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$scratch/$target/log")"
  else
    failed=1
    echo "fuzz_$target FAILED; its input is in $scratch/$target/crashes/:"
    tail -n 60 "$scratch/$target/log"
  fi
done
exit "$failed"
