#!/usr/bin/env bash
# Kills the real game (SIGKILL) at random moments of buying in the shop, in the bag and at the exchange, of upgrading
# the venue and of finishing matches, restarts it on the same data folder each time and checks what it stored.
#   tools/kills.sh [KILLS_OF_EACH_KIND [BUILD_FOLDER [AT_ONCE]]]     # 100 of each kind in ./build, 4 at once
# Each kind's output is left in BUILD_FOLDER/kills-KIND.log.
set -uo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
kills=${1:-100}
build=${2:-build}
at_once=${3:-4}
kinds=(While/Killed.*/shop While/Killed.*/bag While/Killed.*/exchange While/Killed.*/match VenueKilled.*)
failed=0
run_kind() {
    local log="$build/kills-$(echo "$1" | tr -c 'a-zA-Z0-9\n' '_').log"
    if env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0 BAIZE_KILLS="$kills" \
        "$build/baize-tests" --gtest_filter="$1" >"$log" 2>&1; then
        echo "$1: $kills kills, passed"
    else
        echo "$1: $kills kills, FAILED (see $log)"
        return 1
    fi
}
for kind in "${kinds[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$at_once" ]; do wait -n || failed=1; done
    run_kind "$kind" &
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n || failed=1; done
exit $failed
