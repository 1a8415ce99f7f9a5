#!/usr/bin/env bash
# The long crash soak, outside CI: learning steps on a large knowledge base
# (KOLVAR_SOAK_LINES, a million by default) killed with SIGKILL at random
# moments until KOLVAR_SOAK_KILLS kills (1000 by default); after every kill
# each Base file must hold its whole old or its whole new content. Prints how
# many kills, how many landed mid-write and how many files were torn (0).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build="${KOLVAR_SOAK_BUILD:-build}"
jobs="${KOLVAR_SOAK_JOBS:-$(nproc)}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$jobs" --target crash_soak
"$build/tests/crash/crash_soak" "${KOLVAR_SOAK_LINES:-1000000}" "${KOLVAR_SOAK_KILLS:-1000}" ${KOLVAR_SOAK_SEED:-}
