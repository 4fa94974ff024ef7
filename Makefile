# Thin wrapper over CMake: `make run` to use the program, `make test` to check it.
# `make run` builds only the program and its companions, without tests,
# benchmarks or sanitizers, in a folder of its own; `make test` builds everything.
BUILD      ?= build
RUN_BUILD  ?= build-run
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)
WERROR     ?= OFF
.PHONY: all configure build run run-build test lint deps deps-run fonts install package clean

all: build

# Debian packages: those needed to build and run the program, and those only
# the tests and benchmarks need. Installed when missing and run as root;
# otherwise named, and the make stops.
RUN_DEPS  := g++ make cmake ninja-build pkg-config libncurses-dev
# figlet is only the peer that bench/cli_bench compares the command-line face with.
TEST_DEPS := libgtest-dev libgmock-dev libbenchmark-dev tmux clang libclang-rt-14-dev clang-tidy figlet dpkg-dev

define install_missing
	@missing=""; for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" != 0 ]; then \
	    echo "missing Debian packages (install them as root):$$missing" >&2; exit 1; fi; \
	  echo "installing:$$missing"; \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing >/dev/null || \
	    { echo "could not install:$$missing" >&2; exit 1; }; \
	fi
endef

deps-run:
	$(call install_missing,$(RUN_DEPS))

deps:
	$(call install_missing,$(RUN_DEPS) $(TEST_DEPS))

configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DBANNERLY_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run-build: deps-run
	@[ -f $(RUN_BUILD)/CMakeCache.txt ] || cmake -S . -B $(RUN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DBANNERLY_TESTS=OFF -DBANNERLY_BENCH=OFF -DBANNERLY_SANITIZE=OFF
	@cmake --build $(RUN_BUILD) -j $(JOBS)

# Starts the program in work/, filled with the bundled fonts when they are missing.
run: run-build
	@mkdir -p work
	@for f in fonts/FONT-*.DAT fonts/GLYPHS.PAK; do \
	  [ -e "$$f" ] && [ ! -e "work/$$(basename $$f)" ] && cp "$$f" work/ || true; done
	cd work && ../$(RUN_BUILD)/bannerly

test: configure
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# clang-tidy (.clang-tidy) over the program, the companions and fontsmith; any finding fails.
lint: run-build deps
	git ls-files 'src/*.cpp' 'companions/*.cpp' 'tools/*.cpp' | \
	  xargs -P $(JOBS) -n 4 clang-tidy -p $(RUN_BUILD) --quiet --warnings-as-errors='*'

fonts:
	tools/make-fonts.sh

install: run-build
	cmake --install $(RUN_BUILD) --prefix $(or $(PREFIX),/usr/local)

# The Debian package bannerly_<version>_<arch>.deb, in this folder.
package: run-build
	$(call install_missing,dpkg-dev)
	cd $(RUN_BUILD) && cpack -G DEB -B package >/dev/null
	cp $(RUN_BUILD)/package/bannerly_*.deb .
	@ls bannerly_*.deb

clean:
	rm -rf $(BUILD) $(RUN_BUILD)
