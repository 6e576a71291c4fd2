# The two commands a user needs: `make run` and `make test`.
JOBS ?= $(shell nproc)
CI_DIR := build/ci
ASAN_DIR := build/asan
FUZZ_DIR := build/fuzz
FUZZERS := stored_record record_json text_asset input_asset audio_file atlas_index sound_index prefs_file png_file
# Seconds per fuzzer: a short run in `make test`, a longer one in `make fuzz`.
FUZZ_TEST_SECONDS ?= 20
FUZZ_SECONDS ?= 600

.PHONY: deps build run test test-ci test-asan bench fuzz fuzz-build clean assets assets-art assets-sound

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
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(FUZZ_TEST_SECONDS)

fuzz-build: deps
	cmake --preset fuzz >/dev/null
	cmake --build $(FUZZ_DIR) -j $(JOBS) $(addprefix --target fuzz_,$(FUZZERS))

# The fuzzers run side by side, each growing its corpus in build/fuzz/corpus from the saved
# cases in tests/fuzz_cases; an input that breaks one lands in build/fuzz/artifacts, and
# belongs in tests/fuzz_cases/<target>/ once mended. The action asset's seed is the whole
# asset, so its fuzzer takes longer inputs.
fuzz: fuzz-build
	@mkdir -p $(FUZZ_DIR)/artifacts; pids=""; \
	for t in $(FUZZERS); do \
	    mkdir -p $(FUZZ_DIR)/corpus/$$t; \
	    len=8192; [ $$t = input_asset ] && len=98304; \
	    $(FUZZ_DIR)/tools/fuzz/fuzz_$$t $(FUZZ_DIR)/corpus/$$t tests/fuzz_cases/$$t -max_len=$$len \
	        -max_total_time=$(FUZZ_SECONDS) -close_fd_mask=3 -print_final_stats=1 \
	        -artifact_prefix=$(FUZZ_DIR)/artifacts/$$t- >$(FUZZ_DIR)/$$t.log 2>&1 & pids="$$pids $$!"; \
	done; \
	status=0; set -- $(FUZZERS); \
	for p in $$pids; do \
	    if wait $$p; then echo "fuzz_$$1: $$(grep -m1 stat::number_of_executed_units $(FUZZ_DIR)/$$1.log | tr -s ' ' | cut -d: -f4) runs, clean"; \
	    else echo "fuzz_$$1 FAILED, see $(FUZZ_DIR)/$$1.log"; tail -40 $(FUZZ_DIR)/$$1.log; status=1; fi; \
	    shift; \
	done; exit $$status

# Renders the sound effects and music into assets/ from tools/audio; the rendering tools
# are installed here, not by deps, since the committed files are all the game needs.
assets-sound:
	@scripts/deps.sh sox libsox-fmt-all fluidsynth fluid-soundfont-gm python3-midiutil
	/usr/bin/python3 tools/audio/effects.py
	/usr/bin/python3 tools/audio/music.py

bench: build
	@for b in $(CI_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

# Regenerates the committed art (and, once it exists, sound) from the generators in
# tools/; building, testing and running never need them.
assets: assets-art

# The atlases and indexes in assets/art/ from the pinned icon sets (tools/assets/).
assets-art:
	@scripts/deps.sh librsvg2-bin pngquant
	@command -v node >/dev/null && command -v npm >/dev/null || scripts/deps.sh nodejs npm
	cd tools/assets && npm ci --no-audit --no-fund --silent && node build.mjs

clean:
	rm -rf build
