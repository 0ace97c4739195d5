# The two commands of the README: `make play` and `make test`. Everything else supports them.
JOBS      ?= $(shell nproc)
DEBUG_DIR   := build/debug
RELEASE_DIR := build/release
CMAKE_GEN   := -G Ninja

# The random-input soak and the fuzzers: long forms here, short ones at the end of `make test`.
SOAK_FRAMES ?= 20000
FUZZ_SECONDS ?= 300

.PHONY: deps play test bench soak fuzz build-debug build-release content-check clean

deps:
	@tools/deps.sh

$(RELEASE_DIR)/build.ninja:
	cmake -S . -B $(RELEASE_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release

$(DEBUG_DIR)/build.ninja:
	cmake -S . -B $(DEBUG_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DDENTIST_SANITIZE=ON

# The game and what it needs; tests and benchmarks build with `make test` and `make bench`.
build-release: $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) --target dentist -j $(JOBS)

build-debug: $(DEBUG_DIR)/build.ninja
	cmake --build $(DEBUG_DIR) -j $(JOBS)

play: deps build-release
	tools/play.sh $(RELEASE_DIR)/app/dentist

test: deps build-debug
	cd $(DEBUG_DIR) && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS)
	@if [ -x tools/check-content.sh ]; then tools/check-content.sh $(DEBUG_DIR); fi
	tools/soak.sh $(DEBUG_DIR) 750 1 0
	tools/fuzz.sh 5 $(JOBS)

# Every start of the game under random input for SOAK_FRAMES frames each (sanitizer build),
# then 1,000 kills during saves.
soak: deps build-debug
	tools/soak.sh $(DEBUG_DIR) $(SOAK_FRAMES)

# Each libFuzzer target for FUZZ_SECONDS seconds.
fuzz: deps
	tools/fuzz.sh $(FUZZ_SECONDS) $(JOBS)

bench: deps build-release
	cmake --build $(RELEASE_DIR) --target benches -j $(JOBS)
	@for b in $(RELEASE_DIR)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done

clean:
	rm -rf build
