#!/usr/bin/env python3
"""How many of a program's worker threads are busy over its run, from the scheduler's own record.

Runs COMMAND under `perf sched record` (root, or perf_event_paranoid <= 1) and reads every switch
and wake-up of its threads. A thread is busy while it runs or waits for a core (woken, or pushed
off one), idle while it sleeps: waiting for work, a lock or the disk. The workers are the threads
named "Thread (pooled)" (Qt's pools) that ran for at least a tenth of the window; the window runs
from the first moment one of them ran to the last. Prints each thread's running, waiting and
sleeping seconds, the share of the window with 0, 1, ... workers busy and their mean, and with
--takt S the busy workers and the busy main thread in steps of S seconds. Figures in seconds of the
process's own threads, so a loaded machine lengthens the waits but not the sleeps.

  bench/belegung.py [--takt S] -- COMMAND [ARG...]
  e.g. QT_QPA_PLATFORM=offscreen bench/belegung.py -- taskset -c 4-7 build/bench/brisora_albumoeffnen /tmp/fotos 50 10
"""
import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile

WECHSEL = re.compile(r'prev_comm=(.*?) prev_pid=(\d+) prev_prio=\d+ prev_state=(\S+) ==> next_comm=(.*?) next_pid=(\d+)')
WECKEN = re.compile(r'comm=(.*?) pid=(\d+) prio')
ZEILE = re.compile(r'\s*(.*?)\s+(\d+)/(\d+)\s+([\d.]+):\s+(\S+):\s+(.*)')


def lies(daten):
    """The switches and wake-ups of every thread: (time, 'rein'|'raus'|'wach', tid, state), the
    names of the threads and, for each process, its threads."""
    text = subprocess.run(['perf', 'script', '-i', daten, '-F', 'comm,pid,tid,time,event,trace'],
                          check=True, capture_output=True, text=True).stdout
    ereignisse, namen, faeden = [], {}, collections.defaultdict(set)
    for zeile in text.splitlines():
        m = ZEILE.match(zeile)
        if not m:
            continue
        faeden[int(m.group(2))].add(int(m.group(3)))
        t, art, rest = float(m.group(4)), m.group(5), m.group(6)
        if art == 'sched:sched_switch' and (w := WECHSEL.search(rest)):
            ereignisse.append((t, 'raus', int(w.group(2)), w.group(3)))
            ereignisse.append((t, 'rein', int(w.group(5)), ''))
            namen[int(w.group(2))], namen[int(w.group(5))] = w.group(1), w.group(4)
        elif art.startswith('sched:sched_wak') and (w := WECKEN.search(rest)):
            ereignisse.append((t, 'wach', int(w.group(2)), ''))
    return ereignisse, namen, faeden


def folge(zustand, art, prev_state):
    if art == 'rein':
        return 'laeuft'
    if art == 'raus':
        return 'wartet' if prev_state.startswith('R') else 'schlaeft'
    return 'laeuft' if zustand == 'laeuft' else 'wartet'


