# make run    builds the game and opens its window
# make test   builds with sanitizers and runs every unit test and scenario
# make bench  builds optimised and runs the benchmarks
.PHONY: deps run test bench build release clean format format-check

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

# The window needs a display: without one, say so in one line before building anything.
ifneq ($(filter run,$(MAKECMDGOALS)),)
ifeq ($(DISPLAY)$(WAYLAND_DISPLAY)$(SDL_VIDEODRIVER)$(filter --headless --script --help --version,$(ARGS)),)
$(error kelvaroth: no display to open a window on (run with --headless, or under xvfb-run))
endif
endif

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
	find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format -i

# The same check `make test` runs (its "format" test): lists what is not formatted.
format-check:
	find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror

clean:
	rm -rf build

# make fuzz   builds the fuzzers with clang and runs each for FUZZ_SECONDS on a scratch
#             copy of its corpus (the committed corpus never grows)
.PHONY: fuzz
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 60

$(FUZZ_DIR)/build.ninja: | deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVAROTH_FUZZ=ON -DKELVAROTH_TESTS=OFF

fuzz: deps $(FUZZ_DIR)/build.ninja
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target kv_fuzzers
	@set -e; for src in fuzz/*_fuzz.cpp; do \
	  bin=$$(basename $$src .cpp); name=$${bin%_fuzz}; \
	  work=$(FUZZ_DIR)/run/$$name; rm -rf $$work; mkdir -p $$work/corpus $$work/artifacts; \
	  cp fuzz/corpus/$$name/* $$work/corpus/ 2>/dev/null || true; \
	  echo "== $$name ($(FUZZ_SECONDS) s)"; \
	  ./$(FUZZ_DIR)/$$bin -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=$$work/artifacts/ $$work/corpus; \
	done
