# Two commands do everything: `make play` builds and starts the game,
# `make test` builds twice (normal, and with AddressSanitizer +
# UndefinedBehaviorSanitizer) and runs every test on both builds.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan

.PHONY: setup build build-asan play test test-normal test-asan bench clean

setup:
	bash scripts/setup.sh

# Debug info is kept to line tables: full info made the two builds too big
# for a small disk, and line tables are all that stack traces need.
build: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
	cmake --build $(BUILD) -j $(JOBS)

build-asan: setup
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHOG_SANITIZE=ON \
	  -DCMAKE_CXX_FLAGS_DEBUG="-g1"
	cmake --build $(ASAN_BUILD) -j $(JOBS)

play: build
	./$(BUILD)/src/app/hog

test-normal: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

test-asan: build-asan
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp \
	  ctest --test-dir $(ASAN_BUILD) -j $(JOBS) --output-on-failure

test: test-normal test-asan

bench: build
	./$(BUILD)/bench/hog_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
