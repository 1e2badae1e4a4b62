#!/usr/bin/env python3
"""Breaks the program's rules one at a time and shows which tests catch each.

Every file in scripts/breaks/ holds a list BREAKS of rules, each with one
change to the source that breaks it:

    dict(rule="what the program must do",
         file="views/...cpp",                # relative to the repository
         find="the exact text, found once",
         into="the text that breaks the rule",
         tests=["app_tests", ...],           # test programs to run
         filter="Suite.*:Other.Case")         # optional gtest filter

The breaks are made in a scratch copy of this checkout's source (as it
stands, committed or not) with its own build folder, never in the checkout
itself. For each break
the named test programs are rebuilt and run in their order, each stopping at
its first failing test; the rule is "caught" when a test fails, and the line
names the test that failed first (the programs after it are not run). The source
is restored before the next break. Exit status 1 when a break builds and
no test fails, or when a break cannot be made (its text is not found once,
or the broken source does not build).

    python3 scripts/break-check.py [--copy DIR] [--jobs N] [--workers N] [--table NAME] [words...]

--table chooses the rules of one file of scripts/breaks/ (its name, with or
without ".py"); words choose the rules whose text or file holds any of them.
The copy is made beside this checkout, in a folder named after it with
"-breaks" added, unless --copy names another. --workers N makes N copies
(the others named with "-2", "-3", ... added) and checks N breaks at a time,
one in each; --jobs is what each build may use.
"""
import argparse
import concurrent.futures
import filecmp
import glob
import os
import queue
import re
import runpy
import shutil
import subprocess
import sys
import threading

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def load_breaks():
    out = []
    for path in sorted(glob.glob(os.path.join(ROOT, "scripts", "breaks", "*.py"))):
        for b in runpy.run_path(path)["BREAKS"]:
            b = dict(b)
            b["table"] = os.path.basename(path)
            out.append(b)
    return out


def run(cmd, cwd, env=None, timeout=None):
    return subprocess.run(cmd, cwd=cwd, env=env, timeout=timeout, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True)


def skipped(rel):
    top = rel.split(os.sep)[0]
    return top == ".git" or top.startswith("build") or "__pycache__" in rel.split(os.sep)


def make_copy(copy):
    """The source as it stands in this checkout, committed or not, without its builds. A file
    already in the copy with the same bytes is left alone, so the copy's build redoes only what
    changed."""
    wanted = set()
    for top, dirs, files in os.walk(ROOT):
        rel_top = os.path.relpath(top, ROOT)
        dirs[:] = [d for d in dirs if not skipped(os.path.normpath(os.path.join(rel_top, d)))]
        for name in files:
            rel = os.path.normpath(os.path.join(rel_top, name))
            wanted.add(rel)
            src, dst = os.path.join(ROOT, rel), os.path.join(copy, rel)
            if os.path.isfile(dst) and filecmp.cmp(src, dst, shallow=False):
                continue
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            # A fresh time stamp: a file changed since the copy's last build
            # is always newer than what was built from it, so it is rebuilt
            # (its own older time stamp could leave a stale test program).
            shutil.copy(src, dst)
    for top, dirs, files in os.walk(copy):
        rel_top = os.path.relpath(top, copy)
        dirs[:] = [d for d in dirs if not skipped(os.path.normpath(os.path.join(rel_top, d)))]
        for name in files:
            rel = os.path.normpath(os.path.join(rel_top, name))
            if rel not in wanted:
                os.remove(os.path.join(copy, rel))


