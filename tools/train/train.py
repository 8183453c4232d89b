#!/usr/bin/python3
"""Trains the strong evaluation from the program's own games, in steps that resume.

    tools/train/train.py [--jobs N] [--hours H] [--sizes 8,6,10] [--install]

Each run carries on from what earlier runs left in the work folder (tools/train/work/, not kept
in git) and stops starting new work once H hours have passed, so training can go on over several
sittings. For each board size, in this order:

  play     self-play games with random openings, a chunk of games a file
  exact    exact solves of the positions with few enough empty cells
  fit      least-squares fit of every stage with labels so far, packed into work/weights.bin
  band K   positions a band of empty cells further from the end, labelled by the strong search
           with the weights fitted so far (whose leaves lie in stages already fitted), then fit
  cuts     shallow and deep searches of a sample, and the fitted lines of the selective search
Then the size-independent set, fitted on the labels of every size. --install copies the weights
to data/strong-weights.bin, which the program compiles in, and writes data/strong-weights.txt.
--measure only reports the mean error of the weights against exact results.

With --keep-installed a run adds the sizes it trains to the weights already installed: the other
sizes' sets and the size-independent one stay as they are (a new work folder no longer holds
their labels), and the record keeps their lines, e.g.
    tools/train/train.py --sizes 10 --keep-installed --install

Chunks are independent, so N processes label side by side (each on one thread).
"""

import argparse
import concurrent.futures
import datetime
import fcntl
import glob
import os
import shutil
import subprocess
import sys
import time

import numpy as np
import scipy.sparse
import scipy.sparse.linalg

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
STAGES = 12
UNITS_PER_DISC = 128

# Per size: games, games a chunk, exact labels up to this many empty cells, the bands above it
# (empty cells a band, depth of the labelling search, share of the positions labelled), the
# depth of the self-play search. With from_size_independent, the few games that a large board
# affords fit how its own set differs from the size-independent set (written in its layout),
# damped towards no difference, and the bands are labelled by searches with the size-independent
# set: a set fitted on too little data from scratch plays worse than that set does.
SIZES = {
    8: dict(games=10000, chunk=200, exact_max=20, band=8, band_depth=[8, 8, 6], band_share=[0.5, 0.5, 0.3],
            play_depth=3),
    6: dict(games=12000, chunk=400, exact_max=18, band=6, band_depth=8, band_share=0.5, play_depth=3),
    10: dict(games=800, chunk=50, exact_max=18, band=8, band_depth=[8, 8, 8, 6], band_share=0.3, play_depth=2,
             from_size_independent=True),
}
DAMP = 3.0


class Run:
    def __init__(self, args):
        self.work = os.path.abspath(args.work)
        os.makedirs(self.work, exist_ok=True)
        # A copy of the tool, so that rebuilding the project meanwhile cannot pull it from under a step.
        self.tool = os.path.join(self.work, "reversi-train")
        shutil.copyfile(os.path.abspath(args.tool), self.tool + ".new")
        os.chmod(self.tool + ".new", 0o755)
        os.replace(self.tool + ".new", self.tool)
        self.jobs = args.jobs
        self.deadline = time.time() + args.hours * 3600
        self.weights = os.path.join(self.work, "weights.bin")
        os.makedirs(self.work, exist_ok=True)

    def out_of_time(self):
        return time.time() >= self.deadline

    def log(self, text):
        stamp = datetime.datetime.now().strftime("%H:%M:%S")
        print(f"[{stamp}] {text}", flush=True)
        with open(os.path.join(self.work, "train.log"), "a") as log:
            log.write(f"[{stamp}] {text}\n")

    def tool_run(self, *args):
        subprocess.run(["nice", self.tool, *map(str, args)], check=True)

    def parallel(self, tasks):
        """Runs (output, args) tasks whose output is missing, up to `jobs` at once, until time is up."""
        pending = [(out, args) for out, args in tasks if not os.path.exists(out)]
        if not pending:
            return True
        with concurrent.futures.ThreadPoolExecutor(self.jobs) as pool:
            futures = []
            for out, args in pending:
                futures.append(pool.submit(self._task, out, args))
            for f in futures:
                f.result()
        return all(os.path.exists(out) for out, _ in tasks)

    def _task(self, out, args):
        if self.out_of_time() or os.path.exists(out):
            return
        os.makedirs(os.path.dirname(out), exist_ok=True)
        self.tool_run(*args, "--out", out)


