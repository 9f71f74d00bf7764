#!/bin/bash
# How ./run and ./test install what is missing: through sudo, as root itself, or, with neither, by saying how.
# Argument: the project's root. The commands that the set-up calls are stand-ins that only note how they were called.
set -u
root=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
bash=$(command -v bash)
failed=0

# case NAME UID WITH_SUDO EXPECTED_STATUS EXPECTED_CALL EXPECTED_LINE
case_of() {
    local name=$1 uid=$2 with_sudo=$3 status=$4 call=$5 line=$6 tools="$folder/$1"
    mkdir -p "$tools"
    printf '#!%s\necho %s\n' "$bash" "$uid" >"$tools/id"
    printf '#!%s\necho not-installed\n' "$bash" >"$tools/dpkg-query"
    printf '#!%s\necho "apt-get $*" >>"%s/calls"\n' "$bash" "$tools" >"$tools/apt-get"
    [ "$with_sudo" = no ] || printf '#!%s\necho -n "sudo " >>"%s/calls"\n"$@"\n' "$bash" "$tools" >"$tools/sudo"
    chmod +x "$tools"/*
    ln -s "$(command -v env)" "$tools/env"
    local output got
    output=$(cd "$root" && PATH="$tools" "$bash" -c 'source tools/setup.sh && install_packages g++ cmake' 2>&1)
    got=$?
    local calls
    calls=$(cat "$tools/calls" 2>/dev/null | tail -n 1)
    if [ "$got" != "$status" ] || [ "$calls" != "$call" ] || [[ "$output" != *"$line"* ]] ||
        [ "$(printf '%s\n' "$output" | wc -l)" != 1 ]; then
        echo "$name: status $got, last call '$calls', said: $output"
        failed=1
    fi
}

case_of with_sudo 1000 yes 0 "sudo apt-get install -y -qq --no-install-recommends g++ cmake" "Installing: g++ cmake"
case_of as_root 0 no 0 "apt-get install -y -qq --no-install-recommends g++ cmake" "Installing: g++ cmake"
case_of without_sudo 1000 no 1 "" "As root (su -), run: apt-get update && apt-get install -y --no-install-recommends g++ cmake"
exit $failed
