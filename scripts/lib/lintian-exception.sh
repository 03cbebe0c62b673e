# Sourced. lintian_exception prints an extended regular expression for the tags that
# cannot go on both Debian 12 and 13, where one debian/ serves both:
# - its Standards-Version is 12's 4.6.2, which 13's lintian, knowing Policy 4.7, calls out
#   of date (an info tag). 4.7.x instead would be a newer-standards-version warning on 12,
#   and an override on either release would be an unused-override on the other.
# - Static-Built-Using, which dpkg-gencontrol writes on 12 and 13 alike, is a field that
#   12's lintian does not know (a warning, on the package and on its -dbgsym, which takes
#   no override); an override would be unused wherever lintian knows the field.
lintian_exception() {
    echo '^(I: thermistor-chart source: out-of-date-standards-version 4\.6\.2 \(released 2022-12-17\) \(current is 4\.7\.[0-9]+\)|W: thermistor-chart(-dbgsym)?: unknown-field Static-Built-Using)$'
}
