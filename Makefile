# The two commands a newcomer needs: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

.PHONY: run test test-asan build setup configure clean screenshots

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
# falsely inside libstdc++ when it instruments the code.
ASAN_DIR ?= build-asan
ASAN_ENV = ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 UBSAN_OPTIONS=print_stacktrace=1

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

# build/lumora_<version>_<arch>.deb, the game as a Debian package.
package: build
	@cd $(BUILD_DIR) && cpack -G DEB

clean:
	@rm -rf $(BUILD_DIR)
