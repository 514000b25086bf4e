#!/usr/bin/env python3
"""A campaign of whole-program refresh runs on damaged input files, not run
by the tests:

  tools/fuzzrefresh.py [--build build-asan] [--count 500] [--seconds 1200]
                       [--seed 1] [--out /tmp/fuzzrefresh]

Each run takes one of the sample input files (scripts/sample/TYP1_01.INP and
scripts/sample/entries/*.INP, each also as a capacity search without loads),
damages it with `fuzzread --mutate` of the build folder (bytes, numbers
replaced by huge, negative, NaN or cut values, lines doubled or dropped, the
text cut short; every other run numbers only, so that more inputs are read
and calculated), puts it as TYP1_01.INP into a project folder of its own and
refreshes it. Every third run also damages the position's title file
(TYP1_01.TXT), every fifth the catalogue (EC3_TypVIS.dat of a private data
folder named by STAHL_EC3_PRIVATE, the other files of the build's data
folder beside it); the input file is then left whole. Each run is a
refresh with the build's stahl_ec3 (`stahl_ec3 TYP1 1 1 1 -refresh`, EXEC
and DATA the build folder, DRAM and TEMP the project folder), in its own
process under `timeout`. A build with the sanitizers (STAHL_SANITIZE=ON) is
meant; their reports end the run with exit codes of their own.

A run is a finding when
  - its exit code is not one a refresh documents (1 to 4, README.md), or
    it is a sanitizer's, or the run took longer than the time limit (a hang);
  - a sanitizer reported (on standard error);
  - the input file is not the same byte for byte afterwards;
  - the print list is missing after a run that wrote it (exit codes 1 to 3),
    or it does not render whole through the build's olipdf (a cut or
    damaged list), or files other than the program's were left in the
    project folder;
  - the run calculated (exit code 1) an input with a number that is not
    finite or beyond the reader's bounds (1e10 N, 100000 mm), or with a
    negative dimension of the entry (lines 5 to 7): the input, the print
    list and the messages are kept for a look.
Each finding is kept in <out>/finding-<n>/ (the input, the seed's name,
the messages, the print list). The last line says how many runs ended with
which exit code; the exit code is the number of findings (at most 100).
"""

import argparse
import math
import os
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REFRESH_CODES = {1, 2, 3, 4}
SANITIZER_EXIT = 86
TIME_LIMIT = 120
PROGRAM_FILES = re.compile(r"^(TYP1_01\.(INP|OLI|TXT)|TYP1.*\.SPF|NADS|tmp)$")
NUMBER = re.compile(rb"^[-+]?(nan|inf(inity)?|(\d+\.?\d*|\.\d+)(e[-+]?\d+)?|0x[0-9a-f]+)$", re.I)


def seeds(work):
    """The sample inputs and each as a capacity search (load mode 3, no rows)."""
    files = [os.path.join(HERE, "scripts/sample/TYP1_01.INP")]
    entries = os.path.join(HERE, "scripts/sample/entries")
    files += sorted(os.path.join(entries, f) for f in os.listdir(entries) if f.endswith(".INP"))
    out = list(files)
    for f in files:
        lines = open(f, "rb").read().split(b"\n")
        # line 9: mode, count, 0; then 2 * count combinations of two lines each
        head = lines[8].split()
        count = int(head[1])
        capacity = lines[:8] + [b" 3 0 0"] + lines[9 + 4 * count:]
        name = os.path.join(work, "capacity-" + os.path.basename(f))
        open(name, "wb").write(b"\n".join(capacity))
        out.append(name)
    return out


