# Two commands do everything: `make play` builds the game alone and starts
# it as a player meets it, `make test` builds twice (normal, and with AddressSanitizer +
# UndefinedBehaviorSanitizer) and runs every test on both builds.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan

.PHONY: setup configure build build-asan play test test-normal ctest-normal test-asan ctest-asan bench clean

setup:
	bash scripts/setup.sh

# Debug info is kept to line tables: full info made the two builds too big
# for a small disk, and line tables are all that stack traces need. The game
# is built as shared libraries, so the test, bench and game programs share
# one copy of it instead of each holding its own.
configure: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DBUILD_SHARED_LIBS=ON

build: configure
	bash scripts/timed.sh $(BUILD)/.time-build cmake --build $(BUILD) -j $(JOBS)

# The sanitizer build at -O1: its code is far smaller than at -O0 and its
# tests run several times faster, and the sanitizers still see every fault.
build-asan: setup
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHOG_SANITIZE=ON \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DBUILD_SHARED_LIBS=ON
	bash scripts/timed.sh $(ASAN_BUILD)/.time-build cmake --build $(ASAN_BUILD) -j $(JOBS)

# Only the game and its libraries: the first window waits for no test or
# benchmark program. It runs as a player build; `--cheat` asks for the
# developer tools.
play: configure
	cmake --build $(BUILD) -j $(JOBS) --target hog
	./$(BUILD)/src/app/hog

NORMAL_TESTS = bash scripts/timed.sh $(BUILD)/.time-tests ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

test-normal: build
	$(NORMAL_TESTS)

# The tests of a tree already built (`make test` builds each tree once).
ctest-normal:
	$(NORMAL_TESTS)

ASAN_TESTS = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp \
	  bash scripts/timed.sh $(ASAN_BUILD)/.time-tests \
	  ctest --test-dir $(ASAN_BUILD) -j $(JOBS) --output-on-failure

test-asan: build-asan
	$(ASAN_TESTS)

ctest-asan:
	$(ASAN_TESTS)

# The normal tests run beside the sanitizer build: their longest plays
# leave most cores free for it. The budget report comes last, whether the
# tests passed or not, with the whole run's time.
test:
	@rm -f $(BUILD)/.time-* $(ASAN_BUILD)/.time-*
	@start=$$(date +%s); status=0; \
	  $(MAKE) --no-print-directory build || status=$$?; \
	  [ $$status -ne 0 ] || $(MAKE) --no-print-directory -j2 ctest-normal build-asan || status=$$?; \
	  [ $$status -ne 0 ] || $(MAKE) --no-print-directory ctest-asan || status=$$?; \
	  mkdir -p $(BUILD); echo $$(($$(date +%s) - start)) > $(BUILD)/.time-run; \
	  bash scripts/build_report.sh $(BUILD) $(ASAN_BUILD); exit $$status

bench: build
	./$(BUILD)/bench/hog_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
