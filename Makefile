# The two commands a player and a developer need: `make play` and `make test`.
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
WERROR  ?= OFF
BUILD   := build
ASAN    := build-asan
CMAKE_FLAGS := -DHORDELINE_WERROR=$(WERROR)

.PHONY: all bootstrap build build-asan play test bench fuzz format clean

all: build

bootstrap:
	@scripts/bootstrap

# Configure output goes to a log file, shown only when configuring fails.
$(BUILD)/CMakeCache.txt: | bootstrap
	@mkdir -p $(BUILD)
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >$(BUILD)/configure.log 2>&1 \
		|| { cat $(BUILD)/configure.log; exit 1; }

$(ASAN)/CMakeCache.txt: | bootstrap
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DHORDELINE_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null

build: bootstrap $(BUILD)/CMakeCache.txt
	cmake $(BUILD) $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

build-asan: bootstrap $(ASAN)/CMakeCache.txt
	cmake $(ASAN) $(CMAKE_FLAGS) >/dev/null
	cmake --build $(ASAN) -j $(JOBS) --target hordeline_tests hordeline

# A player's build: the game alone (no tests, no benchmarks), quietly. The compiler's output goes to
# $(BUILD)/play-build.log and is shown, all of it but the progress lines, only when the build fails.
play: bootstrap $(BUILD)/CMakeCache.txt
	@cmake $(BUILD) $(CMAKE_FLAGS) >$(BUILD)/configure.log 2>&1 || { cat $(BUILD)/configure.log; exit 1; }
	@echo "make play: building the game (a few minutes the first time; log in $(BUILD)/play-build.log)"
	@cmake --build $(BUILD) -j $(JOBS) --target hordeline >$(BUILD)/play-build.log 2>&1 \
		|| { grep -v '^\[ *[0-9]*%\]' $(BUILD)/play-build.log; \
		     echo "make play: the build failed; the whole log is in $(BUILD)/play-build.log"; exit 1; }
	@$(BUILD)/hordeline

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

# Runs every fuzz target for SECONDS seconds from its committed corpus (clang's libFuzzer, with the
# sanitizers). New inputs collect in build-fuzz/corpus/<target>, findings in build-fuzz/<target>-crash-*;
# copy a finding into fuzz/corpus/<target>/ once it is fixed, so the tests replay it.
SECONDS ?= 60
FUZZ    := build-fuzz
FUZZ_TARGETS := table_loader level_content template_loader save_loader
fuzz: bootstrap
	cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DHORDELINE_FUZZ=ON \
		-DHORDELINE_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	cmake --build $(FUZZ) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ)/corpus/$$t && echo "fuzz: $$t for $(SECONDS) s" && \
		ASAN_OPTIONS=detect_leaks=1 $(FUZZ)/fuzz_$$t -max_total_time=$(SECONDS) -close_fd_mask=3 -print_final_stats=1 \
			-artifact_prefix=$(FUZZ)/$$t- $(FUZZ)/corpus/$$t fuzz/corpus/$$t || exit 1; \
	done

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN)
