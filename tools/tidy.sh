#!/usr/bin/env bash
# Runs clang-tidy with the checked-in .clang-tidy. Arguments: patterns of the files to check (all of src, tools, tests).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh
install_packages clang-tidy-16 "${GAME_PACKAGES[@]}"
# Without the precompiled header, so that each file has to include what it uses.
cmake -S . -B build/tidy -G Ninja -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level=WARNING >/dev/null
run-clang-tidy-16 -clang-tidy-binary clang-tidy-16 -p build/tidy -quiet -j "$(nproc)" "${@:-/(src|tools|tests)/}"