def configure(copy, build):
    cmd = ["cmake", "-S", copy, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo"]
    if shutil.which("ccache"):
        cmd.append("-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
    r = run(cmd, copy)
    if r.returncode != 0:
        sys.exit(r.stdout)


def build(build_dir, targets, jobs):
    # Objects this checkout's build made already are found again for the copy.
    env = dict(os.environ, CCACHE_BASEDIR=os.path.commonpath([ROOT, build_dir]), CCACHE_NOHASHDIR="1")
    return run(["cmake", "--build", build_dir, "-j", str(jobs), "--target", *targets], build_dir, env=env)


def failed_tests(out):
    return sorted(set(re.findall(r"^\[  FAILED  \] ([A-Za-z_][\w/]*\.[\w/]+)", out, re.M)))


def check(b, copy, build_dir, jobs, env):
    """Makes one break in the copy, rebuilds and runs its tests, restores the source; returns
    (whether the break was caught, the line that says so)."""
    path = os.path.join(copy, b["file"])
    with open(path, encoding="utf-8") as f:
        source = f.read()
    found = source.count(b["find"])
    if found != 1:
        return False, f"CANNOT {b['rule']}: its text is found {found} times in {b['file']}"
    try:
        with open(path, "w", encoding="utf-8") as f:
            f.write(source.replace(b["find"], b["into"]))
        # The test programs in their order, each built only when the ones
        # before it caught nothing; a program stops at its first failure.
        caught = []
        for t in b["tests"]:
            made = build(build_dir, [t], jobs)
            if made.returncode != 0:
                return False, f"CANNOT {b['rule']}: the broken source does not build\n{made.stdout[-2000:]}"
            cmd = [os.path.join(build_dir, "bin", t), "--gtest_fail_fast"]
            if b.get("filter"):
                cmd.append("--gtest_filter=" + b["filter"])
            try:
                r = run(cmd, build_dir, env=env, timeout=900)
                caught += failed_tests(r.stdout) or ([f"{t} (exit {r.returncode})"] if r.returncode else [])
            except subprocess.TimeoutExpired:
                caught.append(f"{t} (no end in 900 s)")
            if caught:
                break
        if caught:
            return True, f"caught  {b['rule']} ({b['file']}) by {', '.join(caught)}"
        return False, f"MISSED  {b['rule']} ({b['file']}): every test passed"
    finally:
        with open(path, "w", encoding="utf-8") as f:
            f.write(source)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--copy", default=ROOT.rstrip(os.sep) + "-breaks")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--workers", type=int, default=1)
    ap.add_argument("--table", action="append", default=[])
    ap.add_argument("words", nargs="*")
    args = ap.parse_args()

    tables = {t if t.endswith(".py") else t + ".py" for t in args.table}
    breaks = [b for b in load_breaks()
              if (not tables or b["table"] in tables)
              and (not args.words or any(w in b["rule"] or w in b["file"] for w in args.words))]
    if not breaks:
        sys.exit("no rule chosen")
    workers = max(1, min(args.workers, len(breaks)))
    base = os.path.abspath(args.copy)
    copies = [base] + [f"{base}-{n}" for n in range(2, workers + 1)]
    targets = sorted({t for b in breaks for t in b["tests"]})

    def prepare(copy):
        build_dir = os.path.join(copy, "build")
        make_copy(copy)
        configure(copy, build_dir)
        first = build(build_dir, targets, args.jobs)
        if first.returncode != 0:
            sys.exit("the unbroken copy does not build:\n" + first.stdout[-4000:])

    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        list(pool.map(prepare, copies))

    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    env.pop("DISPLAY", None)
    todo = queue.Queue()
    for b in breaks:
        todo.put(b)
    lock = threading.Lock()
    bad = [0]

    def work(copy):
        build_dir = os.path.join(copy, "build")
        while True:
            try:
                b = todo.get_nowait()
            except queue.Empty:
                return
            ok, line = check(b, copy, build_dir, args.jobs, env)
            with lock:
                print(line, flush=True)
                if not ok:
                    bad[0] += 1

    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        list(pool.map(work, copies))
    print(f"{len(breaks) - bad[0]} of {len(breaks)} breaks caught")
    sys.exit(1 if bad[0] else 0)


if __name__ == "__main__":
    main()
