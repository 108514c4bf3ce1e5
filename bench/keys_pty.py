#!/usr/bin/env python3
"""Bytes and CPU a key costs, for a program driven in a pseudo-terminal of 80 columns.

    keys_pty.py korva build/release/korva   # the estimate window on an estimate of 1000 lines
    keys_pty.py vim /usr/bin/vim            # vim on a text file of as many lines

Prints one line per key: its name, the median bytes the program wrote after it, the median
CPU time it used (from /proc/PID/schedstat, in microseconds) and, with --callgrind, the
instructions it took (the program runs under valgrind's callgrind, counted from just
before the first key to just after the last: repeatable on a loaded machine). Each key is
sent --count times, and each time the program is left to answer fully before the next.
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
import glob
import re
import termios


def cpu_ns(pid):
    with open(f"/proc/{pid}/schedstat") as f:
        return int(f.read().split()[0])


class Pty:
    def __init__(self, argv, rows, cols, env, callgrind=None):
        self.callgrind = callgrind
        if callgrind:
            argv = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + callgrind] + argv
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

    def instructions(self):
        """Instructions counted since the last call (callgrind only)."""
        for old in glob.glob(self.callgrind + ".*"):
            os.remove(old)
        subprocess.run(["callgrind_control", "-d", str(self.proc.pid)], capture_output=True)
        subprocess.run(["callgrind_control", "-z", str(self.proc.pid)], capture_output=True)
        for dump in glob.glob(self.callgrind + ".*"):
            with open(dump) as f:
                for line in f:
                    m = re.match(r"(summary|totals): (\d+)", line)
                    if m:
                        return int(m.group(2))
        return 0

    def measure(self, data, count):
        quiet = 0.4 if self.callgrind else 0.05
        if self.callgrind:
            self.instructions()
        sizes, times = [], []
        for _ in range(count):
            before = cpu_ns(self.proc.pid)
            sizes.append(self.send(data, quiet))
            times.append((cpu_ns(self.proc.pid) - before) / 1000)
        instr = self.instructions() / count if self.callgrind else 0
        return statistics.median(sizes), statistics.median(times), instr

    def close(self):
        try:
            os.killpg(self.proc.pid, 9)
        except ProcessLookupError:
            pass
        self.proc.wait()
        os.close(self.master)


KEYS = {"Down": b"\x1b[B", "Up": b"\x1b[A", "PageDown": b"\x1b[6~", "PageUp": b"\x1b[5~",
        "End": b"\x1b[F", "Home": b"\x1b[H"}


def write_estimate(binary, home, lines):
    """An estimate of `lines` lines, a section heading every 25, made by import-csv."""
    csv = os.path.join(home, "big.csv")
    with open(csv, "w") as f:
        for i in range(1, lines + 1):
            if i % 25 == 1:
                f.write(f'" Section {i}",,,,,,\r\n')
            else:
                f.write(f"Excavate trench {i},{i},m3,12.5,2,14.75,0\r\n")
    subprocess.run([binary, "import-csv", csv, "-o", os.path.join(home, "BIG.EST")], check=True,
                   capture_output=True)


def set_screen_lines(home, rows):
    """KORVA.INI of a first run, with the screen lines set."""
    path = os.path.join(home, "KORVA.INI")
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    numbers = lines[6].split()
    numbers[1] = str(rows).encode()
    lines[6] = b"".join(b" " + n + b" " for n in numbers)
    with open(path, "wb") as f:
        f.write(b"\r\n".join(lines))


def korva(binary, rows, count, callgrind):
    home = tempfile.mkdtemp()
    env = dict(os.environ, KORVA_HOME=home, TERM="xterm-256color")
    env.pop("NO_COLOR", None)
    env.pop("windir", None)
    # A first run fills the home and writes the settings, which then ask for `rows` lines.
    first = Pty([binary], 25, 80, env)
    first.drain(1.0)
    for step in [b"\x1bx", b"y", b"\r"]:
        first.send(step, 1.0)
    for _ in range(50):
        if first.proc.poll() is not None:
            break
        time.sleep(0.1)
    first.close()
    set_screen_lines(home, rows)
    write_estimate(binary, home, 1000)
    term = Pty([binary], rows, 80, env, callgrind)
    settle = 3.0 if callgrind else 0.3
    try:
        term.drain(2 * settle)
        for step in [b"\x1be", b"\x1bf", b"l", b"BIG.EST\r", b"\x1be", b"e", b"\x1bwi"]:
            term.send(step, settle)
        results = []
        # Down with the bar on the bottom row and Up with it on the top row scroll the grid.
        term.send(KEYS["End"] + KEYS["PageUp"], settle)
        results.append(("Down (scrolls)",) + term.measure(KEYS["Down"], count))
        term.send(KEYS["End"] + KEYS["Up"] * rows, settle)
        results.append(("Up (scrolls)",) + term.measure(KEYS["Up"], count))
        term.send(KEYS["Home"], settle)
        results.append(("PageDown",) + term.measure(KEYS["PageDown"], count))
        results.append(("PageUp",) + term.measure(KEYS["PageUp"], count))
        results.append(("End, Home",) + term.measure(KEYS["End"] + KEYS["Home"], count))
        # Typing into the item dialog's description.
        term.send(b"\r", settle)
        results.append(("typing",) + term.measure(b"x", count))
        return results
    finally:
        term.close()
        shutil.rmtree(home, ignore_errors=True)


def vim(binary, rows, count, callgrind):
    folder = tempfile.mkdtemp()
    path = os.path.join(folder, "lines.txt")
    with open(path, "w") as f:
        for i in range(1, 1001):
            f.write(f"{i:5d} Excavate trench for footings, {i * 37 % 1000}.00 m3 at 12.50\n")
    env = dict(os.environ, TERM="xterm-256color", HOME=folder)
    term = Pty([binary, "-N", "-u", "NONE", "-i", "NONE", path], rows, 80, env, callgrind)
    settle = 3.0 if callgrind else 0.3
    try:
        term.drain(2 * settle)
        results = []
        term.send(b"L", settle)
        results.append(("Down (scrolls)",) + term.measure(b"j", count))
        term.send(b"H", settle)
        results.append(("Up (scrolls)",) + term.measure(b"k", count))
        results.append(("PageDown",) + term.measure(b"\x06", count))
        results.append(("PageUp",) + term.measure(b"\x02", count))
        results.append(("End, Home",) + term.measure(b"Ggg", count))
        term.send(b"A", settle)
        results.append(("typing",) + term.measure(b"x", count))
        return results
    finally:
        term.close()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", choices=["korva", "vim"])
    parser.add_argument("binary")
    parser.add_argument("--rows", type=int, default=50)
    parser.add_argument("--count", type=int, default=30)
    parser.add_argument("--callgrind", action="store_true")
    args = parser.parse_args()
    run = korva if args.program == "korva" else vim
    out = tempfile.mkdtemp() if args.callgrind else None
    try:
        results = run(args.binary, args.rows, args.count,
                      os.path.join(out, "callgrind.out") if out else None)
    finally:
        if out:
            shutil.rmtree(out, ignore_errors=True)
    for name, size, micros, instr in results:
        line = f"{name:16} {size:8.0f} B {micros:8.0f} us"
        if args.callgrind:
            line += f" {instr / 1e6:8.3f} M instructions"
        print(line)


if __name__ == "__main__":
    sys.exit(main())
