# The project's commands. Each first installs whatever Debian packages are missing.
BUILD ?= build
.PHONY: deps configure build test run bench fuzz clean

deps:
	@bash scripts/install-deps

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja >/dev/null

build: configure
	@cmake --build $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j2 --timeout 300

run: build
	@bash scripts/run-editor $(BUILD)

bench: build
	@for b in $(BUILD)/*_bench; do $$b; done

fuzz:
	@bash scripts/install-deps --fuzz
	@bash scripts/fuzz $(or $(SECONDS),60)

clean:
	rm -rf $(BUILD) build-fuzz
