# Thin wrapper over CMake: `make demo`, `make test` and `make install` are the entry points.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
DESTDIR ?=
# Extra arguments for the first configuration of $(BUILD), such as -DCMAKE_BUILD_TYPE=Debug.
CMAKE_ARGS ?=

.PHONY: all build programs test demo install clean format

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

format:
	clang-format -i $$(git ls-files '*.cc' '*.h')

clean:
	rm -rf $(BUILD)
