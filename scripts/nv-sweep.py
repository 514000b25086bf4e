#!/usr/bin/env python3
"""Compares the verdicts of two builds of stahl_ec3 under N with V, entry by
entry of a catalogue of typed connections.

For every catalogue entry of the chosen type, and on each ray N = r*V of the
N-V plane, the failure load of each build is searched with batch refreshes
(one run holds one load combination per probed load, every combination with
its checks): a geometric grid brackets it, two finer grids close it to
about 0.04 %. An entry has moved on a ray when build B fails at a load that
build A carries. On each such ray the pair (N, V) at B's failure load is
refreshed again with both builds (A must pass it, B fail it), and the
printed shear-with-tension line of each is kept; an entry's line shows the
pair where that line's U grew most from A to B, and the largest ratio of
the failure loads, A over B.

    scripts/nv-sweep.py --a <build A> --b <build B> [--catalogue <folder>]
                        [--type IS] [--entries 1-74,123] [--rays 0.1:3:8]
                        [-j 3] [--work /tmp/nv-sweep] [--json <file>]

A build folder holds stahl_ec3; typinp and data/ with the profile library
are taken from B, or from A where B has none. --catalogue is the private
data folder holding EC3_TypVIS.dat (default: that build's data/); the
full-size catalogue is written by `typgen <build>/data <folder>/EC3_TypVIS.dat --full`.
Prints one line per entry that moved, then the counts. Exit code 0 when the
sweep ran, 1 when a run failed or a ray did not behave (a pass above a
failure, no failure found); those are listed.
"""
import argparse
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

LK_HEADING = re.compile(r'^ ╬@(\d+)\. Lk (\d+)\b')
TOP_HEADING = re.compile(r'^ ╬@\d+\. ')
LINE_U = re.compile(r'Abscheren mit Zug: .*= ([0-9.]+) \+ ([0-9.]+)/1\.4 = ([0-9.]+)  [<>=≤]')
FAILURE_MARKS = ('nicht ok', 'nicht ermittelbar', 'nicht nachgewiesen')

GRID = 30           # loads probed per ray and stage
FIRST = (1.0, 1.4)  # first stage: V from 1 kN in steps of 40 %


def parse_entries(text):
    out = []
    for part in text.split(','):
        if '-' in part:
            lo, hi = part.split('-')
            out.extend(range(int(lo), int(hi) + 1))
        elif part:
            out.append(int(part))
    return out


def parse_rays(text):
    lo, hi, n = text.split(':')
    lo, hi, n = float(lo), float(hi), int(n)
    if n == 1:
        return [lo]
    return [lo * (hi / lo) ** (i / (n - 1)) for i in range(n)]


def catalogue(folder, kind):
    """Entries of the catalogue with the type code kind: {number: fields}."""
    out = {}
    with open(os.path.join(folder, 'EC3_TypVIS.dat'), encoding='latin-1') as f:
        next(f)
        for line in f:
            p = line.split()
            if len(p) >= 9 and p[8] == kind:
                out[int(p[0])] = {'section': p[1], 'bolt': p[3] + ' ' + p[4], 'bolts': int(p[5]),
                                  'length': float(p[7])}
    return out


