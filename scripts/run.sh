#!/usr/bin/env bash
# Builds kolvar and starts it in its run folder. The folder is made from data/
# on first use only, so later runs keep what the program has learned.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target kolvar

run_folder="${KOLVAR_RUN_FOLDER:-$HOME/kolvar}"
if [ ! -d "$run_folder" ]; then
  cp -r data "$run_folder"
fi
cd "$run_folder"
exec "$OLDPWD/build/chat/kolvar"
