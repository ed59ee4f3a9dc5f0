# make run    builds the game and opens its window
# make test   builds with sanitizers and runs every unit test and scenario
# make bench  builds optimised and runs the benchmarks
.PHONY: deps run test bench build release clean format

JOBS ?= $(shell nproc)
ASAN_DIR := build/asan
REL_DIR := build/release
ARGS ?=

deps:
	@./scripts/install-deps.sh

$(REL_DIR)/build.ninja: | deps
	cmake -S . -B $(REL_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVAROTH_TESTS=OFF -DKELVAROTH_BENCH=ON

$(ASAN_DIR)/build.ninja: | deps
	cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVAROTH_SANITIZE=ON -DKELVAROTH_TESTS=ON

release: deps $(REL_DIR)/build.ninja
	cmake --build $(REL_DIR) -j $(JOBS) --target kelvaroth

run: release
	./$(REL_DIR)/kelvaroth $(ARGS)

build: deps $(ASAN_DIR)/build.ninja
	cmake --build $(ASAN_DIR) -j $(JOBS)

test: build
	cd $(ASAN_DIR) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 300

bench: deps $(REL_DIR)/build.ninja
	cmake --build $(REL_DIR) -j $(JOBS)
	@for b in $(REL_DIR)/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