def impossible(data):
    """What makes the input impossible to calculate, or None. The dimension
    chosen on the sheet (line 5, field 4) counts only for the types that use
    it (0 IS, 3 IK)."""
    lines = data.split(b"\n")
    unused_chosen = len(lines) > 1 and lines[1].split()[:1] in ([b"1"], [b"2"])
    for no, line in enumerate(lines, 1):
        for field, token in enumerate(line.split(), 1):
            if no == 5 and field == 4 and unused_chosen:
                continue
            if not NUMBER.match(token):
                continue
            try:
                v = float(int(token, 16)) if token.lower().startswith(b"0x") else float(token)
            except ValueError:
                continue
            if not math.isfinite(v):
                return "line %d: %s" % (no, token.decode("latin-1"))
            if abs(v) > 1e10:
                return "line %d: %s beyond the bounds" % (no, token.decode("latin-1"))
            if 5 <= no <= 7 and (v < 0 or v > 1e5):
                return "line %d: dimension %s" % (no, token.decode("latin-1"))
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(HERE, "build-asan"))
    ap.add_argument("--count", type=int, default=500)
    ap.add_argument("--seconds", type=float, default=1200)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--out", default="/tmp/fuzzrefresh")
    a = ap.parse_args()
    build = os.path.abspath(a.build)
    program, renderer, mutator = (os.path.join(build, p) for p in ("stahl_ec3", "olipdf", "fuzzread"))
    for p in (program, renderer, mutator):
        if not os.access(p, os.X_OK):
            sys.exit("fuzzrefresh: %s is not built" % p)
    os.makedirs(a.out, exist_ok=True)
    work = os.path.join(a.out, "work")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    inputs = seeds(work)
    title = os.path.join(HERE, "scripts/sample/TYP1_01.TXT")
    # a private data folder whose catalogue is damaged in some runs
    data = os.path.join(build, "data")
    private = os.path.join(work, "private")
    os.makedirs(private)
    for f in os.listdir(data):
        if f != "EC3_TypVIS.dat":
            os.symlink(os.path.join(data, f), os.path.join(private, f))
    catalogue = os.path.join(data, "EC3_TypVIS.dat")
    supp = os.path.join(HERE, "scripts/lsan.supp")
    env = dict(os.environ)
    env.update(EXEC=build, DATA=os.path.join(build, "data"),
               ASAN_OPTIONS="detect_leaks=1:exitcode=%d:hard_rss_limit_mb=2048" % SANITIZER_EXIT,
               LSAN_OPTIONS="suppressions=" + supp,
               UBSAN_OPTIONS="print_stacktrace=1:exitcode=%d" % SANITIZER_EXIT)
    env["STAHL_EC3_PRIVATE"] = private
    env.pop("DISPLAY", None)
    codes = {}
    findings = 0
    end = time.monotonic() + a.seconds
    run = 0
    while run < a.count and time.monotonic() < end and findings < 100:
        seed_file = inputs[(run // 2) % len(inputs)]
        number = a.seed * 1000003 + run
        run += 1
        def mutated(path, numbers=False):
            return subprocess.run([mutator, "--mutate", str(number), path] + (["numbers"] if numbers else []),
                                  capture_output=True).stdout

        damaged_catalogue = run % 5 == 0
        damaged = open(seed_file, "rb").read() if damaged_catalogue else mutated(seed_file, run % 2 == 1)
        shutil.copy(catalogue, private)
        if damaged_catalogue:
            open(os.path.join(private, "EC3_TypVIS.dat"), "wb").write(mutated(catalogue, run % 2 == 1))
        project = os.path.join(work, "project")
        shutil.rmtree(project, ignore_errors=True)
        os.makedirs(os.path.join(project, "tmp"))
        inp = os.path.join(project, "TYP1_01.INP")
        open(inp, "wb").write(damaged)
        if run % 3 == 0:
            open(os.path.join(project, "TYP1_01.TXT"), "wb").write(mutated(title))
        else:
            shutil.copy(title, project)
        env.update(DRAM=project, TEMP=os.path.join(project, "tmp"))
        started = time.monotonic()
        try:
            p = subprocess.run([program, "TYP1", "1", "1", "1", "-refresh"], cwd=project, env=env,
                               capture_output=True, timeout=TIME_LIMIT)
            rc, err = p.returncode, p.stderr
        except subprocess.TimeoutExpired as e:
            rc, err = "hang", e.stderr or b""
        seconds = time.monotonic() - started
        codes[rc] = codes.get(rc, 0) + 1
        why = []
        if rc not in REFRESH_CODES:
            why.append("exit code %s" % rc)
        if b"Sanitizer" in err or b"runtime error" in err:
            why.append("sanitizer report")
        if open(inp, "rb").read() != damaged:
            why.append("the input file changed")
        oli = os.path.join(project, "TYP1_01.OLI")
        if rc in (1, 2, 3):
            if not os.path.exists(oli):
                why.append("no print list")
            else:
                r = subprocess.run([renderer, oli, os.path.join(work, "list.pdf")], capture_output=True,
                                   env=env, timeout=TIME_LIMIT)
                if r.returncode != 0:
                    why.append("the print list does not render whole: " +
                               r.stderr.decode("utf-8", "replace").strip())
        left = [f for f in os.listdir(project) if not PROGRAM_FILES.match(f)]
        if left:
            why.append("files left behind: " + " ".join(left))
        if rc == 1:
            bad = impossible(damaged)
            if bad:
                why.append("calculated an impossible input (%s)" % bad)
        if why:
            findings += 1
            kept = os.path.join(a.out, "finding-%d" % findings)
            shutil.rmtree(kept, ignore_errors=True)
            shutil.copytree(project, kept)
            if damaged_catalogue:
                shutil.copy(os.path.join(private, "EC3_TypVIS.dat"), kept)
            open(os.path.join(kept, "why.txt"), "w").write(
                "seed %s, mutation %d, exit code %s, %.1f s\n%s\n" % (seed_file, number, rc, seconds, "\n".join(why)))
            open(os.path.join(kept, "stderr.txt"), "wb").write(err)
            print("fuzzrefresh: finding %d: %s (%s)" % (findings, "; ".join(why), kept), flush=True)
    shutil.rmtree(work, ignore_errors=True)
    print("refresh runs: %d, exit codes %s, %d findings" %
          (run, ", ".join("%s: %d" % (k, v) for k, v in sorted(codes.items(), key=str)), findings))
    sys.exit(min(findings, 100))


if __name__ == "__main__":
    main()
