#!/usr/bin/env python3
"""Bytes and CPU time a key costs, for a program driven in a pseudo-terminal.

    keys_pty.py korva KORVA    # the estimate window on the delivered sample estimate
    keys_pty.py vim FILE       # vim on a text file of as many lines

Prints one line per key: its name, the median bytes the program wrote after it and the
median CPU time it used (from /proc/PID/schedstat, in microseconds). Each key is sent
`--count` times, and each time the program is left to answer fully before the next.
"""
import argparse
import os
import pty
import select
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time

import fcntl
import termios


def cpu_ns(pid):
    with open(f"/proc/{pid}/schedstat") as f:
        return int(f.read().split()[0])


class Pty:
    def __init__(self, argv, rows, cols, env):
        self.master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
        self.proc = subprocess.Popen(argv, stdin=slave, stdout=slave, stderr=slave, env=env,
                                     start_new_session=True)
        os.close(slave)

    def drain(self, quiet=0.15, limit=10.0):
        """Reads until the program has written nothing for `quiet` seconds."""
        got = 0
        end = time.monotonic() + limit
        while time.monotonic() < end:
            ready, _, _ = select.select([self.master], [], [], quiet)
            if not ready:
                break
            try:
                data = os.read(self.master, 65536)
            except OSError:
                break
            if not data:
                break
            got += len(data)
        return got

    def send(self, data, quiet=0.15):
        os.write(self.master, data)
        return self.drain(quiet)

    def measure(self, data, count):
        sizes, times = [], []
        for _ in range(count):
            before = cpu_ns(self.proc.pid)
            sizes.append(self.send(data, 0.05))
            times.append((cpu_ns(self.proc.pid) - before) / 1000)
        return statistics.median(sizes), statistics.median(times)

    def close(self):
        try:
            os.killpg(self.proc.pid, 9)
        except ProcessLookupError:
            pass
        self.proc.wait()
        os.close(self.master)


KEYS = {"Down": b"\x1b[B", "Up": b"\x1b[A", "PageDown": b"\x1b[6~", "PageUp": b"\x1b[5~",
        "End": b"\x1b[F", "Home": b"\x1b[H"}


def korva(binary, rows, count):
    home = tempfile.mkdtemp()
    env = dict(os.environ, KORVA_HOME=home, TERM="xterm-256color")
    env.pop("NO_COLOR", None)
    env.pop("windir", None)
    term = Pty([binary], rows, 80, env)
    try:
        term.drain(0.5)
        for step in [b"\x1be", b"\x1bf", b"l", b"HOUSEEXT.EST\r", b"\x1be", b"e"]:
            term.send(step, 0.3)
        results = []
        for name in ["Down", "Up"]:
            # Down at the bottom row and Up at the top row scroll the grid by a line.
            term.send(KEYS["End" if name == "Down" else "Home"], 0.3)
            term.send(KEYS["PageUp" if name == "Down" else "PageDown"], 0.3)
            results.append((name + " (scrolls)",) + term.measure(KEYS[name], count))
        for name in ["PageDown", "PageUp"]:
            results.append((name,) + term.measure(KEYS[name], count))
        results.append(("End, Home",) + term.measure(KEYS["End"] + KEYS["Home"], count))
        # Typing into the item dialog's description.
        term.send(b"\r", 0.3)
        results.append(("typing",) + term.measure(b"x", count))
        return results
    finally:
        term.close()
        shutil.rmtree(home, ignore_errors=True)


def vim(binary, rows, count):
    folder = tempfile.mkdtemp()
    path = os.path.join(folder, "lines.txt")
    with open(path, "w") as f:
        for i in range(1, 1001):
            f.write(f"{i:5d} Excavate trench for footings, {i * 37 % 1000}.00 m3 at 12.50\n")
    env = dict(os.environ, TERM="xterm-256color", HOME=folder)
    term = Pty([binary, "-N", "-u", "NONE", "-i", "NONE", path], rows, 80, env)
    try:
        term.drain(0.5)
        results = []
        term.send(b"L", 0.3)
        results.append(("Down (scrolls)",) + term.measure(b"j", count))
        term.send(b"H", 0.3)
        results.append(("Up (scrolls)",) + term.measure(b"k", count))
        results.append(("PageDown",) + term.measure(b"\x06", count))
        results.append(("PageUp",) + term.measure(b"\x02", count))
        results.append(("End, Home",) + term.measure(b"Ggg", count))
        term.send(b"A", 0.3)
        results.append(("typing",) + term.measure(b"x", count))
        return results
    finally:
        term.close()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", choices=["korva", "vim"])
    parser.add_argument("binary")
    parser.add_argument("--rows", type=int, default=25)
    parser.add_argument("--count", type=int, default=30)
    args = parser.parse_args()
    run = korva if args.program == "korva" else vim
    for name, size, micros in run(args.binary, args.rows, args.count):
        print(f"{name:16} {size:8.0f} B {micros:8.0f} us")


if __name__ == "__main__":
    sys.exit(main())
