#!/usr/bin/env python3
"""The peak memory of a command and of every process it starts, its picture helpers included.

The serving helpers leave their parent (they fork and the first process ends), so they run under
PID 1 and a walk of the command's process tree misses them. This script makes itself the subreaper
of what it starts (prctl PR_SET_CHILD_SUBREAPER): every process the command starts, however it
leaves its parent, stays below this one. Every TAKT seconds it adds the resident memory (VmRSS) of
the command and of every process below this one, and prints at the end the peak of the sum, the
command's own peak and its resident memory at the first sample after BASIS seconds (what it holds
before its work), in MiB, and the run's wall time. With --bis FILE the command's run ends once FILE
exists (for a program that stays open).

  bench/speicherspitze.py [--takt S] [--basis S] [--bis FILE] -- COMMAND [ARG...]
"""
import argparse
import ctypes
import os
import signal
import subprocess
import sys
import time

PR_SET_CHILD_SUBREAPER = 36


def rss_kib(pid):
    try:
        with open(f'/proc/{pid}/status') as f:
            for zeile in f:
                if zeile.startswith('VmRSS:'):
                    return int(zeile.split()[1])
    except OSError:
        pass
    return 0


def unter(wurzel):
    """Every process whose chain of parents reaches `wurzel`."""
    eltern = {}
    for eintrag in os.listdir('/proc'):
        if not eintrag.isdigit():
            continue
        try:
            with open(f'/proc/{eintrag}/stat') as f:
                rest = f.read().rsplit(')', 1)[1].split()
            eltern[int(eintrag)] = int(rest[1])
        except (OSError, IndexError):
            continue
    gefunden = []
    for pid in eltern:
        p = pid
        while p in eltern and p != wurzel and p > 1:
            p = eltern[p]
        if p == wurzel and pid != wurzel:
            gefunden.append(pid)
    return gefunden


def main():
    teile = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    teile.add_argument('--takt', type=float, default=0.02)
    teile.add_argument('--basis', type=float, default=1.0)
    teile.add_argument('--bis')
    teile.add_argument('befehl', nargs=argparse.REMAINDER)
    a = teile.parse_args()
    befehl = a.befehl[1:] if a.befehl and a.befehl[0] == '--' else a.befehl
    if not befehl:
        teile.error('no command')
    if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        sys.exit('cannot become a subreaper')
    ich = os.getpid()
    start = time.monotonic()
    kind = subprocess.Popen(befehl)
    summe = eigen = 0
    basis = None
    while True:
        fertig = kind.poll() is not None or (a.bis and os.path.exists(a.bis))
        jetzt = unter(ich)
        werte = {pid: rss_kib(pid) for pid in jetzt}
        summe = max(summe, sum(werte.values()))
        eigen = max(eigen, werte.get(kind.pid, 0))
        if basis is None and time.monotonic() - start >= a.basis:
            basis = werte.get(kind.pid, 0)
        if fertig:
            break
        time.sleep(a.takt)
    dauer = time.monotonic() - start
    if kind.poll() is None:
        kind.send_signal(signal.SIGTERM)
        try:
            kind.wait(30)
        except subprocess.TimeoutExpired:
            kind.kill()
    # What the command left below this one (helpers ending by themselves) is reaped here.
    ende = time.monotonic() + 10
    while unter(ich) and time.monotonic() < ende:
        try:
            os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            break
        time.sleep(0.05)
    print(f'peak with helpers {summe / 1024:.0f} MiB, command alone {eigen / 1024:.0f} MiB, '
          f'its base {(basis or 0) / 1024:.0f} MiB, {dauer:.1f} s')
    return kind.returncode or 0


if __name__ == '__main__':
    sys.exit(main())
