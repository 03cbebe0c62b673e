# A thin wrapper over CMake: `make run` starts the tool, `make test` runs every test,
# `make check` the unit and offscreen window tests alone, in seconds.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DTHERMISTOR_WERROR=ON
endif

.PHONY: run test check build configure web deps-run deps-test deps-deb dist deb screenshot install clean

run: deps-run configure
	cmake --build $(BUILD_DIR) --target thermistor-chart
	./$(BUILD_DIR)/thermistor-chart

# CTEST_FLAGS narrows it, as scripts/test-in-debian does.
CTEST_FLAGS ?=
test: deps-test build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --no-tests=error -j $$(nproc) $(CTEST_FLAGS)

# No X server, no Wayland compositor, no browser, no package and no fuzzing: what a
# change to the code needs before it is tried in the real window.
check: deps-test build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --no-tests=error -j $$(nproc) -LE 'e2e|package|install|web|fuzz'

build: configure
	cmake --build $(BUILD_DIR)

configure:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

# The version is CMake's project version; debian/changelog's upstream part must match it.
VERSION := $(shell awk '/^project/ { for (i = 1; i < NF; i++) if ($$i == "VERSION") print $$(i + 1) }' CMakeLists.txt)
TARBALL = $(BUILD_DIR)/thermistor-chart-$(VERSION).tar.gz
ORIG = ../thermistor-chart_$(VERSION).orig.tar.gz

# The upstream tarball of HEAD (without debian/, see .gitattributes), and the same bytes as the .orig.tar.gz beside the
# checkout where dpkg-buildpackage looks for it. Modes in the archive are 0644 and
# 0755 whatever the umask (git's own default would be 0664 and 0775).
dist:
	@git diff --quiet HEAD || echo "note: uncommitted changes are not in the tarball"
	mkdir -p $(BUILD_DIR)
	git -c tar.umask=022 archive --format=tar.gz --prefix=thermistor-chart-$(VERSION)/ \
	    -o $(TARBALL) HEAD
	cp $(TARBALL) $(ORIG)

# The Debian packages, built by dpkg-buildpackage from the unpacked tarball and HEAD's
# debian/ in $(BUILD_DIR)/debian, land in $(BUILD_DIR) as thermistor-chart_<version>_<arch>.deb
# and, unless the profile pkg.thermistor-chart.nopage leaves it out, the page's
# thermistor-chart-page_<version>_all.deb;
# the .dsc, .changes, .buildinfo and -dbgsym stay beside the unpacked tree.
# The tree's modes are set as the archive has them, so that the umask of the
# extraction reaches neither the .dsc nor the .deb.
# The package checks set DEB_DEPS empty: a test never calls apt-get.
DEB_DIR = $(BUILD_DIR)/debian
DEB_DEPS ?= deps-deb
deb: $(DEB_DEPS) dist
	rm -rf $(DEB_DIR)
	mkdir -p $(DEB_DIR)
	cp $(TARBALL) $(DEB_DIR)/thermistor-chart_$(VERSION).orig.tar.gz
	tar -C $(DEB_DIR) -xzf $(TARBALL)
	git -c tar.umask=022 archive --prefix=debian/ HEAD:debian | tar -C $(DEB_DIR)/thermistor-chart-$(VERSION) -x
	chmod -R u+rwX,go=rX $(DEB_DIR)/thermistor-chart-$(VERSION)
	cd $(DEB_DIR)/thermistor-chart-$(VERSION) && dpkg-buildpackage -us -uc
	cp $(DEB_DIR)/thermistor-chart_*_$$(dpkg --print-architecture).deb \
	   $$(ls $(DEB_DIR)/thermistor-chart-page_*_all.deb 2>/dev/null) $(BUILD_DIR)/

# The page, one HTML file with everything inside, $(BUILD_DIR)/thermistor-chart.html: built
# by emscripten alone, without Qt or the desktop build, from whatever folder make runs in.
ROOT := $(dir $(abspath $(lastword $(MAKEFILE_LIST))))
WEB_BUILD_DIR = $(abspath $(if $(filter /%,$(BUILD_DIR)),$(BUILD_DIR),$(ROOT)$(BUILD_DIR)))
web:
	cd $(ROOT) && scripts/install-deps web
	cmake -DSOURCE_DIR=$(ROOT) -DBUILD_DIR=$(WEB_BUILD_DIR)/page -DEMCMAKE=emcmake \
	      -DWERROR=$(if $(filter true,$(CI)),ON,OFF) -DPAGE=$(WEB_BUILD_DIR)/thermistor-chart.html \
	      -P $(ROOT)cmake/buildpage.cmake

deps-deb:
	scripts/install-deps deb

deps-run:
	scripts/install-deps run

deps-test:
	scripts/install-deps test

screenshot: deps-test build
	scripts/screenshot $(BUILD_DIR)/thermistor-chart docs/screenshot.png

install: build
	cmake --install $(BUILD_DIR) $(if $(PREFIX),--prefix $(PREFIX))

clean:
	rm -rf $(BUILD_DIR)