def werte(ereignisse, namen, tids, hauptfaden, takt):
    ereignisse = [e for e in ereignisse if e[2] in tids]
    zustand, seit = {}, {}
    summe = collections.defaultdict(collections.Counter)
    for t, art, tid, s in ereignisse:
        if tid in zustand:
            summe[tid][zustand[tid]] += t - seit[tid]
        zustand[tid], seit[tid] = folge(zustand.get(tid), art, s), t
    anfang, ende = ereignisse[0][0], ereignisse[-1][0]
    print(f'{len(tids)} threads over {ende - anfang:.3f} s')
    for tid in sorted(tids):
        a = summe[tid]
        if sum(a.values()) > 0:
            print(f'  {tid:>7} {namen.get(tid, "?")[:16]:<16} running {a["laeuft"]:7.3f}  waiting for a core '
                  f'{a["wartet"]:7.3f}  sleeping {a["schlaeft"]:7.3f}')
    gesamt = {t for t in tids if namen.get(t) == 'Thread (pooled)'}
    erste = {}
    for t, art, tid, _ in ereignisse:
        if art == 'rein' and tid in gesamt:
            erste.setdefault(tid, t)
    if not erste:
        print('no worker ran')
        return
    fenster = max(t for t, *_ in ereignisse) - min(erste.values())
    arbeiter = {t for t in gesamt if summe[t]['laeuft'] >= 0.1 * fenster}
    ereignisse = [e for e in ereignisse if e[2] in arbeiter or e[2] == hauptfaden]
    von = min(t for t, art, tid, _ in ereignisse if art == 'rein' and tid in arbeiter)
    bis = max(t for t, art, tid, _ in ereignisse if art == 'raus' and tid in arbeiter)
    zustand, anteil, vorher, beschaeftigt = {}, collections.Counter(), von, 0
    schritte = int((bis - von) / takt) + 1 if takt else 0
    im_takt = [[0.0, 0.0] for _ in range(schritte)]

    def verteile(a, b, spalte, wie_viele):
        while takt and a < b:
            i = min(int((a - von) / takt), schritte - 1)
            e = max(min(b, von + (i + 1) * takt), a + 1e-9)
            im_takt[i][spalte] += wie_viele * (min(e, b) - a)
            a = e

    haupt_beschaeftigt, haupt_seit = False, von
    for t, art, tid, s in ereignisse:
        t_im = min(max(t, von), bis)
        if tid == hauptfaden:
            if haupt_beschaeftigt:
                verteile(haupt_seit, t_im, 1, 1)
            haupt_beschaeftigt = folge(zustand.get(tid), art, s) != 'schlaeft'
            zustand[tid], haupt_seit = folge(zustand.get(tid), art, s), t_im
            continue
        anteil[beschaeftigt] += t_im - vorher
        verteile(vorher, t_im, 0, beschaeftigt)
        vorher = t_im
        zustand[tid] = folge(zustand.get(tid), art, s)
        beschaeftigt = sum(1 for a in arbeiter if zustand.get(a, 'schlaeft') != 'schlaeft')
    laenge = sum(anteil.values()) or 1.0
    mittel = sum(k * v for k, v in anteil.items()) / laenge
    print(f'{len(arbeiter)} workers, from their first run to their last: {bis - von:.3f} s')
    print('  workers busy: ' + ', '.join(f'{k}: {100 * anteil[k] / laenge:.1f} %' for k in sorted(anteil)) +
          f'; mean {mittel:.2f}')
    if takt:
        print(f'  {"from s":>7} {"workers busy":>13} {"main thread busy":>17}')
        for i, (w, h) in enumerate(im_takt):
            print(f'  {i * takt:7.2f} {w / takt:13.2f} {h / takt:17.2f}')


def main():
    teile = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    teile.add_argument('--takt', type=float, default=0.0)
    teile.add_argument('befehl', nargs=argparse.REMAINDER)
    args = teile.parse_args()
    befehl = args.befehl[1:] if args.befehl[:1] == ['--'] else args.befehl
    if not befehl:
        teile.error('no command')
    with tempfile.TemporaryDirectory() as ordner:
        daten = os.path.join(ordner, 'sched.data')
        lauf = subprocess.run(['perf', 'sched', 'record', '-o', daten, '--'] + befehl)
        ereignisse, namen, faeden = lies(daten)
    # The command's process: named as the last executable file among its words (the program after
    # taskset or env), the one with the most threads among those.
    programme = [w for w in befehl if os.path.isfile(w) and os.access(w, os.X_OK)]
    name = os.path.basename(programme[-1] if programme else befehl[0])[:15]
    kandidaten = [p for p in faeden if namen.get(p, '') == name] or list(faeden)
    pid = max(kandidaten, key=lambda p: len(faeden[p]))
    werte(ereignisse, namen, faeden[pid], pid, args.takt)
    return lauf.returncode


if __name__ == '__main__':
    sys.exit(main())
