# Sourced by the screenshot scripts. The tool's window on an Xvfb of its own, driven at
# positions given in the window's logical pixels (15 twips each, as the layout table
# gives them) and turned into the device pixels that X sees: Qt draws the window
# QT_SCALE_FACTOR times as large, or at a screen's own factor, so every position
# scales with it.
# shellcheck source=scripts/lib/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

title='サーミスタの温度特性と発振周波数'

# start_window BINARY WIDTHxHEIGHT: an Xvfb of that many logical pixels, grown by
# QT_SCALE_FACTOR so that the scaled window fits on it whole, and the tool on it. Sets
# $app, $window and $scale, the window's device pixels per logical pixel, measured
# from its width of 4710 twips.
start_window() {
    local size
    size=$(awk -v size="$2" -v factor="${QT_SCALE_FACTOR:-1}" 'BEGIN {
        split(size, side, "x"); printf "%dx%d", side[1] * factor + 0.5, side[2] * factor + 0.5 }')
    start_xvfb "$size"
    trap 'kill "${app:-}" "$xvfb" 2>/dev/null || true' EXIT
    export QT_QPA_PLATFORM=xcb
    "$1" &
    app=$!
    window=$(xdotool search --sync --limit 1 --onlyvisible --name "$title")
    scale=$(xdotool getwindowgeometry --shell "$window" |
        awk -F= '$1 == "WIDTH" { print $2 / 314 }')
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

# wait_for_colour X Y RRGGBB: polls, for up to 20 s, until the window shows that
# colour within 2 device pixels of that logical pixel: at a fractional scale a
# one-pixel line falls on either side of the rounded position.
wait_for_colour() {
    local _ x y
    x=$(($(device "$1") - 2))
    y=$(($(device "$2") - 2))
    for _ in $(seq 200); do
        import -window "$window" -crop "5x5+$x+$y" -depth 8 txt:- 2>/dev/null |
            awk -v colour="#$3" '$3 == colour { found = 1 } END { exit !found }' && return 0
        sleep 0.1
    done
    echo "the window never showed #$3 near ($1, $2)" >&2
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
