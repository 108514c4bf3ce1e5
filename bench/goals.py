#!/usr/bin/env python3
"""The performance goals, each as a ratio to its reference measured in the same run.

    goals.py KORVA BENCH_AUTOCOST [--count N]

- keys at 80 by 50 on 1000 lines: instructions per key (callgrind) of korva over vim's in the
  same pseudo-terminal (goal: at most 1), and the bytes korva writes per scrolling Down (goal:
  at most 200) and per typed character (at most 20);
- a first start in a new home over a warm start (goal: at most 1.5), wall time to the main
  menu, medians;
- AutoCost over the plain implementation kept in bench/ (goal: at least 100 times faster).
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import keys_pty  # noqa: E402


def keys(korva, count):
    out = tempfile.mkdtemp()
    try:
        mine = keys_pty.korva(korva, 50, count, os.path.join(out, "korva.out"))
        theirs = keys_pty.vim(shutil.which("vim"), 50, count, os.path.join(out, "vim.out"))
    finally:
        shutil.rmtree(out, ignore_errors=True)
    print("key, 80x50, 1000 lines    korva instr   vim instr   ratio   korva bytes  vim bytes")
    for (name, size, _, instr), (_, vsize, _, vinstr) in zip(mine, theirs):
        ratio = instr / vinstr if vinstr else float("nan")
        print(f"{name:24} {instr / 1e6:9.3f} M {vinstr / 1e6:9.3f} M {ratio:7.2f}"
              f" {size:10.0f} B {vsize:8.0f} B")
    bytes_of = {name: size for name, size, _, _ in mine}
    print(f"bytes per scrolling Down: {bytes_of['Down (scrolls)']:.0f} (goal at most 200), "
          f"per typed character: {bytes_of['typing']:.0f} (goal at most 20)")


def time_to_menu(korva, home):
    """Seconds from the start until the main window's menu strip is drawn."""
    env = dict(os.environ, KORVA_HOME=home, TERM="xterm-256color")
    env.pop("windir", None)
    start = time.monotonic()
    term = keys_pty.Pty([korva], 25, 80, env)
    seen = b""
    try:
        while b"tilities" not in seen and time.monotonic() - start < 10:
            ready = keys_pty.select.select([term.master], [], [], 0.01)[0]
            if ready:
                seen += os.read(term.master, 65536)
        return time.monotonic() - start
    finally:
        term.close()


def first_start(korva, runs=7):
    cold, warm = [], []
    for _ in range(runs):
        home = tempfile.mkdtemp()
        os.rmdir(home)  # a home that does not exist yet
        cold.append(time_to_menu(korva, home))
        warm.append(time_to_menu(korva, home))
        shutil.rmtree(home, ignore_errors=True)
    c, w = statistics.median(cold), statistics.median(warm)
    print(f"first start in a new home {c * 1000:.1f} ms, warm start {w * 1000:.1f} ms: "
          f"ratio {c / w:.2f} (goal at most 1.5)")


def autocost(bench):
    result = subprocess.run([bench, "--benchmark_format=json"], capture_output=True, text=True,
                            check=True)
    times = {b["name"].split("/")[0]: b["real_time"] for b in json.loads(result.stdout)["benchmarks"]}
    plain, indexed = times["BM_AutoCostPlain"], times["BM_AutoCostIndexed"]
    print(f"AutoCost: plain {plain:.0f} ms, KORVA {indexed:.1f} ms: {plain / indexed:.0f} times "
          f"faster (goal at least 100)")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("korva")
    parser.add_argument("bench_autocost")
    parser.add_argument("--count", type=int, default=10)
    args = parser.parse_args()
    keys(args.korva, args.count)
    first_start(args.korva)
    autocost(args.bench_autocost)


if __name__ == "__main__":
    sys.exit(main())
