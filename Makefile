# Thin wrapper over CMake: `make demo`, `make test` and `make install` are the entry points;
# `make fuzz` runs the fuzz targets (clang) for FUZZ_TIME seconds each, `make fuzz-check` their
# short pass of FUZZ_RUNS inputs each (the one CI makes).
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
DESTDIR ?=
# Extra arguments for the first configuration of $(BUILD), such as -DCMAKE_BUILD_TYPE=Debug.
CMAKE_ARGS ?=
FUZZ_BUILD ?= build-fuzz
FUZZ_TIME ?= 60
FUZZ_RUNS ?= 3000

.PHONY: all build programs test demo install clean format fuzz fuzz-check

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The three programs alone, without the tests.
programs: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target zuvmerge zuvbuild zuvpress

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

demo: programs
	sh examples/demo.sh $(BUILD)

# The programs into $(DESTDIR)$(PREFIX)/bin, the manual pages into
# $(DESTDIR)$(PREFIX)/share/man/man1.
install: programs
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

fuzz:
	JOBS=$(JOBS) sh fuzz/run.sh fuzz $(FUZZ_BUILD) $(FUZZ_TIME)

fuzz-check:
	JOBS=$(JOBS) sh fuzz/run.sh check $(FUZZ_BUILD) $(FUZZ_RUNS)

format:
	clang-format -i $$(git ls-files '*.cc' '*.h')

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
