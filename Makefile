# Fenruda: `make run` builds and starts the app; `make test` runs every test suite.
SHELL := /bin/bash
ROOT := $(abspath .)
BUILD := $(ROOT)/build
UI_OUT := $(BUILD)/ui
HOST_BUILD := $(BUILD)/host
JOBS ?= 2

.PHONY: all setup build ui host run dev test lint test-host test-unit test-browser test-app bench clean install uninstall deb

all: build

setup:
	@scripts/setup.sh

build: setup ui host

ui:
	@npx tsc --noEmit -p .
	@npx vite build --logLevel warn

host: ui
	@cmake -S host -B $(HOST_BUILD) -DCMAKE_BUILD_TYPE=Release -DFENRUDA_UI_DIR=$(UI_OUT) >/dev/null
	@cmake --build $(HOST_BUILD) -j$(JOBS) -- --no-print-directory
	@cp --remove-destination $(HOST_BUILD)/fenruda $(BUILD)/fenruda

run: build
	$(BUILD)/fenruda

dev: setup
	npx vite

test: build
	@scripts/run-tests.sh

# Layout and static checks of the native code (also part of make test).
lint: host
	@JOBS=$(JOBS) node host/tools/check-style.mjs

bench: build
	@bench/run.sh

# Installs under $(DESTDIR)$(PREFIX); `make uninstall` with the same two removes it again.
PREFIX ?= /usr/local
install: build
	@BUILD="$(BUILD)" PREFIX="$(PREFIX)" DESTDIR="$(DESTDIR)" packaging/install.sh

uninstall:
	@PREFIX="$(PREFIX)" DESTDIR="$(DESTDIR)" packaging/uninstall.sh

# build/fenruda_<version>_amd64.deb
deb: build
	@BUILD="$(BUILD)" packaging/deb.sh

clean:
	rm -rf $(BUILD)
