#!/usr/bin/env -S python3 -u
"""Runs a command or a benchmark several times pinned to given cores and prints each figure's median and spread,
with the machine's load average before and after, so a figure can be told from the noise of a shared machine.

  bench/pinned.py [--cores 2,3] [--runs 5] [--figure NAME=REGEX]... -- COMMAND [ARG...]

Figures taken from every run:
  - wall ms: the command's own wall time, always;
  - each Google Benchmark in it (the command is a benchmark binary when --gbench is given): its real time
    and every counter it reports;
  - each --figure NAME=REGEX: the first number the REGEX's group captures from the command's stdout+stderr.
A run that exits non-zero stops the script with its output shown.
"""

import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cores", default="2,3", help="the cores taskset pins to (default 2,3)")
    parser.add_argument("--runs", type=int, default=5, help="how many times the command runs (default 5)")
    parser.add_argument("--gbench", action="store_true", help="the command is a Google Benchmark binary")
    parser.add_argument("--figure", action="append", default=[], metavar="NAME=REGEX",
                        help="a figure read from the output: the REGEX's first group, a number")
    parser.add_argument("command", nargs=argparse.REMAINDER, help="-- then the command and its arguments")
    arguments = parser.parse_args()
    if arguments.command[:1] == ["--"]:
        arguments.command = arguments.command[1:]
    if not arguments.command:
        parser.error("no command given after --")
    if arguments.runs < 1:
        parser.error("--runs must be at least 1")
    figures = []
    for figure in arguments.figure:
        name, separator, pattern = figure.partition("=")
        if not separator or not name or not pattern:
            parser.error(f"--figure {figure!r} is not NAME=REGEX")
        try:
            compiled = re.compile(pattern)
        except re.error as error:
            parser.error(f"--figure {name}: {error}")
        if compiled.groups < 1:
            parser.error(f"--figure {name}: the REGEX needs a group around the number")
        figures.append((name, compiled))
    arguments.figure = figures
    return arguments


def load_average():
    with open("/proc/loadavg") as loadavg:
        return " ".join(loadavg.read().split()[:3])


def benchmark_figures(report_path):
    with open(report_path) as report:
        benchmarks = json.load(report).get("benchmarks", [])
    figures = {}
    for benchmark in benchmarks:
        if benchmark.get("run_type") == "aggregate":
            continue
        name = benchmark["name"]
        if "error_message" in benchmark:
            raise RuntimeError(f"{name}: {benchmark['error_message']}")
        unit = benchmark.get("time_unit", "ns")
        figures[f"{name} real {unit}"] = benchmark["real_time"]
        known = {"name", "run_name", "run_type", "family_index", "per_family_instance_index", "repetitions",
                 "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit",
                 "aggregate_name", "aggregate_unit", "label"}
        for key, value in benchmark.items():
            if key not in known and isinstance(value, (int, float)):
                figures[f"{name} {key}"] = value
    return figures


def run_once(arguments, run_index):
    command = ["taskset", "-c", arguments.cores] + arguments.command
    with tempfile.TemporaryDirectory(prefix="qv-pinned-") as scratch:
        report_path = os.path.join(scratch, "report.json")
        if arguments.gbench:
            command += [f"--benchmark_out={report_path}", "--benchmark_out_format=json"]
        started = time.perf_counter()
        finished = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                  errors="replace")
        wall_ms = (time.perf_counter() - started) * 1000.0
        if finished.returncode != 0:
            sys.stderr.write(finished.stdout)
            sys.exit(f"run {run_index + 1}: {' '.join(command)} exited with {finished.returncode}")
        figures = {"wall ms": wall_ms}
        if arguments.gbench:
            try:
                figures.update(benchmark_figures(report_path))
            except (OSError, ValueError, KeyError, RuntimeError) as error:
                sys.stderr.write(finished.stdout)
                sys.exit(f"run {run_index + 1}: the benchmark report is unusable: {error}")
    for name, pattern in arguments.figure:
        match = pattern.search(finished.stdout)
        if match is None:
            sys.stderr.write(finished.stdout)
            sys.exit(f"run {run_index + 1}: figure {name!r} not found in the output")
        try:
            figures[name] = float(match.group(1))
        except ValueError:
            sys.exit(f"run {run_index + 1}: figure {name!r} is {match.group(1)!r}, not a number")
    return figures


def describe(values):
    median = statistics.median(values)
    low, high = min(values), max(values)
    spread = (high - low) / median * 100.0 if median else 0.0
    return f"{median:12.4f}  [{low:.4f} – {high:.4f}]  {spread:.1f} %"


def main():
    arguments = parse_arguments()
    print(f"cores {arguments.cores}, {arguments.runs} runs: {' '.join(arguments.command)}")
    print(f"load average before: {load_average()}  ({os.cpu_count()} cores)")
    runs = [run_once(arguments, index) for index in range(arguments.runs)]
    print(f"load average after:  {load_average()}")
    names = list(runs[0])
    width = max(len(name) for name in names)
    print(f"{'figure':<{width}}  {'median':>12}  [min – max]  spread (max − min) / median")
    for name in names:
        values = [run[name] for run in runs if name in run]
        print(f"{name:<{width}}  {describe(values)}")


if __name__ == "__main__":
    main()
