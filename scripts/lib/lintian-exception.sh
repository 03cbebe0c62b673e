# Sourced. lintian_exception [RELEASE] prints an extended regular expression for the tags
# that lintian of that Debian release (bookworm or trixie; by default the one this runs
# on, from /etc/os-release) gives and that cannot go, where one debian/ serves both
# releases and an override unused on the other release would itself be a tag there
# (unused-override). On Debian 13 there is none. On Debian 12:
# - newer-standards-version: the package follows Policy 4.7.2, as an upload to
#   unstable must, and 12's lintian knows only 4.6.2.
# - unknown-field Static-Built-Using, on the page's package: dpkg-gencontrol writes the
#   field on 12 as on 13, but 12's lintian does not know it yet.
lintian_exception() {
    local release=${1:-}
    if [ -z "$release" ]; then
        # shellcheck source=/dev/null
        release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    fi
    case $release in
    bookworm)
        echo '^(W: thermistor-chart source: newer-standards-version 4\.7\.2 \(current is 4\.6\.2\)|W: thermistor-chart-page: unknown-field Static-Built-Using)$' ;;
    *)
        # Matches no line of lintian's.
        echo '^$' ;;
    esac
}
