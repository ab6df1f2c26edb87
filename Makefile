# Short cuts to the CMake presets. Each installs the Debian packages that it lacks.

TOOLS := g++ cmake ninja-build
SOURCES = $(shell find include src tests examples $(wildcard fuzz bench) -name '*.[ch]' -o -name '*.cpp')
CLANG := clang libclang-rt-dev
MINGW32 := g++-mingw-w64-i686-posix

# $(call build,preset,packages[,targets])
define build
@tools/need $(TOOLS) googletest $2
cmake --preset $1 --log-level=WARNING >/dev/null
cmake --build build/$1 $(if $3,--target $3)
endef
run_tests = ctest --test-dir build/$1 --output-on-failure --no-tests=error

.PHONY: example test test-sanitize test-thread test-linux32 test-win64 test-win32 test-install dll fuzz \
	bench bench-build format check-format tidy clean

# The process-job example writes its leak report into the folder that it runs in.
example:
	$(call build,native,,event_report process_job)
	build/native/examples/event_report
	@echo
	tools/in-temp-dir $(CURDIR)/build/native/examples/process_job

test:
	$(call build,native)
	$(call run_tests,native)
	tools/check-exports build/native/libKivTavimo.so

test-sanitize:
	$(call build,sanitize,$(CLANG))
	$(call run_tests,sanitize)

test-thread:
	$(call build,thread,$(CLANG),library_tests)
	build/thread/tests/library_tests --gtest_filter='Threads.*'

test-linux32:
	$(call build,linux32,g++-multilib qemu-user)
	$(call run_tests,linux32)

test-win64:
	$(call build,win64,g++-mingw-w64-x86-64-posix wine wine64)
	tools/with-wine $(call run_tests,win64)
	tools/check-exports build/win64/KivTavimo.dll

# The tests and both examples, in one Wine prefix. wine32:i386 needs the i386 architecture in dpkg,
# which tools/need adds.
test-win32:
	$(call build,win32,$(MINGW32) wine wine32:i386)
	tools/with-wine sh -ec '$(call run_tests,win32); wine build/win32/event_report.exe; echo; \
	  tools/in-temp-dir wine $(CURDIR)/build/win32/process_job.exe'
	tools/check-exports build/win32/KivTavimo.dll

# The 32-bit DLL, its import library, its module-definition file and the headers, in build/dll.
dll:
	$(call build,win32,$(MINGW32),KivTavimo)
	cmake --install build/win32 --strip --prefix build/dll >/dev/null
	tools/check-exports build/dll/bin/KivTavimo.dll
	tools/check-exports build/dll/lib/KivTavimo.def
	nm build/dll/lib/libKivTavimo.dll.a | grep -q ' __imp__KIV_StartTavimo$$'
	@echo "build/dll holds bin/KivTavimo.dll, lib/libKivTavimo.dll.a, lib/KivTavimo.def and include/"

# The library installed from a clean build, and the examples built against it.
test-install:
	@tools/need $(TOOLS) pkg-config
	tools/check-install

# FUZZ holds libFuzzer's options, such as FUZZ='-fork=8 -max_total_time=1200', for both runs: on
# x86-64, then on i386, the word size of the DLL, from the seeds and what both runs found. Where the
# kernel runs no 32-bit program, QEMU runs it. There a 32-bit program cannot list a folder on ext4
# (readdir overflows), so the inputs are named in a file; LeakSanitizer hangs; and
# AddressSanitizer's allocator fails unless its quarantine is small.
FUZZ := -seed=1 -runs=300000
fuzz:
	$(call build,sanitize,$(CLANG),fuzz_corpus)
	cd build/sanitize/fuzz && ./decode_fuzzer -max_len=4096 $(FUZZ) corpus seeds
	$(call build,sanitize32,$(CLANG) g++-multilib qemu-user,fuzz_corpus)
	cd build/sanitize32/fuzz && find seeds corpus ../../sanitize/fuzz/corpus -type f | paste -sd, >inputs
	cd build/sanitize32/fuzz && if ./decode_fuzzer -help=1 >/dev/null 2>&1; then run=; else \
	  run=qemu-i386; export ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=4; fi; \
	  $$run ./decode_fuzzer -max_len=4096 $(FUZZ) -seed_inputs=@inputs corpus

# The release library, without leak tracking. BENCH holds Google Benchmark's options, such as
# BENCH='--benchmark_filter=S6F11/ --benchmark_repetitions=30'. CI only builds it.
BENCH :=
bench-build:
	$(call build,bench,libbenchmark-dev)

bench: bench-build
	build/bench/bench/codec_bench $(BENCH)

format:
	@tools/need clang-format
	@clang-format -i $(SOURCES)

check-format:
	@tools/need clang-format
	@clang-format --dry-run --Werror $(SOURCES)

# Only the configuration is needed, for its compile_commands.json. The Windows side of the platform
# layer does not compile here.
tidy:
	@tools/need $(TOOLS) googletest $(CLANG) clang-tidy
	cmake --preset sanitize --log-level=WARNING >/dev/null
	find src -name '*.cpp' ! -name windows.cpp | xargs -P 8 -n 1 clang-tidy --quiet -p build/sanitize

clean:
	rm -rf build
