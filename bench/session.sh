# Sourced by bench/measure and bench/phases: xwait, and the display, runtime directory
# and session bus that every measured launch runs under, all ended on exit; and the
# median of their figures.
# Needs $build and the working directory at the top of the tree; sets $xwait, DISPLAY
# and XDG_RUNTIME_DIR.

mkdir -p "$build/bench-tools"
cc -O2 -Wall -o "$build/bench-tools/xwait" bench/xwait.c -lX11 -lXtst
xwait=$build/bench-tools/xwait

. scripts/lib/xvfb.sh
start_xvfb
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR XDG_CURRENT_DESKTOP QT_QPA_PLATFORMTHEME DBUS_SESSION_BUS_ADDRESS
# An empty runtime directory: no bus socket for libdbus to find there by itself.
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
bus_pid=
end_session() {
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    rm -rf "$XDG_RUNTIME_DIR"
}
trap end_session EXIT

start_bus() {
    read -r DBUS_SESSION_BUS_ADDRESS bus_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd' ')
    export DBUS_SESSION_BUS_ADDRESS
}
stop_bus() {
    kill "$bus_pid" 2>/dev/null || true
    bus_pid=
    unset DBUS_SESSION_BUS_ADDRESS
}

# median [printf format]: the median of the numbers on standard input
median() { sort -g | awk -v format="${1:-%s}" '{ v[NR] = $1 } END { printf format "\n", v[int((NR + 1) / 2)] }'; }

# Ends a window that xwait launched, with whatever it started in its process group.
stop() {
    kill -- "-$1" 2>/dev/null || kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
