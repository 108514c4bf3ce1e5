# Thin wrapper around CMake. `make run` and `make test` work on a fresh machine.
JOBS      ?= $(shell nproc)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
RELEASE   := build/release
DEBUG     := build/debug
SANITIZE  := build/sanitize
FUZZ      := build/fuzz
FUZZ_SECONDS ?= 60
# make install: where to, and under which staging root.
PREFIX    ?= /usr/local
DESTDIR   ?=
PACKAGE   := build/package
# The fuzz targets: clang, with libFuzzer and the sanitizers on every library.
FUZZ_CONFIG := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKORVA_FUZZ=ON

.PHONY: setup build run test fuzz bench format clean install package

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
	@cd $(SANITIZE) && ctest -j $(JOBS) -LE 'e2e|sources' --output-on-failure
	@echo "== all tests =="
	@cd $(DEBUG) && ctest -j $(JOBS) --output-on-failure
	@if command -v clang++ >/dev/null 2>&1; then \
	  echo "== fuzz targets still build with clang =="; \
	  cmake -S . -B $(FUZZ) $(GENERATOR) $(FUZZ_CONFIG) >/dev/null && \
	  cmake --build $(FUZZ) -j $(JOBS) --target fuzzers; \
	fi

# Installs clang and the runtime of its version, then runs every fuzz target FUZZ_SECONDS and
# the crash test with 1000 kills.
fuzz: setup
	@scripts/setup.sh clang
	@scripts/setup.sh libclang-rt-$$(clang++ -dumpversion | cut -d. -f1)-dev
	@cmake -S . -B $(FUZZ) $(GENERATOR) $(FUZZ_CONFIG) >/dev/null
	@cmake --build $(FUZZ) -j $(JOBS) --target fuzzers
	@tests/fuzz/run.sh $(FUZZ) $(FUZZ_SECONDS)
	@cmake -S . -B $(DEBUG) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(DEBUG) -j $(JOBS) --target test_crash
	@echo "== saves killed 1000 times =="
	@KORVA_CRASH_KILLS=1000 $(DEBUG)/tests/test_crash

bench: build
	@cmake --build $(RELEASE) -j $(JOBS) --target benchmarks
	@for b in $(RELEASE)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done
	@# The goals against their references in the same run: vim in the same pty, callgrind
	@# counting the instructions of a key.
	@scripts/setup.sh vim valgrind python3
	@echo "== goals =="
	@python3 bench/goals.py $(RELEASE)/korva $(RELEASE)/bench/bench_autocost

# The program, its data folder, manual page, completion and README under PREFIX (within DESTDIR).
install: setup
	@cmake -S . -B $(RELEASE) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(RELEASE) -j $(JOBS) --target korva korva_docs
	@DESTDIR="$(DESTDIR)" cmake --install $(RELEASE) --prefix "$(PREFIX)"

# The Debian package korva_VERSION_ARCH.deb in build/package, built without the tests.
package: setup
	@cmake -S . -B $(PACKAGE) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DKORVA_TESTS=OFF >/dev/null
	@cmake --build $(PACKAGE) -j $(JOBS)
	@cd $(PACKAGE) && cpack -G DEB >/dev/null
	@ls $(PACKAGE)/korva_*.deb

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf build