def chunk_names(run, size, kind):
    cfg = SIZES[size]
    count = cfg["games"] // cfg["chunk"]
    return [os.path.join(run.work, str(size), kind, f"{i:04d}.txt") for i in range(count)]


def play(run, size):
    cfg = SIZES[size]
    tasks = []
    for i, out in enumerate(chunk_names(run, size, "play")):
        tasks.append((out, ["play", "--size", size, "--games", cfg["chunk"], "--seed", size * 100000 + i,
                            "--depth", cfg["play_depth"], "--random-plies", 2 * size]))
    return run.parallel(tasks)


def exact(run, size):
    cfg = SIZES[size]
    tasks = []
    for src, out in zip(chunk_names(run, size, "play"), chunk_names(run, size, "exact")):
        tasks.append((out, ["label", "--in", src, "--exact-max", cfg["exact_max"], "--max-empties", cfg["exact_max"]]))
    return run.parallel(tasks)


def band_range(size, k):
    cfg = SIZES[size]
    low = cfg["exact_max"] + (k - 1) * cfg["band"] + 1
    return low, min(low + cfg["band"] - 1, size * size - 4)


def band_count(size):
    k = 0
    while band_range(size, k + 1)[0] <= size * size - 4:
        k += 1
    return k


def per_band(value, k):
    """A band setting: one value for every band, or a list whose last value holds for the rest."""
    if isinstance(value, list):
        return value[min(k, len(value)) - 1]
    return value


def size_independent_only(run):
    """A weights file holding the size-independent set alone, for searches on sizes trained from it."""
    path = os.path.join(run.work, "size-independent.bin")
    run.tool_run("pack", "--base", base_weights(run), "--keep", 0, "--out", path)
    return path


def band(run, size, k, weights):
    """Labels band k by searches with `weights`."""
    cfg = SIZES[size]
    low, high = band_range(size, k)
    tasks = []
    for src, out in zip(chunk_names(run, size, "play"), chunk_names(run, size, f"band{k}")):
        tasks.append((out, ["label", "--in", src, "--exact-max", cfg["exact_max"], "--min-empties", low,
                            "--max-empties", high, "--depth", per_band(cfg["band_depth"], k),
                            "--share", per_band(cfg["band_share"], k),
                            "--weights", weights]))
    return run.parallel(tasks)


def label_files(run, size):
    files = [f for f in chunk_names(run, size, "exact") if os.path.exists(f)]
    for k in range(1, band_count(size) + 1):
        files += [f for f in chunk_names(run, size, f"band{k}") if os.path.exists(f)]
    return files


def read_features(path):
    with open(path, "rb") as f:
        count, per, weights_per_stage = np.fromfile(f, dtype="<i4", count=3)
        record = np.dtype([("stage", "<i4"), ("label", "<f4"), ("features", "<i4", (per,))])
        data = np.fromfile(f, dtype=record, count=count)
    return data, int(weights_per_stage)


def fit_stages(run, data, weights_per_stage, name, start=None):
    """Ridge least squares for each stage, on its positions and half-weighted neighbours': of the
    weights, or of their difference from `start` (STAGES x weights_per_stage) when given."""
    if start is None:
        start = np.zeros((STAGES, weights_per_stage), dtype=np.float32)
    weights = start.copy()
    # One position in twenty (by a hash of its features) is held out to measure the fit.
    held = (data["features"].sum(axis=1) % 20) == 0
    for stage in range(STAGES):
        near = np.abs(data["stage"] - stage) <= 1
        rows = np.nonzero(near & ~held)[0]
        if len(rows) < 100:
            continue
        scale = np.where(data["stage"][rows] == stage, 1.0, 0.5)
        features = data["features"][rows]
        residual = data["label"][rows] - start[stage][features].sum(axis=1)
        per = features.shape[1]
        # The matrix holds `features` itself, which sum_duplicates reorders: not read after.
        a = scipy.sparse.csr_matrix(
            (np.repeat(scale, per), features.ravel(), np.arange(0, len(rows) * per + 1, per)),
            shape=(len(rows), weights_per_stage))
        a.sum_duplicates()
        solution = scipy.sparse.linalg.lsqr(a, residual * scale, damp=DAMP, iter_lim=400)[0]
        weights[stage] = start[stage] + solution
        test = np.nonzero((data["stage"] == stage) & held)[0]
        if len(test):
            predicted = weights[stage][data["features"][test]].sum(axis=1)
            mae = np.abs(predicted - data["label"][test]).mean()
            run.log(f"{name} stage {stage}: {len(rows)} positions, held-out mean error {mae:.2f} discs ({len(test)})")
    return weights


