# The Debian package: `make deb` configures a Release tree and runs CPack's DEB
# generator. Depends comes from dpkg-shlibdeps, never from a hand-written list.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The thermistor-chart developers")
set(CPACK_PACKAGE_CONTACT
    "The thermistor-chart developers <developers@thermistor-chart.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "thermistor sensor and RC oscillator chart")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A small desktop tool, titled サーミスタの温度特性と発振周波数, for sizing a
thermistor temperature sensor whose resistance sets the frequency of an RC
oscillator. From the thermistor's R25 and B constant, a series and a parallel
resistor, the capacitance, the oscillator constant and the number N of a
frequency step of 44100 / 2 / N Hz it draws, from 0 to 100 degrees Celsius,
the resistance, the frequency and the temperature resolution on one chart
with three logarithmic axes. The interface is Japanese.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${THERMISTOR_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-ipafont-gothic | fonts-vlgothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
