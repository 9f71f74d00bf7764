#!/usr/bin/env bash
# Shows that ./test passes on a bare Debian 12. It makes a minimal Debian in a folder of its own, from the archive that
# apt uses here, puts a clean clone of the committed tree in it and runs ./test there under LANG=C.UTF-8: as root, or
# with --user as a plain user who has sudo. It prints the tests' counts, the time and the disk used, then removes the
# folder. All of it runs in mount and process namespaces of its own, so that nothing stays mounted and no process is
# left behind, even when it fails or is interrupted. It runs as root, through sudo when need be.
# Usage: tools/bare_machine.sh [--user] [--revision REVISION] [--keep] [ARGUMENTS FOR ./test...]
#   --revision  the commit to clone (HEAD by default)
#   --keep      leaves the folder, and says where it is
set -euo pipefail
keep=no folder='' unshared=''
root=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)

readonly TRIES=2
readonly DEBOOTSTRAP_SECONDS=900
readonly PLAYER=player
readonly SYSTEM_PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

# The archive's lines for this release and its updates, as "SITE SUITE COMPONENT", from what apt itself uses here.
archive_lines() {
    local codename
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    apt-get indextargets --format '$(SITE) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
        awk -v codename="$codename" '$2 == codename || index($2, codename "-") == 1' | sort -u
}

# make_system FOLDER SUITE SITE [PACKAGES]: a minimal Debian in FOLDER, tried once more when the archive fails.
make_system() {
    local folder=$1 suite=$2 site=$3 packages=${4:-} try
    for ((try = 1; try <= TRIES; try++)); do
        rm -rf --one-file-system "$folder"
        if timeout "$DEBOOTSTRAP_SECONDS" debootstrap --variant=minbase ${packages:+--include="$packages"} "$suite" \
            "$folder" "$site" >"$folder.log" 2>&1; then
            return 0
        fi
        echo "debootstrap failed (try $try of $TRIES):" >&2
        tail -n 5 "$folder.log" >&2
    done
    return 1
}

# Runs inside the namespaces: makes the system, mounts what ./test needs and runs it.
inside() {
    local system=$1 as_user=$2 revision=$3
    shift 3
    mount --make-rprivate /

    local lines suite site
    lines=$(archive_lines)
    read -r site suite _ < <(echo "$lines" | head -n 1)
    [ -n "$site" ] || {
        echo "apt here uses no archive for this release: run apt-get update" >&2
        return 1
    }
    local started=$SECONDS
    make_system "$system" "$suite" "$site" "$([ "$as_user" = no ] || echo sudo)"
    echo "A minimal Debian $suite from $site, in $((SECONDS - started)) s."

    echo "$lines" | awk '{ print "deb", $1, $2, $3 }' >"$system/etc/apt/sources.list"
    echo 'Acquire::Retries "1";' >"$system/etc/apt/apt.conf.d/80retries"
    # What an installed system has and debootstrap leaves out.
    printf '127.0.0.1\tlocalhost\n127.0.1.1\t%s\n::1\t\tlocalhost ip6-localhost ip6-loopback\n' "$(hostname)" \
        >"$system/etc/hosts"

    local home=/root run_as=()
    if [ "$as_user" = yes ]; then
        home=/home/$PLAYER
        chroot "$system" useradd --create-home --shell /bin/bash "$PLAYER"
        echo "$PLAYER ALL=(ALL) NOPASSWD: ALL" >"$system/etc/sudoers.d/$PLAYER"
        chmod 0440 "$system/etc/sudoers.d/$PLAYER"
        run_as=(runuser -u "$PLAYER" --)
    fi
    git clone -q --no-checkout "$root" "$system$home/baize"
    git -C "$system$home/baize" checkout -q --detach "$revision"
    [ "$as_user" = no ] || chroot "$system" chown -R "$PLAYER:$PLAYER" "$home/baize"

    mount -t proc proc "$system/proc"
    mount -t sysfs sysfs "$system/sys"
    mount --rbind /dev "$system/dev"
    mount -t tmpfs tmpfs "$system/dev/shm"
    mount -t tmpfs tmpfs "$system/tmp"

    started=$SECONDS
    local status=0
    chroot "$system" "${run_as[@]}" env -i HOME="$home" PATH="$SYSTEM_PATH" LANG=C.UTF-8 TERM=dumb \
        bash -c 'cd ~/baize && exec ./test "$@"' test "$@" 2>&1 | tee "$system.test.log" || status=$?
    echo "./test on a bare Debian $suite, as $([ "$as_user" = yes ] && echo "a user with sudo" || echo root)," \
        "LANG=C.UTF-8: exit $status in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s," \
        "$(du -sh --one-file-system "$system" | cut -f 1) on the disk in all."
    counts "$system.test.log"
    return "$status"
}

# The counts of ctest's summary in a log, as "bare: N passed, N failed".
counts() {
    local failed total
    read -r failed total < <(sed -nE 's/^[0-9]+% tests passed, ([0-9]+) tests? failed out of ([0-9]+)$/\1 \2/p' "$1" |
        tail -n 1)
    if [ -n "${total:-}" ]; then
        echo "bare: $((total - failed)) passed, $failed failed"
    else
        echo "bare: no test ran"
    fi
}

main() {
    local as_user=no revision=HEAD arguments=("$@")
    while [ $# -gt 0 ]; do
        case $1 in
        --user) as_user=yes ;;
        --revision) revision=$2 && shift ;;
        --keep) keep=yes ;;
        *) break ;;
        esac
        shift
    done
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || {
            echo "Run it as root: it makes a system in a folder and mounts into it." >&2
            exit 1
        }
        exec sudo "$0" "${arguments[@]}"
    fi
    (cd "$root" && source tools/setup.sh && install_packages debootstrap)
    revision=$(git -C "$root" rev-parse --verify "$revision^{commit}")

    folder=$(mktemp -d /var/tmp/baize-bare.XXXXXX)
    # The mounts were made in the namespace alone; should any show here, the folder is left as it is.
    trap 'if [ "$keep" = yes ] || grep -q " $folder/" /proc/self/mountinfo; then echo "The system is in $folder." >&2;
        else rm -rf --one-file-system "$folder"; fi' EXIT
    echo "Cloning $revision into a bare Debian in $folder."
    # The namespace's first process ends everything in it when it stops, and unshare ends that one when it stops.
    # unshare lets interrupts pass to the namespace, whose first process would not heed them: they end unshare here.
    # What runs in the background ignores interrupts, and the tests should meet them as they would anywhere.
    env --default-signal unshare --mount --pid --fork --kill-child -- "$0" --inside "$folder/system" "$as_user" "$revision" "$@" &
    unshared=$!
    trap 'kill -KILL $unshared 2>/dev/null; wait $unshared || :; exit 130' INT TERM HUP
    wait $unshared
}

# In one block, which bash reads whole before it runs it: the file may change while the tests run.
{
    if [ "${1:-}" = --inside ]; then
        shift
        inside "$@"
    else
        main "$@"
    fi
    exit
}
