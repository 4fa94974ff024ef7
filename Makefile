# Thin wrapper over CMake: `make run` to use the program, `make test` to check it.
# `make run` builds only the program and its companions, without tests,
# benchmarks or sanitizers, in a folder of its own; `make test` builds everything.
BUILD      ?= build
RUN_BUILD  ?= build-run
PACKAGE_BUILD ?= build-package
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)
WERROR     ?= OFF
# The second compiler's tree: the whole project with clang, its unit tests and the fuzz targets.
CLANG_BUILD ?= build-clang
CLANGXX     ?= clang++-19
FUZZ_SECONDS ?= 600
.PHONY: all configure configure-run configure-clang build run run-build test fuzz lint format format-check \
  layers deps deps-run fonts install package clean

all: build

# Debian packages: those needed to build and run the program, and those only
# the tests and benchmarks need. Installed when missing and run as root;
# otherwise named, and the make stops.
# librsvg2-dev builds the PNG painter that --png runs; fonts-dejavu-core is the font it draws text in.
RUN_DEPS  := g++ make cmake ninja-build pkg-config libncurses-dev zlib1g-dev librsvg2-dev fonts-dejavu-core
# figlet is only the peer that bench/figlet_bench compares the command-line face with.
# clang 16 or newer (Debian 12's clang 14 cannot build the project) and its libFuzzer
# runtime build the project a second time and the fuzz targets. The JDK (about 270 MB
# installed) and Node.js read --comment's output as the languages' own tools.
TEST_DEPS := libgtest-dev libgmock-dev libbenchmark-dev tmux clang-19 libclang-rt-19-dev \
  clang-tidy-19 clang-format-19 figlet toilet toilet-fonts librsvg2-bin libxml2-utils lua5.4 python3 \
  default-jdk-headless nodejs \
  dpkg-dev file strace man-db lintian fish

# A command line folded into lines of at most 78 columns that a shell reads
# as one (each but the last ends in a backslash), to copy as it stands.
WRAP_COMMAND = awk '{ line = "  " $$1; for (i = 2; i <= NF; ++i) { \
  if (length(line) + length($$i) + 3 > 78) { print line " \\"; line = "    " $$i } else line = line " " $$i } \
  print line }'

define install_missing
	@missing=""; for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" != 0 ]; then \
	    echo "missing Debian packages:$$missing" | fold -s -w 78 >&2; \
	    echo "'make $(2)' as root installs them (sudo make $(2), or as root: make $(2))" >&2; \
	    echo "or, as root, this installs them:" >&2; \
	    echo "apt-get install -y$$missing" | $(WRAP_COMMAND) >&2; exit 1; fi; \
	  echo "installing:$$missing"; \
	  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing || \
	    { echo "could not install:$$missing" >&2; exit 1; }; \
	fi
endef

deps-run:
	$(call install_missing,$(RUN_DEPS),deps-run)

deps:
	$(call install_missing,$(RUN_DEPS) $(TEST_DEPS),deps)

# Every run hands CMake its options again, so that what the command line says holds in a
# tree configured before (`make test WERROR=ON` after `make test` builds with -Werror);
# an unchanged option costs a fraction of a second and rebuilds nothing.
OPTIONS       := -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBANNERLY_WERROR=$(WERROR) -DBANNERLY_STATIC=OFF
# The programs link Debian's shared libraries (the tests check the package's
# form); make run's bannerly is linked statically, to start as fast as a small
# filter, and the package is made in a tree of its own.
RUN_OPTIONS   := $(OPTIONS) -DBANNERLY_TESTS=OFF -DBANNERLY_BENCH=OFF -DBANNERLY_SANITIZE=OFF -DBANNERLY_STATIC=ON
PACKAGE_OPTIONS := $(OPTIONS) -DBANNERLY_TESTS=OFF -DBANNERLY_BENCH=OFF -DBANNERLY_SANITIZE=OFF
# Unit tests only (no benchmarks, no tmux, no package, no sanitized copy of the logic): the fuzz
# targets carry the sanitizers, and a small machine builds it in a few minutes.
CLANG_OPTIONS := $(OPTIONS) -DCMAKE_CXX_COMPILER=$(CLANGXX) -DBANNERLY_BENCH=OFF -DBANNERLY_TMUX_TESTS=OFF \
  -DBANNERLY_PACKAGE_TEST=OFF -DBANNERLY_SANITIZE=OFF

