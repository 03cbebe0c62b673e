# A thin wrapper over CMake: `make run` starts the tool, `make test` runs every test,
# `make check` the unit and offscreen window tests alone, in seconds.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DTHERMISTOR_WERROR=ON
endif

.PHONY: run test check build configure web deps-run deps-test deps-deb deb screenshot install clean

run: deps-run configure
	cmake --build $(BUILD_DIR) --target thermistor-chart
	./$(BUILD_DIR)/thermistor-chart

test: deps-test build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --no-tests=error -j $$(nproc)

# No X server, no Wayland compositor, no browser, no package and no fuzzing: what a
# change to the code needs before it is tried in the real window.
check: deps-test build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --no-tests=error -j $$(nproc) -LE 'e2e|package|install|web|fuzz'

build: configure
	cmake --build $(BUILD_DIR)

configure:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

# The package is built Release in a tree of its own, with Debian's hardening flags,
# and lands in $(BUILD_DIR) as thermistor-chart_<version>_<arch>.deb.
PACKAGE_DIR = $(BUILD_DIR)/package
deb: deps-deb
	CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	cmake -S . -B $(PACKAGE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTHERMISTOR_TESTS=OFF \
	      $(CMAKE_FLAGS)
	cmake --build $(PACKAGE_DIR)
	cd $(PACKAGE_DIR) && cpack -G DEB -B $(abspath $(PACKAGE_DIR))/cpack
	mv $(PACKAGE_DIR)/cpack/*.deb $(BUILD_DIR)/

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
