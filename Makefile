# Thin wrapper over the CMake presets: `make` builds the release tool into
# build/, `make test` builds and runs every test (release, sanitizers,
# fuzz-corpus replay, lint), `make run` starts the tool in the current folder.

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60

.PHONY: all build test test-release test-asan test-fuzz run bench fuzz lint clean

all: build

build:
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

# Lint first and the release tests last, so that a run ends on their summary.
test: lint test-fuzz test-asan test-release

test-release: build
	ctest --preset release -j $(JOBS)

test-asan:
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

test-fuzz:
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	ctest --preset fuzz -j $(JOBS)

run: build
	./build/lltest

bench:
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)
	./build/bench/bench/ll_bench

# Run each libFuzzer target for FUZZ_SECONDS from the committed seeds; what
# it finds goes to build/fuzz/corpus-*, crashes to build/fuzz/.
fuzz:
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	mkdir -p build/fuzz/corpus-list build/fuzz/corpus-session
	./build/fuzz/fuzz/list_fuzz -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build/fuzz/ \
	  build/fuzz/corpus-list fuzz/corpus/list
	./build/fuzz/fuzz/session_fuzz -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build/fuzz/ \
	  build/fuzz/corpus-session fuzz/corpus/session

clean:
	rm -rf build

# Formatting and static analysis over the whole tree; fails on any finding.
LINT_SOURCES = $(shell git ls-files -co --exclude-standard '*.c' '*.cpp' '*.h')

lint:
	cmake --preset release >/dev/null
	@echo "clang-format over $(words $(LINT_SOURCES)) files"
	@clang-format --dry-run --Werror $(LINT_SOURCES)
	@echo "clang-tidy over the release build's sources"
	@run-clang-tidy -quiet -p build -j $(JOBS) $(filter %.c %.cpp,$(LINT_SOURCES)) > build/clang-tidy.log 2>&1 \
	  || { grep -E 'warning:|error:' build/clang-tidy.log; exit 1; }
	@echo "lint: no findings"
