#!/usr/bin/env bash
# Builds kolvar, or with the argument kolvarset the configuration program,
# and starts it in the run folder. The folder is made from data/ on first use
# only, so later runs keep what the program has learned and the settings.
set -euo pipefail
cd "$(dirname "$0")/.."

program="${1:-kolvar}"
case "$program" in
  kolvar) binary=build/chat/kolvar ;;
  kolvarset) binary=build/config/kolvarset ;;
  *) echo "usage: $0 [kolvar|kolvarset]" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target "$program"

run_folder="${KOLVAR_RUN_FOLDER:-$HOME/kolvar}"
if [ ! -d "$run_folder" ]; then
  cp -r data "$run_folder"
fi
cd "$run_folder"
exec "$OLDPWD/$binary"