def starting_weights(run, size, size_independent):
    """The size-independent set written in the layout of `size` (STAGES x weights per stage)."""
    start_file = os.path.join(run.work, str(size), "start.f32")
    run.tool_run("start", "--size", size, "--weights", size_independent, "--out", start_file)
    return np.fromfile(start_file, dtype="<f4").reshape(STAGES, -1)


def fit(run, size, label_paths, start):
    """Fits the size's set on the labels, from nothing or as its difference from `start`."""
    features = os.path.join(run.work, str(size), "features.bin")
    run.tool_run("features", "--in", *label_paths, "--out", features)
    data, per_stage = read_features(features)
    weights = fit_stages(run, data, per_stage, f"{size}x{size}", start)
    out = os.path.join(run.work, str(size), "fit.f32")
    weights.tofile(out)
    pack(run, ["--set", f"{size}={out}"])
    os.remove(features)


def fit_size_independent(run):
    paths = []
    for size in SIZES:
        paths += label_files(run, size)
    features = os.path.join(run.work, "features-shared.bin")
    run.tool_run("features", "--size-independent", "--in", *paths, "--out", features)
    data, per_stage = read_features(features)
    weights = fit_stages(run, data, per_stage, "size-independent")
    out = os.path.join(run.work, "fit-shared.f32")
    weights.tofile(out)
    pack(run, ["--set", f"0={out}"])
    os.remove(features)


