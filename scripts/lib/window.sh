# Sourced by the screenshot scripts. The tool's window on an Xvfb of its own, driven at
# positions given in the window's logical pixels (15 twips each, as the layout table
# gives them) and turned into the device pixels that X sees: Qt draws the window
# QT_SCALE_FACTOR times as large, or at a screen's own factor, so every position
# scales with it.
# With SCREENSHOT_WAYLAND set, the tool is a native Wayland client of weston instead,
# whose x11 backend shows its output as a window of the Xvfb: weston's kiosk shell puts
# the tool's window at the output's top-left corner, and the tooltip and the message
# are drawn into the output too.
# shellcheck source=scripts/lib/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

title='サーミスタの温度特性と発振周波数'

# start_window BINARY WIDTHxHEIGHT: an Xvfb of that many logical pixels, grown by
# QT_SCALE_FACTOR so that the scaled window fits on it whole, and the tool on it. Sets
# $app, $window and $scale, the window's device pixels per logical pixel, measured
# from its width of 4710 twips; on weston, $window is weston's output, as large as the
# screen, and $scale is QT_SCALE_FACTOR.
start_window() {
    local size
    size=$(awk -v size="$2" -v factor="${QT_SCALE_FACTOR:-1}" 'BEGIN {
        split(size, side, "x"); printf "%dx%d", side[1] * factor + 0.5, side[2] * factor + 0.5 }')
    start_xvfb "$size"
    if [ -n "${SCREENSHOT_WAYLAND:-}" ]; then
        start_on_weston "$1" "$size"
        return
    fi
    trap 'kill "${app:-}" "$xvfb" 2>/dev/null || true' EXIT
    export QT_QPA_PLATFORM=xcb
    "$1" &
    app=$!
    window=$(xdotool search --sync --limit 1 --onlyvisible --name "$title")
    scale=$(xdotool getwindowgeometry --shell "$window" |
        awk -F= '$1 == "WIDTH" { print $2 / 314 }')
}

start_on_weston() {
    runtime=$(mktemp -d -t thermistor-weston-XXXXXX) # 0700, as Wayland wants
    trap 'kill "${app:-}" "${weston:-}" "$xvfb" 2>/dev/null || true; rm -rf "$runtime"' EXIT
    XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman --width="${2%x*}" \
        --height="${2#*x}" --socket=wayland-screenshot --shell=kiosk-shell.so --idle-time=0 \
        --log="$runtime/weston.log" --no-config 2>/dev/null &
    weston=$!
    window=
    for _ in $(seq 200); do
        [ -S "$runtime/wayland-screenshot" ] &&
            window=$(xdotool search --limit 1 --classname weston) && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "weston did not start" >&2; exit 1; }
    XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-screenshot QT_QPA_PLATFORM=wayland "$1" &
    app=$!
    scale=${QT_SCALE_FACTOR:-1}
}

# device X: a logical pixel's coordinate in device pixels, rounded.
device() {
    awk -v x="$1" -v scale="$scale" 'BEGIN { printf "%d", x * scale + 0.5 }'
}

# point X Y: moves the pointer to that logical pixel of the window.
point() {
    xdotool mousemove --window "$window" "$(device "$1")" "$(device "$2")"
}

# click X Y: clicks that logical pixel of the window.
click() {
    point "$1" "$2"
    xdotool click 1
}

# wait_for_colour X Y RRGGBB [other]: polls, for up to 20 s, until the window shows
# that colour within 2 device pixels of that logical pixel, or with "other" any other
# colour there: at a fractional scale a one-pixel line falls on either side of the
# rounded position.
wait_for_colour() {
    local _ x y
    x=$(($(device "$1") - 2))
    y=$(($(device "$2") - 2))
    for _ in $(seq 200); do
        import -window "$window" -crop "5x5+$x+$y" -depth 8 txt:- 2>/dev/null |
            awk -v colour="#$3" -v other="${4:-}" 'NR > 1 && ($3 == colour) != (other != "") {
                found = 1 } END { exit !found }' && return 0
        sleep 0.1
    done
    echo "the window never showed ${4:+a colour other than }#$3 near ($1, $2)" >&2
    return 1
}

# wait_for_grid: the grid painted, a grey 5 °C line at plot pixel (12, 100).
wait_for_grid() {
    wait_for_colour 58 160 808080
}

# calculate: presses 計算 and waits for the curves: the button's centre is left 3990
# + 645 / 2 twips, top 60 + 405 / 2 twips; the resistance curve at 0 °C is plot
# pixel (0, 67).
calculate() {
    click 287 17
    wait_for_colour 46 127 00FF00
}

# wait_for_other_window SEARCH...: the first visible window other than the tool's that
# xdotool's search with those options finds within 10 s, as $other.
wait_for_other_window() {
    local _
    other=
    for _ in $(seq 100); do
        other=$(xdotool search --onlyvisible "$@" | grep -vx "$window" | head -n 1 || true)
        [ -n "$other" ] && return 0
        sleep 0.1
    done
    return 1
}
