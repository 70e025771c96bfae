#!/usr/bin/env python3
"""Tests of how scripts/fuzz runs a target and reports the run.

  fuzz_script_test.py run-length SOURCE_DIR GENERATOR   a long run is not cut off by CTest
  fuzz_script_test.py outcomes OUTCOME_SCRIPT            each way a run ends is named rightly
"""
import json
import subprocess
import sys
import tempfile

LONG_RUN = 3600


def run_length(source, generator):
    """Configures the tree for a run of an hour a target: no fuzz test may be stopped first."""
    with tempfile.TemporaryDirectory() as build:
        subprocess.run(["cmake", "-S", source, "-B", build, "-G", generator,
                        f"-DHOMEFIN_FUZZ_SECONDS={LONG_RUN}"],
                       check=True, stdout=subprocess.DEVNULL)
        listing = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1",
                                  "-L", "fuzz"], check=True, capture_output=True, text=True)
    tests = json.loads(listing.stdout)["tests"]
    if not tests:
        print("no fuzz tests configured")
        return 1
    failures = 0
    for test in tests:
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        timeout = properties.get("TIMEOUT", 1500)  # CTest's own default
        if timeout <= LONG_RUN:
            print(f"{test['name']}: a run of {LONG_RUN} s is stopped after {timeout} s")
            failures += 1
    return 1 if failures else 0


PASSED = "100% tests passed, 0 tests failed out of 1\n"
FAILED = "0% tests passed, 1 tests failed out of 1\n"
# (what the log holds, the start of the line the script prints, its exit status)
OUTCOMES = [
    ("#1048576\tDONE   cov: 812 ft: 2301 corp: 190/9120b exec/s: 3495 rss: 61Mb\n" + PASSED,
     "no crash", 0),
    ("==123== ERROR: AddressSanitizer: heap-buffer-overflow on address 0x602\n"
     "artifact_prefix='./'; Test unit written to ./crash-da39a3ee\n" + FAILED, "CRASH", 1),
    ("formats/money_text.cpp:40:12: runtime error: signed integer overflow\n"
     "SUMMARY: UndefinedBehaviorSanitizer: undefined-behavior\n" + FAILED, "CRASH", 1),
    ("==77== ERROR: libFuzzer: deadly signal\n" + FAILED, "CRASH", 1),
    ("ALARM: working on the last Unit for 1201 seconds\n"
     "==9== ERROR: libFuzzer: timeout after 1201 seconds\n"
     "Test unit written to ./timeout-3f2a\n" + FAILED, "SLOW INPUT", 1),
    ("==9== ERROR: libFuzzer: out-of-memory (used: 2100Mb; exceeds: 2048Mb)\n" + FAILED,
     "OUT OF MEMORY", 1),
    ("#262144\tpulse  cov: 812 ft: 2301 corp: 190/9120b exec/s: 3495 rss: 61Mb\n"
     "1/1 Test #7: fuzz.settings ....................***Timeout 420.01 sec\n" + FAILED,
     "TIMEOUT", 1),
    ("No tests were found!!!\n", "FAILED", 1),
]


def outcomes(script):
    failures = 0
    with tempfile.TemporaryDirectory() as directory:
        for number, (log_text, expected, expected_status) in enumerate(OUTCOMES):
            log = f"{directory}/case{number}.log"
            with open(log, "w") as out:
                out.write(log_text)
            run = subprocess.run([script, log], capture_output=True, text=True)
            said = run.stdout.strip()
            if not said.startswith(expected) or run.returncode != expected_status:
                print(f"case {number}: expected '{expected}' ({expected_status}), "
                      f"got '{said}' ({run.returncode})")
                failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    if sys.argv[1] == "run-length":
        sys.exit(run_length(sys.argv[2], sys.argv[3]))
    sys.exit(outcomes(sys.argv[2]))