class Runner:
    def __init__(self, args):
        self.args = args
        # typinp and the profile library from the first build that has them
        have = [b for b in (args.b, args.a) if os.path.exists(os.path.join(b, 'typinp')) and
                os.path.exists(os.path.join(b, 'data', 'PROFIL'))]
        if not have:
            raise SystemExit('nv-sweep: neither build has typinp and data/PROFIL')
        self.tools = have[0]
        self.data = os.path.join(self.tools, 'data')
        self.private = args.catalogue or self.data

    def env(self, build, folder):
        e = dict(os.environ)
        e.update(EXEC=build, DATA=self.data, DRAM=folder, TEMP=folder, STAHL_EC3_PRIVATE=self.private,
                 SOURCE_DATE_EPOCH='0')
        return e

    def write_input(self, folder, entry, loads):
        """The entry's input file with one combination per (N, V) in kN."""
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, 'TYP1_01.INP')
        subprocess.run([os.path.join(self.tools, 'typinp'), 'loads', path, str(len(loads)), str(entry)],
                       env=self.env(self.tools, folder), check=True)
        with open(path, encoding='latin-1') as f:
            lines = f.read().split('\n')
        n = len(loads)
        if lines[8].split() != ['1', str(n), '0']:
            raise RuntimeError('entry %d: unexpected load table head %r' % (entry, lines[8]))
        # Two tables of n rows (name line, value line); the second holds the
        # forces at the hinge.
        for k, (nk, vk) in enumerate(loads):
            lines[9 + 2 * n + 2 * k + 1] = ' %.6f %.6f 0.000000 0.000000 0.000000 0.000000' % (nk * 1e3, vk * 1e3)
        with open(path, 'w', encoding='latin-1') as f:
            f.write('\n'.join(lines))

    def verdicts(self, build, folder, entry, loads):
        """Per combination: (fails, the shear-with-tension line's printed
        (U_v, U_t, U) or None)."""
        self.write_input(folder, entry, loads)
        r = subprocess.run([os.path.join(build, 'stahl_ec3'), 'TYP1', '1', '1', '1', '-refresh'], cwd=folder,
                           env=self.env(build, folder), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if r.returncode != 1:
            raise RuntimeError('entry %d: %s exit %d: %s' % (entry, build, r.returncode, r.stderr.decode()[:200]))
        with open(os.path.join(folder, 'TYP1_01.OLI'), encoding='cp850') as f:
            text = f.read().split('\n')
        out, lk = {}, None
        for line in text:
            m = LK_HEADING.match(line)
            if m:
                lk = int(m.group(2))
                out[lk] = [False, None]
                continue
            if TOP_HEADING.match(line):
                lk = None
            if lk is None:
                continue
            if any(s in line for s in FAILURE_MARKS):
                out[lk][0] = True
            u = LINE_U.search(line)
            if u:
                out[lk][1] = tuple(float(x) for x in u.groups())
        if sorted(out) != list(range(1, len(loads) + 1)):
            raise RuntimeError('entry %d: %s printed %d of %d combinations' % (entry, build, len(out), len(loads)))
        return [tuple(out[k + 1]) for k in range(len(loads))]

    def failure_loads(self, build, folder, entry, rays):
        """Per ray: (largest V that passes, smallest V that fails) in kN, or a
        note when the ray does not behave."""
        brackets = []
        for _ in rays:
            brackets.append([FIRST[0] / FIRST[1], FIRST[0] * FIRST[1] ** (GRID - 1)])
        step = FIRST[1]
        result = [None] * len(rays)
        for stage in range(3):
            grids = []
            for i, (lo, hi) in enumerate(brackets):
                if stage == 0:
                    grids.append([FIRST[0] * step ** j for j in range(GRID)])
                else:
                    grids.append([lo * (hi / lo) ** ((j + 1) / (GRID + 1)) for j in range(GRID)])
            loads = [(r * v, v) for r, g in zip(rays, grids) for v in g]
            res = self.verdicts(build, folder, entry, loads)
            for i, g in enumerate(grids):
                fails = [res[i * GRID + j][0] for j in range(GRID)]
                if True not in fails:
                    if stage == 0:
                        result[i] = 'no failure up to V %.0f kN' % g[-1]
                    else:
                        brackets[i][0] = g[-1]
                    continue
                first = fails.index(True)
                if False in fails[first:]:
                    result[i] = 'a pass above a failure near V %.1f kN' % g[first]
                    continue
                brackets[i] = [g[first - 1] if first > 0 else brackets[i][0], g[first]]
        return [result[i] or tuple(brackets[i]) for i in range(len(rays))]


def sweep_entry(runner, entry, rays):
    args = runner.args
    base = os.path.join(args.work, str(entry))
    a = runner.failure_loads(args.a, os.path.join(base, 'a'), entry, rays)
    b = runner.failure_loads(args.b, os.path.join(base, 'b'), entry, rays)
    rec = {'entry': entry, 'rays': [], 'problems': []}
    for i, (r, fa, fb) in enumerate(zip(rays, a, b)):
        ray = {'ratio': r, 'a': fa, 'b': fb}
        rec['rays'].append(ray)
        if isinstance(fa, str) or isinstance(fb, str):
            rec['problems'].append('N/V %.3f: A %s, B %s' % (r, fa, fb))
            continue
        # B fails at fb[1]; A carries every load up to fa[0].
        ray['moved'] = fb[1] < fa[0]
        if not ray['moved']:
            continue
        # The pair at B's failure load, refreshed again with both builds.
        pair = (r * fb[1], fb[1])
        folder = os.path.join(base, 'pair%d' % i)
        ra = runner.verdicts(args.a, folder + '-a', entry, [pair])[0]
        rb = runner.verdicts(args.b, folder + '-b', entry, [pair])[0]
        ray['pair'] = {'N': pair[0], 'V': pair[1], 'a_fails': ra[0], 'b_fails': rb[0], 'a_line_u': ra[1],
                       'b_line_u': rb[1], 'load_ratio': fa[0] / fb[1]}
        if ra[0] or not rb[0]:
            rec['problems'].append('pair N %.1f / V %.1f kN: A %s, B %s' % (
                pair[0], pair[1], 'fails' if ra[0] else 'passes', 'fails' if rb[0] else 'passes'))
        if ra[1] and rb[1]:
            ray['pair']['line_ratio'] = rb[1][2] / ra[1][2] if ra[1][2] > 0 else float('nan')
    # The governing pair: the largest ratio of the line's U, B over A.
    pairs = [ray['pair'] for ray in rec['rays'] if 'pair' in ray]
    if pairs:
        rec['pair'] = max(pairs, key=lambda p: p.get('line_ratio', 0.0))
        rec['load_ratio'] = max(p['load_ratio'] for p in pairs)
    return rec


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--a', required=True, help='build folder A (the reference)')
    ap.add_argument('--b', required=True, help='build folder B')
    ap.add_argument('--catalogue', help='private data folder with EC3_TypVIS.dat')
    ap.add_argument('--type', default='IS')
    ap.add_argument('--entries', help='numbers, e.g. 1-74,123 (default: every entry of the type)')
    ap.add_argument('--rays', default='0.1:3:8', help='N/V ratios lo:hi:count, geometric')
    ap.add_argument('-j', type=int, default=3)
    ap.add_argument('--work', default='/tmp/nv-sweep')
    ap.add_argument('--json', help='write every ray of every entry there')
    args = ap.parse_args()
    args.a, args.b = os.path.abspath(args.a), os.path.abspath(args.b)
    runner = Runner(args)
    entries = catalogue(runner.private, args.type)
    numbers = parse_entries(args.entries) if args.entries else sorted(entries)
    rays = parse_rays(args.rays)
    with ThreadPoolExecutor(max_workers=max(1, args.j)) as pool:
        futures = {k: pool.submit(sweep_entry, runner, k, rays) for k in numbers}
        records = []
        for k in numbers:
            try:
                records.append(futures[k].result())
            except (RuntimeError, subprocess.CalledProcessError) as e:
                records.append({'entry': k, 'rays': [], 'problems': [str(e)]})
    moved = [r for r in records if 'pair' in r]
    for r in moved:
        e, p = entries.get(r['entry'], {}), r['pair']
        n_rays = sum(1 for ray in r['rays'] if ray.get('moved'))
        la, lb = p['a_line_u'] or (0, 0, 0), p['b_line_u'] or (0, 0, 0)
        line_ratio = lb[2] / la[2] if la[2] > 0 else float('nan')
        print('%4d %-10s %2d bolts %-9s moved on %d of %d rays; at N %.1f / V %.1f kN: A %s, B %s; '
              'line %.3f + %.3f/1.4 = %.4f against %.3f + %.3f/1.4 = %.4f, ratio %.3f; failure load A/B up to %.4f' % (
                  r['entry'], e.get('section', '?'), e.get('bolts', 0), e.get('bolt', '?'), n_rays, len(rays),
                  p['N'], p['V'], 'fails' if p['a_fails'] else 'passes', 'fails' if p['b_fails'] else 'passes',
                  lb[0], lb[1], lb[2], la[0], la[1], la[2], line_ratio, r['load_ratio']))
    problems = [(r['entry'], s) for r in records for s in r['problems']]
    for k, s in problems:
        print('entry %d: %s' % (k, s), file=sys.stderr)
    print('%d of %d %s entries moved; rays N/V %s' % (
        len(moved), len(numbers), args.type, ', '.join('%.3g' % r for r in rays)))
    if args.json:
        with open(args.json, 'w') as f:
            json.dump({'rays': rays, 'records': records}, f, indent=1)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