configure: deps
	@cmake -S . -B $(BUILD) $(OPTIONS) >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

configure-run: deps-run
	@cmake -S . -B $(RUN_BUILD) $(RUN_OPTIONS) >/dev/null

run-build: configure-run
	@cmake --build $(RUN_BUILD) -j $(JOBS)

# Starts the program in work/, filled with the bundled fonts (and the twins and
# name index standard output sets them by) when they are missing.
run: run-build
	@mkdir -p work
	@for f in fonts/FONT-*.DAT fonts/GLYPHS.PAK; do \
	  [ -e "$$f" ] && [ ! -e "work/$$(basename $$f)" ] && cp "$$f" work/ || true; done
	cd work && ../$(RUN_BUILD)/bannerly

configure-clang: deps
	@cmake -S . -B $(CLANG_BUILD) $(CLANG_OPTIONS) >/dev/null

test: configure configure-clang
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake --build $(CLANG_BUILD) -j $(JOBS)
	cd $(CLANG_BUILD) && ctest --output-on-failure -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS on all cores, one after another; what they
# find new stays in the build tree's corpus, crashes go beside it. The paths are
# whole, since a target may work in a folder of its own (the font road does).
FUZZ_DIR = $(abspath $(CLANG_BUILD))/tests/fuzz
fuzz: configure-clang
	cmake --build $(CLANG_BUILD) -j $(JOBS)
	@for fuzzer in $(abspath $(CLANG_BUILD))/*_fuzz; do \
	  name=$$(basename $$fuzzer _fuzz); found=$(FUZZ_DIR)/corpus/$$name; \
	  mkdir -p $$found; echo "== $$name"; \
	  $$fuzzer -fork=$(JOBS) -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_DIR)/ $$found $(CURDIR)/tests/fuzz/corpus/$$name || exit 1; \
	done

# clang-tidy 19 (.clang-tidy) over the program, the companions and fontsmith, and the headers
# they include; any finding fails. It reads only the compile database, so configure is enough.
lint: configure-run deps
	git ls-files 'src/*.cpp' 'companions/*.cpp' 'tools/*.cpp' | \
	  xargs -P $(JOBS) -n 4 clang-tidy-19 -p $(RUN_BUILD) --quiet --warnings-as-errors='*'

# Every tracked C++ file in the one style of .clang-format: format-check fails on any file
# clang-format 19 would change, format rewrites them.
CXX_FILES = git ls-files -z '*.cpp' '*.hpp'
format-check:
	$(call install_missing,clang-format-19,deps)
	@$(CXX_FILES) | xargs -0 clang-format-19 --dry-run --Werror

format:
	$(call install_missing,clang-format-19,deps)
	$(CXX_FILES) | xargs -0 clang-format-19 -i

# Which layer of src/ includes which, counted in include lines, from the include check.
layers:
	@cmake -DSOURCE_ROOT=src -DPICTURE=ON -P cmake/check_layers.cmake

fonts:
	tools/make-fonts.sh

install: run-build
	cmake --install $(RUN_BUILD) --prefix $(or $(PREFIX),/usr/local)

# The Debian package bannerly_<version>_<arch>.deb, in this folder.
package: deps-run
	$(call install_missing,dpkg-dev file,deps)
	@cmake -S . -B $(PACKAGE_BUILD) $(PACKAGE_OPTIONS) >/dev/null
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	cd $(PACKAGE_BUILD) && cpack -G DEB -B package >/dev/null
	cp $(PACKAGE_BUILD)/package/bannerly_*.deb .
	@ls bannerly_*.deb

clean:
	rm -rf $(BUILD) $(RUN_BUILD) $(CLANG_BUILD) $(PACKAGE_BUILD)
