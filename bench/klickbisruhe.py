#!/usr/bin/env python3
"""Click to settled: how long a program works after the user's click, as seen from outside, and the
most memory it held, in turns with other programs, under a virtual display of its own.

Starts Xvfb (the first free display) and openbox, then runs every program once a round, ROUNDS
rounds (default 5), in turns, so that a change of the machine's load falls on each alike:
  --fenster NAME TITLE KEYS COMMAND
                                a program with a window: started, a window of its own whose title
                                matches TITLE (a regular expression; "" any) waited for and then
                                its quiet; KEYS (xdotool key names, blank-separated) are typed one
                                by one into the window that has the focus, each after the program
                                has settled again, the last one being the click; measured from the
                                moment before the last key until the program and the X server
                                settled, its peak the process's peak resident set (VmHWM) then.
  --prozess NAME COMMAND        a program without a window: from its start to its end, its peak
                                the kernel's count of its largest resident set.
A program has settled once it and the X server used less than a fifth of a core in every tenth of
a second for QUIET seconds (default 1.5; read from each thread's scheduler record, so nanoseconds,
not ticks); the time taken ends where that quiet began. COMMAND is one string, split as a shell
splits words; every program runs on the cores CPUS (default 4-7) with the environment given.
Prints each run, then each program's median, least and largest time and peak, and the ratios of
the medians to each program named by --boden (every other program to it).
  bench/klickbisruhe.py [--runden N] [--cpus LIST] [--ruhe S] [--boden NAME] (--fenster ... | --prozess ...)...
albumoeffnen_fenster.sh sets the program's PNG album open beside its floors with it.
"""
import argparse
import os
import resource
import shlex
import signal
import statistics
import subprocess
import sys
import tempfile
import time

TAKT = 0.01          # seconds between two looks at the processors' counts
FENSTER_BREIT = 0.1  # a tenth of a second: the span a fifth of a core is measured over
SCHWELLE = 0.2       # of one core


def laufzeit_ns(pid):
    """The processor time of every thread of the process so far, in nanoseconds."""
    summe = 0
    try:
        for tid in os.listdir(f'/proc/{pid}/task'):
            try:
                with open(f'/proc/{pid}/task/{tid}/schedstat') as f:
                    summe += int(f.read().split()[0])
            except (OSError, ValueError, IndexError):
                pass
    except OSError:
        pass
    return summe


def hoechststand_kb(pid):
    with open(f'/proc/{pid}/status') as f:
        for zeile in f:
            if zeile.startswith('VmHWM:'):
                return int(zeile.split()[1])
    return 0


def warte_auf_ruhe(pids, ruhe, frist=600.0):
    """Waits until the processes settled; returns the moment their last busy tenth of a second ended."""
    verlauf = []  # (time, processor time)
    letzte_arbeit = time.monotonic()
    ende = letzte_arbeit + frist
    while time.monotonic() < ende:
        jetzt = time.monotonic()
        verlauf.append((jetzt, sum(laufzeit_ns(p) for p in pids)))
        while len(verlauf) > 2 and verlauf[1][0] <= jetzt - FENSTER_BREIT:
            verlauf.pop(0)
        (t0, c0), (t1, c1) = verlauf[0], verlauf[-1]
        if t1 - t0 >= FENSTER_BREIT * 0.5 and (c1 - c0) / 1e9 >= SCHWELLE * (t1 - t0):
            letzte_arbeit = jetzt
        elif jetzt - letzte_arbeit >= ruhe:
            return letzte_arbeit
        time.sleep(TAKT)
    raise RuntimeError('did not settle')


def xdotool(*args):
    return subprocess.run(['xdotool', *args], capture_output=True, text=True).stdout.split()


def fenster_lauf(befehl, titel, tasten, pin, xvfb_pid, ruhe):
    proc = subprocess.Popen(pin + befehl, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)
    try:
        frist = time.monotonic() + 120
        while not xdotool('search', '--onlyvisible', '--pid', str(proc.pid), '--name', titel or '.'):
            if proc.poll() is not None or time.monotonic() > frist:
                raise RuntimeError('no window')
            time.sleep(0.05)
        pids = [proc.pid, xvfb_pid]
        warte_auf_ruhe(pids, ruhe)
        for taste in tasten[:-1]:
            xdotool('key', taste)
            warte_auf_ruhe(pids, ruhe)
        start = time.monotonic()
        xdotool('key', tasten[-1])
        fertig = warte_auf_ruhe(pids, ruhe)
        return fertig - start, hoechststand_kb(proc.pid)
    finally:
        os.killpg(proc.pid, signal.SIGKILL)
        proc.wait()


