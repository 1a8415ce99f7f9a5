#!/usr/bin/env bash
# Builds everything and runs every test (as root, a second time as nobody),
# from a fresh Debian machine on.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
bash scripts/ctest-all.sh build
