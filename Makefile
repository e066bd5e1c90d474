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

# The benchmarks run on a built tree: only a tree not built yet is set up and built first.
bench:
	@if [ ! -x $(INSTALL_DIR)/orvane ] || [ ! -x $(BUILD)/host/bare_window ]; then $(MAKE) install; fi
	@bash e2e/bench/run-all.sh $(BUILD) $(INSTALL_DIR)

clean:
	rm -rf $(BUILD) web/dist web/.angular
