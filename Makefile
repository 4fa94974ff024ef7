# Thin wrapper over CMake: `make run` to use the program, `make test` to check it.
BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)
.PHONY: all configure build run test deps fonts install clean

all: build

# Debian packages needed to build and test; installed only when missing and run as root.
# figlet is only the peer that bench/cli_bench compares the command-line face with.
DEPS := cmake g++ make ninja-build pkg-config libncurses-dev libgtest-dev libgmock-dev \
        libbenchmark-dev tmux clang libclang-rt-14-dev figlet

deps:
	@missing=""; for p in $(DEPS); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing >/dev/null; \
	  else echo "missing Debian packages (install them as root):$$missing"; fi; \
	fi

configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Starts the program in work/, filled with the bundled fonts when they are missing.
run: build
	@mkdir -p work
	@for f in fonts/FONT-*.DAT fonts/GLYPHS.PAK; do \
	  [ -e "$$f" ] && [ ! -e "work/$$(basename $$f)" ] && cp "$$f" work/ || true; done
	cd work && ../$(BUILD)/bannerly

test: configure
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

fonts:
	tools/make-fonts.sh

install: build
	cmake --install $(BUILD) --prefix $(or $(PREFIX),/usr/local)

clean:
	rm -rf $(BUILD)