def prozess_lauf(befehl, pin):
    start = time.monotonic()
    proc = subprocess.Popen(pin + befehl, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, nutzung = os.wait4(proc.pid, 0)
    dauer = time.monotonic() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        raise RuntimeError(f'exit {proc.returncode}')
    return dauer, nutzung.ru_maxrss


def starte_anzeige(ordner):
    anzeige = os.path.join(ordner, 'anzeige')
    with open(anzeige, 'w') as f:
        xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(f.fileno()), '-screen', '0', '1600x1000x24', '-nolisten', 'tcp'],
                                pass_fds=(f.fileno(),), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    frist = time.monotonic() + 30
    while not open(anzeige).read().strip():
        if time.monotonic() > frist:
            raise RuntimeError('Xvfb did not start')
        time.sleep(0.05)
    os.environ['DISPLAY'] = ':' + open(anzeige).read().split()[0]
    os.environ.pop('QT_QPA_PLATFORM', None)
    wm = subprocess.Popen(['openbox'], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    frist = time.monotonic() + 30
    while b'window id' not in subprocess.run(['xprop', '-root', '_NET_SUPPORTING_WM_CHECK'], capture_output=True).stdout:
        if time.monotonic() > frist:
            raise RuntimeError('openbox did not start')
        time.sleep(0.05)
    return xvfb, wm


def main():
    teile = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    teile.add_argument('--runden', type=int, default=5)
    teile.add_argument('--cpus', default='4-7')
    teile.add_argument('--ruhe', type=float, default=1.5)
    teile.add_argument('--boden', action='append', default=[])
    teile.add_argument('--fenster', nargs=4, action='append', default=[], metavar=('NAME', 'TITLE', 'KEYS', 'COMMAND'))
    teile.add_argument('--prozess', nargs=2, action='append', default=[], metavar=('NAME', 'COMMAND'))
    args = teile.parse_args()
    programme = [(n, shlex.split(b), (titel, t.split())) for n, titel, t, b in args.fenster] + \
                [(n, shlex.split(b), None) for n, b in args.prozess]
    if not programme:
        teile.error('no program')
    pin = ['taskset', '-c', args.cpus] if args.cpus else []
    print(f'load average before: {" ".join(open("/proc/loadavg").read().split()[:3])}')
    with tempfile.TemporaryDirectory() as ordner:
        xvfb, wm = starte_anzeige(ordner)
        ergebnisse = {n: [] for n, _, _ in programme}
        try:
            for runde in range(1, args.runden + 1):
                for name, befehl, fenster in programme:
                    dauer, spitze = (fenster_lauf(befehl, *fenster, pin, xvfb.pid, args.ruhe) if fenster
                                     else prozess_lauf(befehl, pin))
                    ergebnisse[name].append((dauer, spitze))
                    print(f'round {runde} {name:<14} {dauer:8.3f} s {spitze / 1024:8.1f} MiB peak', flush=True)
        finally:
            for p in (wm, xvfb):
                p.terminate()
                p.wait()
    print(f'load average after: {" ".join(open("/proc/loadavg").read().split()[:3])}')
    print(f'{"":<14} {"time: median":>12} {"min":>8} {"max":>8}   {"peak MiB: median":>16} {"min":>7} {"max":>7}')
    for name, werte in ergebnisse.items():
        zeiten = [d for d, _ in werte]
        spitzen = [s / 1024 for _, s in werte]
        print(f'{name:<14} {statistics.median(zeiten):12.3f} {min(zeiten):8.3f} {max(zeiten):8.3f}   '
              f'{statistics.median(spitzen):16.1f} {min(spitzen):7.1f} {max(spitzen):7.1f}')
    for boden in args.boden:
        bz = statistics.median(d for d, _ in ergebnisse[boden])
        bs = statistics.median(s for _, s in ergebnisse[boden]) / 1024
        for name, werte in ergebnisse.items():
            if name in args.boden:
                continue
            z = statistics.median(d for d, _ in werte)
            s = statistics.median(x for _, x in werte) / 1024
            print(f'{name} / {boden}: time {z / bz:.2f} x, peak {s:.1f} MiB = {boden} {s - bs:+.1f} MiB')
    return 0


if __name__ == '__main__':
    sys.exit(main())