def pack(run, args):
    # Runs for several sizes may share the work folder: one packs at a time, each onto the last.
    with open(os.path.join(run.work, "weights.lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        run.tool_run("pack", "--base", base_weights(run), *args, "--out", run.weights)


def base_weights(run):
    """The weights fitted so far, or the installed ones before the first fit."""
    return run.weights if os.path.exists(run.weights) else os.path.join(ROOT, "data", "strong-weights.bin")


def cuts(run, size):
    sample = os.path.join(run.work, str(size), "cut-sample.txt")
    pairs_out = os.path.join(run.work, str(size), "cuts", "pairs.txt")
    if os.path.exists(pairs_out + ".fitted"):
        return True
    with open(sample, "w") as out:
        for path in chunk_names(run, size, "play")[:4]:
            with open(path) as f:
                lines = f.readlines()
            out.writelines(lines[::7])
    parts = []
    with open(sample) as f:
        lines = f.readlines()
    step = max(1, len(lines) // (4 * run.jobs))
    tasks = []
    for i in range(0, len(lines), step):
        part = os.path.join(run.work, str(size), "cuts", f"in{i:06d}.txt")
        os.makedirs(os.path.dirname(part), exist_ok=True)
        with open(part, "w") as p:
            p.writelines(lines[i:i + step])
        out = part.replace("/in", "/out")
        parts.append(out)
        tasks.append((out, ["cut-pairs", "--in", part, "--weights", run.weights, "--max-deep", 8]))
    if not run.parallel(tasks):
        return False
    rows = np.concatenate([np.loadtxt(p, ndmin=2) for p in parts if os.path.getsize(p) > 0])
    fitted = []
    for (shallow, deep) in sorted({(int(r[1]), int(r[2])) for r in rows}):
        for stage in range(STAGES):
            pick = (rows[:, 1] == shallow) & (rows[:, 2] == deep) & (np.abs(rows[:, 0] - stage) <= 1)
            if pick.sum() < 30:
                continue
            x, y = rows[pick, 3], rows[pick, 4]
            slope, intercept = np.polyfit(x, y, 1)
            spread = float(np.std(y - (slope * x + intercept)))
            fitted.append(f"{shallow} {deep} {stage} {slope:.4f} {intercept:.2f} {spread:.2f}\n")
            run.log(f"{size}x{size} cut {shallow}->{deep} stage {stage}: slope {slope:.3f} spread {spread / UNITS_PER_DISC:.2f} discs")
    with open(pairs_out + ".fitted", "w") as out:
        out.writelines(fitted)
    pack(run, ["--cuts", f"{size}={pairs_out}.fitted"])
    return True


def train_size(run, size):
    cfg = SIZES[size]
    marker = lambda name: os.path.join(run.work, str(size), name + ".done")
    for step in ["play", "exact"]:
        if run.out_of_time():
            return
        if not os.path.exists(marker(step)):
            run.log(f"{size}x{size}: {step}")
            if not (play if step == "play" else exact)(run, size):
                return
            open(marker(step), "w").close()
    fits_left = any(not os.path.exists(marker(f"fit{k}")) for k in range(band_count(size) + 1))
    # What the bands are labelled with and where the fit starts: neither changes while the size
    # trains, so they are worked out once, and only when a fit is left to run.
    label_weights, start = run.weights, None
    if fits_left and cfg.get("from_size_independent"):
        label_weights = size_independent_only(run)
        start = starting_weights(run, size, label_weights)
    if not os.path.exists(marker("fit0")):
        run.log(f"{size}x{size}: fit on exact labels")
        fit(run, size, label_files(run, size), start)
        open(marker("fit0"), "w").close()
    for k in range(1, band_count(size) + 1):
        if os.path.exists(marker(f"fit{k}")):
            continue
        if run.out_of_time():
            return
        low, high = band_range(size, k)
        run.log(f"{size}x{size}: band {k}, {low}-{high} empty cells, depth {per_band(cfg['band_depth'], k)}")
        if not band(run, size, k, label_weights):
            return
        fit(run, size, label_files(run, size), start)
        open(marker(f"fit{k}"), "w").close()
    if not run.out_of_time() and not os.path.exists(marker("cuts")):
        run.log(f"{size}x{size}: cut statistics")
        if cuts(run, size):
            open(marker("cuts"), "w").close()


def complete(run, size):
    return os.path.exists(os.path.join(run.work, str(size), "cuts.done"))


def installed_record_lines(sizes):
    """The lines of the installed record that name the commands run so far, and those that
    describe sets other than those of `sizes`."""
    path = os.path.join(ROOT, "data", "strong-weights.txt")
    if not os.path.exists(path):
        return [], []
    lines = open(path).readlines()
    commands = [line for line in lines if line.startswith(("Command:", "Then:"))]
    return commands, [line for line in lines if line[:1].isdigit() and int(line.split("x")[0]) not in sizes]


def install(run, sizes, keep_installed):
    """Copies the sets of the sizes whose every step is done, and the size-independent one: a size
    trained only near the end would play worse than the size-independent set. With
    `keep_installed`, every set already installed stays beside them, and nothing is installed
    until every size of the run is done."""
    target = os.path.join(ROOT, "data", "strong-weights.bin")
    done = [size for size in sizes if complete(run, size)]
    earlier_commands, kept_lines = installed_record_lines(sizes) if keep_installed else ([], [])
    if keep_installed:
        if done != sizes:
            run.log("not installed: some sizes of this run are not done yet")
            return
        run.tool_run("pack", "--base", run.weights, "--out", target)
        command = f"--sizes {','.join(map(str, sizes))} --keep-installed"
    else:
        run.tool_run("pack", "--base", run.weights, "--keep", 0, *done, "--out", target)
        command = f"--sizes {','.join(map(str, done))}"
    sizes = done
    lines = ["The strong evaluation's weights (strong-weights.bin), made by tools/train/train.py.\n"]
    lines += earlier_commands
    lines += [f"{'Then' if earlier_commands else 'Command'}: tools/train/train.py {command} (repeated until every step "
              "was done)\n",
              f"Made: {datetime.date.today().isoformat()}, {os.path.getsize(target)} bytes.\n"]
    lines += kept_lines
    for size in sizes:
        cfg = SIZES[size]
        count = sum(sum(1 for _ in open(p)) for p in label_files(run, size))
        bands = ", ".join(f"{low}-{high} by depth {per_band(cfg['band_depth'], k)} on "
                          f"{per_band(cfg['band_share'], k):.0%}"
                          for k in range(1, band_count(size) + 1) for low, high in [band_range(size, k)])
        lines.append(f"{size}x{size}: {cfg['games']} self-play games, {count} labelled positions: exact up to "
                     f"{cfg['exact_max']} empty cells, then searches of the positions with {bands}."
                     + (" Fitted as its difference from the size-independent set, whose searches labelled the bands."
                        if cfg.get("from_size_independent") else "") + "\n")
    if keep_installed:
        earlier = ", ".join(line.split(":")[0] for line in kept_lines)
        lines.append(f"Size-independent set: kept from the earlier run, fitted on the labels of {earlier}, in discs "
                     "per 64 cells.\n")
    else:
        lines.append("Size-independent set: fitted on the labels of every size that the last run had, in discs per 64 "
                     "cells.\n")
    with open(os.path.join(ROOT, "data", "strong-weights.txt"), "w") as out:
        out.writelines(lines)
    run.log("installed data/strong-weights.bin")


def measure(run, weights):
    """Mean absolute error of the strong search at depths 0 and 4 against exact results, on fixed
    self-play positions of 20 and 24 empty cells (one of each from each of 100 games that no
    training step plays)."""
    folder = os.path.join(run.work, "accuracy")
    os.makedirs(folder, exist_ok=True)
    games = os.path.join(folder, "games.txt")
    if not os.path.exists(games):
        run.tool_run("play", "--size", 8, "--games", 100, "--seed", 424242, "--depth", 3, "--random-plies", 16,
                     "--out", games)
    chosen = os.path.join(folder, "positions.txt")
    if not os.path.exists(chosen):
        picked, seen, game, before = [], set(), 0, 0
        for line in open(games):
            empties = line.split()[1].count(".")
            if empties > before:  # a new game starts
                game += 1
            before = empties
            if empties in (20, 24) and (game, empties) not in seen:
                seen.add((game, empties))
                picked.append(line)
        with open(chosen, "w") as out:
            out.writelines(picked)
    parts = []
    with open(chosen) as f:
        lines = f.readlines()
    tasks = []
    for i in range(run.jobs):
        part = os.path.join(folder, f"part{i}.txt")
        with open(part, "w") as p:
            # Pairs of lines (a game's 24 and 20 empty cells) dealt in turn, so that every job gets
            # its share of the slow 24-cell solves.
            p.writelines(line for j, line in enumerate(lines) if j // 2 % run.jobs == i)
        parts.append(part + ".exact")
        tasks.append((part + ".exact", ["label", "--in", part, "--exact-max", 24]))
    run.parallel(tasks)
    labelled = os.path.join(folder, "exact.txt")
    with open(labelled, "w") as out:
        for part in parts:
            out.writelines(open(part).readlines())
    for depth in (0, 4):
        report = subprocess.run([run.tool, "accuracy", "--in", labelled, "--depth", str(depth), "--weights", weights],
                                check=True, capture_output=True, text=True).stdout
        for line in report.splitlines():
            run.log(line)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--work", default=os.path.join(ROOT, "tools", "train", "work"))
    parser.add_argument("--tool", default=os.path.join(ROOT, "build", "tools", "train", "reversi-train"))
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--hours", type=float, default=2.0)
    parser.add_argument("--sizes", default="8,6,10")
    parser.add_argument("--install", action="store_true")
    parser.add_argument("--keep-installed", action="store_true",
                        help="add the sizes trained to the installed weights, keeping the other sets as they are")
    parser.add_argument("--measure", action="store_true",
                        help="only measure the error of the weights (work/weights.bin) against exact results")
    args = parser.parse_args()
    run = Run(args)
    if args.measure:
        measure(run, base_weights(run))
        return
    sizes = [int(s) for s in args.sizes.split(",")]
    for size in sizes:
        train_size(run, size)
    if args.keep_installed:
        run.log("size-independent set kept as installed")
    elif not run.out_of_time():
        run.log("size-independent fit")
        fit_size_independent(run)
    if args.install:
        install(run, sizes, args.keep_installed)


if __name__ == "__main__":
    sys.exit(main())
