# Sourced. start_xvfb [WIDTHxHEIGHT] starts an Xvfb of that size, 640 × 480 unless told,
# on a free display, which Xvfb picks itself and tells once it accepts clients. Sets
# $xvfb to its process and exports DISPLAY; file descriptor 3 stays open to it.
# -noreset: the server keeps its state, and accepts clients, when the last one leaves,
# instead of resetting and refusing whoever connects meanwhile.
start_xvfb() {
    local number
    exec 3< <(Xvfb -displayfd 1 -screen 0 "${1:-640x480}x24" -nolisten tcp -noreset 2>/dev/null & echo "pid $!")
    read -r _ xvfb <&3
    read -r number <&3
    export DISPLAY=:$number
}
