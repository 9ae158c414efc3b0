# The two commands a player and a developer need: `make play` and `make test`.
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
WERROR  ?= OFF
BUILD   := build
ASAN    := build-asan
CMAKE_FLAGS := -DHORDELINE_WERROR=$(WERROR)

.PHONY: all bootstrap build build-asan play test bench format clean

all: build

bootstrap:
	@scripts/bootstrap

$(BUILD)/CMakeCache.txt: | bootstrap
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null

$(ASAN)/CMakeCache.txt: | bootstrap
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DHORDELINE_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null

build: bootstrap $(BUILD)/CMakeCache.txt
	cmake $(BUILD) $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

build-asan: bootstrap $(ASAN)/CMakeCache.txt
	cmake $(ASAN) $(CMAKE_FLAGS) >/dev/null
	cmake --build $(ASAN) -j $(JOBS) --target hordeline_tests hordeline

play: build
	$(BUILD)/hordeline

# Runs the normal and the sanitizer builds; any failure fails the target and is printed.
test: build build-asan
	cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 300
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest -j $(JOBS) --output-on-failure --timeout 600

# Runs every bench program, then gathers the lines they print as "figure: value (goal ...)" into one
# table, so a new bench_* joins the table by printing such lines.
BENCH_OUT := $(BUILD)/bench-figures.txt
bench: SHELL := /bin/bash
bench: build
	@set -o pipefail; : > $(BENCH_OUT); \
	for b in $(BUILD)/bench_*; do \
		[ -f "$$b" ] && [ -x "$$b" ] || continue; \
		echo "== $$b"; \
		"$$b" | tee -a $(BENCH_OUT) || exit 1; \
	done; \
	echo; printf '  %-34s %-46s %s\n' figure measured goal; \
	awk '{ i = index($$0, ": "); j = match($$0, / \(goal [^)]*\)$$/); \
	       if (!i || !j || j <= i) next; \
	       printf "  %-34s %-46s %s\n", substr($$0, 1, i - 1), substr($$0, i + 2, j - i - 2), \
	              substr($$0, j + 7, RLENGTH - 8) }' $(BENCH_OUT)

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN)
