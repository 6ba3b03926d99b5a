# make show   set up, build and play the show in a window (or record it)
# make check  set up, build, check the sources' format, and run every test,
#             also under ASan + UBSan
# make bench  set up, build and measure speed and CPU use
# make fuzz   set up, build the libFuzzer targets with clang and run each
#             for FUZZ_SECONDS (60) seconds
#
# Set-up installs the Debian packages the build needs when some are missing:
# directly as root, through sudo otherwise.

PACKAGES := build-essential cmake ninja-build pkg-config libsdl2-dev libpng-dev \
            zlib1g-dev libdeflate-dev libx11-dev libgtest-dev libgmock-dev libbenchmark-dev ffmpeg xvfb xauth \
            clang-format
# What -fsanitize=fuzzer needs on Debian 12: clang and its runtime libraries.
FUZZ_PACKAGES := clang libclang-rt-dev
BUILD := build
ASAN_BUILD := build-asan
TSAN_BUILD := build-tsan
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)

.PHONY: show check format-check bench fuzz setup setup-fuzz build build-asan build-tsan

show: build
	./$(BUILD)/show/show

check: build build-asan build-tsan
	tools/check_format.sh
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)
	TSAN_OPTIONS=suppressions=$(CURDIR)/tests/tsan.supp \
	  ctest --test-dir $(TSAN_BUILD) --output-on-failure -j $(JOBS) -L host

# Every tracked C/C++ source as clang-format writes it.
format-check: setup
	tools/check_format.sh

bench: build
	bench/host_bench.sh $(BUILD)

# Installs the Debian packages $(1) that are missing: directly as root,
# through sudo otherwise.
define install-packages
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || missing="$$missing $$p"; \
	done; \
	if [ -z "$$missing" ]; then exit 0; fi; \
	echo "Missing packages:$$missing"; \
	if [ "$$(id -u)" = 0 ]; then sudo=""; \
	elif command -v sudo >/dev/null 2>&1; then sudo="sudo"; \
	else echo "Install them as root, then run make again:"; \
	     echo "  apt-get update && apt-get install -y$$missing"; exit 1; fi; \
	$$sudo apt-get update && \
	$$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing
endef

setup:
	$(call install-packages,$(PACKAGES))

setup-fuzz:
	$(call install-packages,$(PACKAGES) $(FUZZ_PACKAGES))

build: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

build-asan: setup
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHOW_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# The fuzzers are not part of `make check`: they run for a set time, not to
# a verdict on fixed inputs (what they once found is a regular test).
fuzz: setup-fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHOW_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target host_options_fuzz png_input_fuzz text_input_fuzz
	tests/fuzz/run_fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# ThreadSanitizer for the host, whose sinks run on a thread of their own.
build-tsan: setup
	cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DSHOW_TSAN=ON
	cmake --build $(TSAN_BUILD) -j $(JOBS)
