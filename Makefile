# The two commands a newcomer needs: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

.PHONY: run test build setup configure clean screenshots

setup:
	@bash scripts/bootstrap

configure: setup
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@./$(BUILD_DIR)/lumora $(ARGS)

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# A headless tour of the screens, as PNG files in build/screenshots/.
screenshots: build
	@rm -rf $(BUILD_DIR)/screenshots $(BUILD_DIR)/screenshots-data && mkdir -p $(BUILD_DIR)/screenshots
	@cd $(BUILD_DIR)/screenshots && ../lumora --headless --seed 7 --data-dir ../screenshots-data \
		--asset-dir ../assets --script ../../scripts/tour.script > /dev/null
	@echo "screenshots in $(BUILD_DIR)/screenshots"

clean:
	@rm -rf $(BUILD_DIR)
