# Orvane: build, lay out an installation folder, run, test.
#   make run   - install what is missing, build, lay out build/install, start orvane-updater (the launcher)
#   make test  - the same set-up, then native, page and end-to-end tests
SHELL := /bin/bash
ROOT := $(CURDIR)
BUILD := $(ROOT)/build
INSTALL_DIR := $(BUILD)/install
JOBS ?= $(shell nproc)

.PHONY: all setup web native install run test test-native test-web test-e2e bench clean

all: install

setup:
	@bash tools/setup.sh

web: setup
	cd web && node tools/write-settings.mjs && npx ng build --configuration production

native: web
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	cmake --build $(BUILD) -j $(JOBS)

install: native
	@bash tools/lay-out-install.sh $(BUILD) $(INSTALL_DIR)

# The program is started the way a user starts it: through its launcher.
run: install
	@if [ -z "$$DISPLAY" ]; then \
	  echo "No display found: starting orvane under Xvfb (virtual screen, nothing is shown)."; \
	  cd $(INSTALL_DIR) && exec xvfb-run -a -s "-screen 0 1280x800x24" bash $(ROOT)/tools/run-launcher.sh; \
	else \
	  cd $(INSTALL_DIR) && exec bash $(ROOT)/tools/run-launcher.sh; \
	fi

test: install
	@bash tools/run-tests.sh $(BUILD) $(INSTALL_DIR)

bench: install
	@xvfb-run -a -s "-screen 0 1280x800x24" bash e2e/bench/startup.sh $(INSTALL_DIR)
	@cd web && npx ng build screens-bench > /dev/null
	@ORVANE_INSTALL=$(INSTALL_DIR) xvfb-run -a -s "-screen 0 1280x800x24" node e2e/bench/screens-rows.mjs
	@cd web && npx ng build taxpaid-bench > /dev/null
	@ORVANE_INSTALL=$(INSTALL_DIR) xvfb-run -a -s "-screen 0 1280x800x24" node e2e/bench/tax-paid-rows.mjs
	@cd web && npx ng build scrip-bench > /dev/null
	@ORVANE_INSTALL=$(INSTALL_DIR) xvfb-run -a -s "-screen 0 1280x800x24" node e2e/bench/scrip-rows.mjs
	@cd web && npx ng build itr3-preview-bench > /dev/null
	@ORVANE_INSTALL=$(INSTALL_DIR) xvfb-run -a -s "-screen 0 1280x800x24" node e2e/bench/itr3-preview-rows.mjs
	@ORVANE_INSTALL=$(INSTALL_DIR) xvfb-run -a -s "-screen 0 1280x800x24" node e2e/bench/itr3-edit-draft.mjs
	@$(BUILD)/preview/preview_bench $(INSTALL_DIR)
	@cd web && node tools/bench-itr1-compute.mjs && node tools/bench-engine.mjs && node tools/bench-csv.mjs ./forms/itr2/bench/csv-112a-bench.ts && node tools/bench-csv.mjs ./forms/itr3/bench/csv-112a-bench.ts && node tools/bench-itr4-compute.mjs && node tools/bench-itr2-compute.mjs && node tools/bench-itr3-compute.mjs
	@$(BUILD)/host/draft_store_bench

clean:
	rm -rf $(BUILD) web/dist web/.angular
