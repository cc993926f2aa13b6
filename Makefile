# The project's commands: `make run` and `make test` set up everything they need.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
PACKAGES := cmake make g++ pkg-config qt6-base-dev libssl-dev libgtest-dev libgmock-dev openssl ca-certificates curl fonts-dejavu-core valgrind
# What only the benchmark needs: the web server, the other client it compares
# with, and for its windowed run an X server with a session and an accessibility bus.
BENCH_PACKAGES := nginx wget xvfb xauth dbus-daemon dbus-bin at-spi2-core
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

# Installs those of the packages given that are missing.
install = missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

.PHONY: deps bench-deps configure build run test bench bench-windowed clean

deps:
	@$(call install,$(PACKAGES))

bench-deps:
	@$(call install,$(BENCH_PACKAGES))

configure: deps
	cmake -S . -B $(BUILD_DIR)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Builds only the program (and places the example source list beside it).
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target pelmora
	$(BUILD_DIR)/pelmora

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: configure bench-deps
	cmake --build $(BUILD_DIR) -j $(JOBS) --target pelmora_bench
	$(BUILD_DIR)/bench/pelmora_bench

# The same with the program's window on an X server and a screen reader's bus on.
bench-windowed: configure bench-deps
	cmake --build $(BUILD_DIR) -j $(JOBS) --target pelmora_bench
	bench/windowed.sh $(BUILD_DIR)/bench/pelmora_bench

# Removes the build but keeps the user's "sources.txt" that lives in it.
clean:
	if [ -d $(BUILD_DIR) ]; then \
	  find $(BUILD_DIR) -mindepth 1 -maxdepth 1 ! -name sources.txt -exec rm -rf {} +; \
	fi
