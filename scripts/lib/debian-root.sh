# Sourced, as root: pristine Debian roots and throw-away overlays of them.
#   pristine_root RELEASE  sets $mirror and $pristine, making the root (debootstrap's
#                          minbase with make and git, nothing run in it yet) in
#                          $THERMISTOR_ROOT_CACHE (/var/cache/thermistor-chart) the first
#                          time, after a week or for another mirror (THERMISTOR_DEBIAN_MIRROR
#                          overrides the machine's own); returns 3 when the mirror cannot be
#                          reached
#   open_root              a throw-away overlay of $pristine at $root, with /proc, /dev and
#                          the rest mounted, apt's downloads kept in $pristine-archives, and
#                          no service started by a package's scripts
#   in_root COMMAND...     runs COMMAND there, as root, with a clean environment
#   close_root             ends whatever still runs there, unmounts and deletes it; open_root
#                          sets it as the EXIT trap
# The caller defines say MESSAGE.
cache=${THERMISTOR_ROOT_CACHE:-/var/cache/thermistor-chart}

# The Debian mirror the machine itself uses: the first apt source of a release suite
# (not -security, -updates or a third-party suite), deb822 or one-line.
machineMirror() {
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk 'BEGIN { RS = ""; FS = "\n" }
             {
                 types = ""; uris = ""; suites = ""
                 for (i = 1; i <= NF; i++) {
                     if ($i ~ /^Types:/) types = $i
                     if ($i ~ /^URIs:/) { uris = $i; sub(/^URIs:[ \t]*/, "", uris) }
                     if ($i ~ /^Suites:/) { suites = $i; sub(/^Suites:[ \t]*/, "", suites) }
                 }
                 if (types !~ /[ \t]deb([ \t]|$)/) next
                 n = split(suites, s, /[ \t]+/)
                 for (j = 1; j <= n; j++)
                     if (s[j] ~ /^(bullseye|bookworm|trixie|forky|sid|oldstable|stable|testing|unstable)$/) {
                         split(uris, u, /[ \t]+/); print u[1]; exit
                     }
             }' "$file"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        sed -E 's/\[[^]]*\]//' "$file" |
            awk '$1 == "deb" && $3 ~ /^(bullseye|bookworm|trixie|forky|sid|oldstable|stable|testing|unstable)$/ { print $2 }'
    done
}

pristine_root() {
    local release=$1 mirrors probe stamp
    pristine=$cache/$release
    mirrors=$(machineMirror | grep -E '^(https?|ftp)://' || true)
    mirror=${THERMISTOR_DEBIAN_MIRROR:-${mirrors%%$'\n'*}}
    mirror=${mirror:-http://deb.debian.org/debian}
    mirror=${mirror%/}

    # apt's own downloader, present wherever apt is.
    probe=$(mktemp)
    if ! /usr/lib/apt/apt-helper download-file "$mirror/dists/$release/InRelease" "$probe" >/dev/null 2>&1; then
        rm -f "$probe"
        return 3
    fi
    rm -f "$probe"

    command -v debootstrap >/dev/null || {
        say "installing debootstrap"
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q debootstrap >/dev/null
    }
    stamp=$pristine/.thermistor-chart-pristine
    if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$mirror" ] ||
        [ -n "$(find "$stamp" -mtime +7)" ]; then
        say "making a pristine $release root from $mirror"
        mkdir -p "$cache"
        rm -rf "$pristine.new"
        debootstrap --variant=minbase --include=make,git "$release" "$pristine.new" "$mirror" \
            >"$cache/$release-debootstrap.log" 2>&1 ||
            { tail -n 20 "$cache/$release-debootstrap.log"; rm -rf "$pristine.new"; return 1; }
        echo "$mirror" >"$pristine.new/.thermistor-chart-pristine"
        rm -rf "$pristine"
        mv "$pristine.new" "$pristine"
        rm -f "$cache/$release-debootstrap.log"
    fi
}

# Unmounts everything under the work directory, deepest first, and deletes it only when
# nothing is mounted there any more: a bound /dev must never be deleted through.
mountedUnder() { awk -v dir="$work" '$2 == dir || index($2, dir "/") == 1 { print $2 }' /proc/self/mounts; }
close_root() {
    local pid link mounts
    [ -n "${work:-}" ] || return 0
    for link in /proc/[0-9]*/root; do
        pid=${link#/proc/}; pid=${pid%/root}
        [ "$(readlink "$link" 2>/dev/null)" = "$root" ] && kill -KILL "$pid" 2>/dev/null
    done
    for _ in 1 2 3; do
        mounts=$(mountedUnder | sort -r)
        [ -n "$mounts" ] || break
        # shellcheck disable=SC2086
        umount $mounts 2>/dev/null || sleep 1
    done
    if [ -n "$(mountedUnder)" ]; then
        echo "still mounted, left in place:" $(mountedUnder) >&2
        return 1
    fi
    rm -rf "$work"
    work=
}
closeOnExit() {
    local status=$?
    trap - EXIT INT TERM
    close_root || status=1
    exit "$status"
}

open_root() {
    work=$(mktemp -d "${TMPDIR:-/var/tmp}/thermistor-chart-$(basename "$pristine").XXXXXX")
    root=$work/root
    mkdir "$root"
    trap closeOnExit EXIT
    trap 'exit 130' INT TERM
    # A throw-away layer over the pristine root, or a copy where overlayfs is not available.
    mkdir "$work/upper" "$work/work"
    if ! mount -t overlay overlay \
        -o "lowerdir=$pristine,upperdir=$work/upper,workdir=$work/work" "$root" 2>/dev/null; then
        say "no overlayfs here: copying the pristine root"
        cp -a "$pristine/." "$root/"
    fi
    mount -t proc proc "$root/proc"
    mount --bind /sys "$root/sys"
    mount --bind /dev "$root/dev"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount -t tmpfs -o mode=0755 tmpfs "$root/run"
    # Downloaded packages are kept between runs, one cache a release: the roots of a run
    # install much the same packages, and the mirror is the slow part.
    mkdir -p "$pristine-archives/partial"
    mount --bind "$pristine-archives" "$root/var/cache/apt/archives"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # A chroot has no init: packages' services (dbus) must not be started by their scripts.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod +x "$root/usr/sbin/policy-rc.d"
    # A throw-away root, as sbuild's: dpkg need not sync each file it unpacks, and man-db
    # need not index the manual pages after each install (man -l reads a page without).
    echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/force-unsafe-io"
    echo 'man-db man-db/auto-update boolean false' | chroot "$root" debconf-set-selections
}

# In the background, so that a signal reaches the trap at once rather than after the
# command: the clean-up then ends whatever still runs in the root.
in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" ${CI:+CI="$CI"} THERMISTOR_IN_ROOT=1 "$@" <&0 &
    wait $!
}
