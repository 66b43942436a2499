# The two commands a newcomer needs: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

.PHONY: run test test-asan build setup configure clean screenshots package web serve-web test-web measure-web bench-auto-play bench-startup

setup:
	@bash scripts/bootstrap

configure: setup
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_WERROR=ON

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@./$(BUILD_DIR)/lumora $(ARGS)

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The unit tests and end-to-end scripts under AddressSanitizer and UBSan, in
# a tree of their own, leaks included. Warnings are not errors here: GCC warns
# falsely inside libstdc++ when it instruments the code. A sanitizer's report
# ends the process with status 86, so that it cannot pass for the game's own
# status 1 in a test that expects an error. Stack frames are kept after
# return, to catch a callback that outlives the locals it refers to.
ASAN_DIR ?= build-asan
ASAN_ENV = ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:exitcode=86 \
	UBSAN_OPTIONS=print_stacktrace=1:exitcode=86

test-asan: setup
	@cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_SANITIZE=ON \
		-DLUMORA_WERROR=OFF -DLUMORA_BUILD_BENCHMARKS=OFF
	@$(ASAN_ENV) cmake --build $(ASAN_DIR) -j $(JOBS)
	@$(ASAN_ENV) ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS)

# A headless tour of the screens, as PNG files in build/screenshots/.
screenshots: build
	@rm -rf $(BUILD_DIR)/screenshots $(BUILD_DIR)/screenshots-data $(BUILD_DIR)/screenshots-bonus && mkdir -p $(BUILD_DIR)/screenshots
	@cd $(BUILD_DIR)/screenshots && ../lumora --headless --seed 7 --data-dir ../screenshots-data \
		--asset-dir ../assets --script ../../scripts/tour.script > /dev/null
	@mkdir -p $(BUILD_DIR)/screenshots-bonus && cp $(BUILD_DIR)/assets/LUMORA.sqlite $(BUILD_DIR)/screenshots-bonus/ \
		&& sqlite3 $(BUILD_DIR)/screenshots-bonus/LUMORA.sqlite < scripts/tour_bonus.seed.sql
	@cd $(BUILD_DIR)/screenshots && ../lumora --headless --seed 7 --data-dir ../screenshots-bonus \
		--asset-dir ../assets --script ../../scripts/tour_bonus.script > /dev/null
	@echo "screenshots in $(BUILD_DIR)/screenshots"

# The CPU time of a fixed headless auto play at 1080x2400, as JSON.
bench-auto-play: build
	@bash scripts/bench-auto-play $(BUILD_DIR)

# The time from launch to the first frame, of the game and of a bare SDL
# program opening the same output, headless and in an X window (Xvfb), with
# their ratio, as JSON.
bench-startup: build
	@/usr/bin/python3 scripts/bench-startup $(BUILD_DIR)

# build/lumora_<version>_<arch>.deb, the game as a Debian package.
package: build
	@cd $(BUILD_DIR) && cpack -G DEB

# The WebAssembly build: the page's site in build-web/site/, tried with
# `make serve-web`, which sends the compressed copies and the cache headers.
web: build
	@bash scripts/bootstrap-web
	@bash scripts/build-web $(JOBS)

PORT ?= 8080
serve-web:
	@test -f build-web/site/index.html || { echo "no build-web/site: run make web first" >&2; exit 1; }
	@/usr/bin/python3 scripts/serve-web.py build-web/site $(PORT)

# The core tests and end-to-end scripts under node, then the page in Chromium as a phone.
test-web: web
	@bash scripts/test-web $(JOBS)

# Bytes on the wire before a tappable title, time to the first frame and the
# frame rates of a still title, of auto play and of a bonus, of the page as a
# phone at pixel ratio 2 (after make web), then the time to a tappable title
# on 4G with the CPU slowed 4x and offline on the second visit, as JSON.
measure-web:
	@rm -f build-web/measure.sqlite && cp build-web/pack/LUMORA.sqlite build-web/measure.sqlite
	@sqlite3 build-web/measure.sqlite < web/phone/auto_play_seed.sql
	@cp build-web/measure.sqlite build-web/measure-bonus.sqlite
	@sqlite3 build-web/measure-bonus.sqlite < web/phone/bonus_play_seed.sql
	@node web/phone/measure.mjs build-web/site build-web/measure.sqlite build-web/measure-bonus.sqlite

clean:
	@rm -rf $(BUILD_DIR) build-web
