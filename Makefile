# The two commands a user needs: `make run` and `make test`.
JOBS ?= $(shell nproc)
CI_DIR := build/ci
ASAN_DIR := build/asan

.PHONY: deps build run test test-ci test-asan bench fuzz clean

deps:
	@scripts/deps.sh

build: deps
	cmake --preset ci >/dev/null
	cmake --build $(CI_DIR) -j $(JOBS)

run: build
	$(CI_DIR)/app/varnholt $(ARGS)

test: build
	ctest --test-dir $(CI_DIR) --output-on-failure -j $(JOBS)
	cmake --preset asan >/dev/null
	cmake --build $(ASAN_DIR) -j $(JOBS)
	ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS) -LE slow

bench: build
	@for b in $(CI_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
