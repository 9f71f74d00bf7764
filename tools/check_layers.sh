#!/bin/bash
# Includes point one way: each folder of src/ may include only the folders named beside it.
# Screens (the rest of game/) may include each other, the state, the framework and the engine.
set -u
cd "$(dirname "$0")/../src"
status=0
while read -r folder allowed; do
    prefixes=${allowed//./\\.}
    if grep -rnP "^#include \"(?!(${prefixes// /|}))" "$folder"; then
        echo "$folder may include only: $allowed" >&2
        status=1
    fi
done <<'RULES'
engine      engine/
late        engine/ late/
framework   engine/ framework/
bootstrap   engine/ bootstrap/
host        engine/ host/
game/state  engine/ framework/ game/state/ game/prelude.hpp
platform    engine/ framework/ game/state/ game/prelude.hpp platform/
game        engine/ framework/ game/ platform/
RULES
exit $status
