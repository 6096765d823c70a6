# Thin wrapper over the CMake presets.  Each preset builds in a folder of its
# own: build/ (release: the library and the tool, needing only a compiler
# and CMake), build-test/, build-asan/, build-tsan/, build-fuzz/,
# build-bench/.
#
#   make          build the release tool, build/lltest
#   make run      build it and start it in the current folder
#   make test     check what the tests need, then lint, replay the fuzz
#                 corpora, and build and pass every test under ASan and
#                 UBSan, the thread test under TSan, and every test in the
#                 release build

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60
LOGS = build-logs
STAGE = tools/stage
MAKEFLAGS += --no-print-directory

.PHONY: all build run test test-needs test-fuzz test-asan test-tsan test-release bench fuzz lint lint-changed clean

all: build

build:
	@cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

run: build
	./build/lltest

# One line a stage; the output of a stage that fails is shown in full.
test: test-needs
	@$(STAGE) "lint" $(LOGS)/lint.log $(MAKE) lint-changed
	@$(MAKE) test-fuzz test-asan test-tsan test-release

test-needs:
	@tools/check-test-needs

test-fuzz:
	@$(STAGE) "fuzz build (clang, libFuzzer, sanitizers)" $(LOGS)/fuzz-build.log \
	  sh -c 'cmake --preset fuzz && cmake --build --preset fuzz -j $(JOBS)'
	@$(STAGE) "fuzz corpora replayed" $(LOGS)/fuzz-tests.log ctest --preset fuzz -j $(JOBS)

test-asan:
	@$(STAGE) "sanitizer build (ASan, UBSan)" $(LOGS)/asan-build.log \
	  sh -c 'cmake --preset asan && cmake --build --preset asan -j $(JOBS)'
	@$(STAGE) "sanitizer build's tests" $(LOGS)/asan-tests.log ctest --preset asan -j $(JOBS)

test-tsan:
	@$(STAGE) "thread sanitizer build (TSan)" $(LOGS)/tsan-build.log \
	  sh -c 'cmake --preset tsan && cmake --build --preset tsan -j $(JOBS)'
	@$(STAGE) "thread sanitizer build's tests" $(LOGS)/tsan-tests.log ctest --preset tsan -j $(JOBS)

test-release:
	@$(STAGE) "release build" $(LOGS)/release-build.log \
	  sh -c 'cmake --preset test && cmake --build --preset test -j $(JOBS)'
	@$(STAGE) "release build's tests" $(LOGS)/release-tests.log ctest --preset test -j $(JOBS)

# make bench [BUILD_TYPE=RelWithDebInfo] [CXX=clang++] [CHECKED=ON]
#            [BENCH_ARGS=--benchmark_filter=sort]
# measures the library as that build type, that compiler and, with
# CHECKED, the checked build compile it; each such build has a folder of
# its own, build-bench/ being the release build by the default compiler.
BUILD_TYPE ?= Release
CHECKED ?= OFF
given = $(filter command line environment,$(origin $(1)))
BENCH_DIR = build-bench$(if $(filter-out Release,$(BUILD_TYPE)),-$(BUILD_TYPE))$\
  $(if $(call given,CXX),-$(notdir $(CXX)))$(if $(filter ON,$(CHECKED)),-checked)

bench:
	@cmake --preset bench -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DLISTLIB_CHECKED=$(CHECKED) \
	  $(if $(call given,CXX),-DCMAKE_CXX_COMPILER=$(CXX)) $(if $(call given,CC),-DCMAKE_C_COMPILER=$(CC)) >/dev/null
	cmake --build $(BENCH_DIR) -j $(JOBS)
	./$(BENCH_DIR)/bench/ll_bench $(BENCH_ARGS)
	@# The replay's memory and speed on a large transcript (bench/replay_speed.py).
	@cmake --preset release >/dev/null && cmake --build --preset release -j $(JOBS) --target lltest
	bench/replay_speed.py build/lltest $(BENCH_DIR)/replay

# Run each libFuzzer target for FUZZ_SECONDS from the committed seeds; what
# it finds goes to build-fuzz/corpus-*, crashes to build-fuzz/.
fuzz:
	@cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	mkdir -p build-fuzz/corpus-list build-fuzz/corpus-session
	./build-fuzz/fuzz/list_fuzz -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build-fuzz/ \
	  build-fuzz/corpus-list fuzz/corpus/list
	./build-fuzz/fuzz/session_fuzz -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build-fuzz/ \
	  build-fuzz/corpus-session fuzz/corpus/session

clean:
	rm -rf build build-test build-asan build-tsan build-fuzz build-bench build-bench-* $(LOGS)

# Formatting and static analysis over the whole tree; fails on any finding.
# clang-tidy reads the compile commands of the test build, which compiles
# every source of the tree.  make test lints only what changed since the
# last lint that passed (see tools/lint).
lint:
	@cmake --preset test >/dev/null
	@tools/lint all $(LOGS)/lint-stamps $(JOBS) build-test

lint-changed:
	@cmake --preset test >/dev/null
	@tools/lint changed $(LOGS)/lint-stamps $(JOBS) build-test
