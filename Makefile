# Thin wrapper around CMake. `make run` and `make test` work on a fresh machine.
JOBS      ?= $(shell nproc)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
RELEASE   := build/release
DEBUG     := build/debug
SANITIZE  := build/sanitize

.PHONY: setup build run test bench format clean

setup:
	@scripts/setup.sh

build: setup
	@cmake -S . -B $(RELEASE) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(RELEASE) -j $(JOBS) --target korva

run: build
	@$(RELEASE)/korva $(ARGS)

test: setup
	@cmake -S . -B $(DEBUG) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(DEBUG) -j $(JOBS)
	@cmake -S . -B $(SANITIZE) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DKORVA_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE) -j $(JOBS)
	@echo "== unit and headless tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
	@cd $(SANITIZE) && ctest -j $(JOBS) -LE e2e --output-on-failure
	@echo "== all tests =="
	@cd $(DEBUG) && ctest -j $(JOBS) --output-on-failure

bench: build
	@cmake --build $(RELEASE) -j $(JOBS) --target benchmarks
	@for b in $(RELEASE)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf build
