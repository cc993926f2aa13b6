# The project's commands: `make run` and `make test` set up everything they need.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
PACKAGES := cmake make g++ pkg-config qt6-base-dev libssl-dev libgtest-dev libgmock-dev openssl ca-certificates curl fonts-dejavu-core
# What only the benchmark needs: the web server and the other client it compares with.
BENCH_PACKAGES := nginx wget
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

# Installs those of the packages given that are missing.
install = missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

.PHONY: deps bench-deps build run test bench clean

deps:
	@$(call install,$(PACKAGES))

bench-deps:
	@$(call install,$(BENCH_PACKAGES))

build: deps
	cmake -S . -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/pelmora

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build bench-deps
	$(BUILD_DIR)/bench/pelmora_bench

clean:
	rm -rf $(BUILD_DIR)
