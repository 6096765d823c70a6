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

# The four test stages, each a build then its tests, written once: a
# stage NAME builds the preset NAME_preset, shown as NAME_build, then runs
# its tests, shown as NAME_tests; the logs are NAME-build.log and
# NAME-tests.log.
fuzz_preset = fuzz
fuzz_build = fuzz build (clang, libFuzzer, sanitizers)
fuzz_tests = fuzz corpora replayed
asan_preset = asan
asan_build = sanitizer build (ASan, UBSan)
asan_tests = sanitizer build's tests
tsan_preset = tsan
tsan_build = thread sanitizer build (TSan)
tsan_tests = thread sanitizer build's tests
release_preset = test
release_build = release build
release_tests = release build's tests

define test_stage
test-$(1):
	@$$(STAGE) "$$($(1)_build)" $$(LOGS)/$(1)-build.log \
	  sh -c 'cmake --preset $$($(1)_preset) && cmake --build --preset $$($(1)_preset) -j $$(JOBS)'
	@$$(STAGE) "$$($(1)_tests)" $$(LOGS)/$(1)-tests.log ctest --preset $$($(1)_preset) -j $$(JOBS)
endef
$(foreach stage,fuzz asan tsan release,$(eval $(call test_stage,$(stage))))

# make bench [BUILD_TYPE=RelWithDebInfo] [CXX=clang++] [CHECKED=ON]
#            [BENCH_ARGS=--benchmark_filter=sort]
# measures the library, and the tool, as that build type, that compiler
# and, with CHECKED, the checked build compile them; each such build has a
# folder of its own, build-bench/ being the release build by the default
# compiler.  After ll_bench and ll_list_bench (both given BENCH_ARGS) it
# runs each executable script bench/*.sh, in name order, with the full path
# of that build's lltest as its one argument; the first that fails stops
# the run.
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
	./$(BENCH_DIR)/bench/ll_list_bench $(BENCH_ARGS)
	@for script in bench/*.sh; do \
	  [ -e "$$script" ] || continue; \
	  echo "$$script $(abspath $(BENCH_DIR))/lltest"; \
	  "./$$script" "$(abspath $(BENCH_DIR))/lltest" || exit 1; \
	done
	@# The replay's memory and speed on a large transcript.
	bench/replay_speed.py $(abspath $(BENCH_DIR))/lltest $(BENCH_DIR)/replay

# Run each libFuzzer target for FUZZ_SECONDS from the committed seeds; what
# it finds goes to build-fuzz/corpus-*, crashes to build-fuzz/.
fuzz:
	@cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	@for target in list session replay; do \
	  mkdir -p build-fuzz/corpus-$$target && \
	  echo "./build-fuzz/fuzz/$${target}_fuzz -max_total_time=$(FUZZ_SECONDS)" && \
	  ./build-fuzz/fuzz/$${target}_fuzz -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build-fuzz/ \
	    build-fuzz/corpus-$$target fuzz/corpus/$$target || exit 1; \
	done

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
