# The project's commands. Each first installs whatever Debian packages are missing.
BUILD ?= build
# CI (CI=true) builds with warnings as errors; elsewhere a newer compiler's new warning stays a warning.
WERROR := $(if $(filter true,$(CI)),ON,OFF)
.PHONY: deps configure build test test-sanitized run bench fuzz install deb clean

deps:
	@bash scripts/install-deps

configure: deps
	@grep -qs "^ZEB_WERROR:BOOL=$(WERROR)$$" $(BUILD)/CMakeCache.txt && [ -f $(BUILD)/build.ninja ] || \
		cmake -S . -B $(BUILD) -G Ninja -DZEB_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j2 --timeout 300

# The Qt-free core and its tests once more, under AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZED ?= build-sanitized
test-sanitized: deps
	@[ -f $(SANITIZED)/build.ninja ] || \
		cmake -S . -B $(SANITIZED) -G Ninja -DZEB_SANITIZE=ON -DZEB_WERROR=$(WERROR) >/dev/null
	@cmake --build $(SANITIZED)
	@cd $(SANITIZED) && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j2 --timeout 600

run: build
	@bash scripts/run-editor $(BUILD)

bench: build
	@for b in $(BUILD)/*_bench; do $$b; done

# Installs under /usr/local (PREFIX=... for elsewhere).
install: build
	@cmake --install $(BUILD) --prefix $(or $(PREFIX),/usr/local)

# Builds zebmk_VERSION_ARCH.deb in the build folder.
deb: build
	@cd $(BUILD) && cpack -G DEB

fuzz:
	@bash scripts/install-deps --fuzz
	@bash scripts/fuzz $(or $(SECONDS),60)

clean:
	rm -rf $(BUILD) $(SANITIZED) build-fuzz
