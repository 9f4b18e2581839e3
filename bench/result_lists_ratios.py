#!/usr/bin/env python3
"""Runs the result-list benchmarks and the C floor on one results file and
prints each median with its goal and its ratio to the floor.

Usage: bench/result_lists_ratios.py [BUILD_DIR] [--repetitions N] [--hugepages]
--hugepages runs everything with glibc's malloc asking for transparent huge
pages (GLIBC_TUNABLES=glibc.malloc.hugetlb=1)."""
import argparse
import json
import os
import subprocess
import sys
import tempfile

GOALS_MS = {"BM_Load": 500, "BM_Number": 200, "BM_Unnumber": 200, "BM_Delete100000": 100,
            "BM_ExportTxt": 300, "BM_ExportHtml": 500}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build", nargs="?", default="build")
    ap.add_argument("--repetitions", type=int, default=5)
    ap.add_argument("--hugepages", action="store_true")
    args = ap.parse_args()
    bin_dir = os.path.join(args.build, "bin")
    env = dict(os.environ)
    if args.hugepages:
        env["GLIBC_TUNABLES"] = "glibc.malloc.hugetlb=1"
    fd, results = tempfile.mkstemp(prefix="dossivue-ratios-", suffix=".txt")
    os.close(fd)
    os.unlink(results)
    env["DV_BENCH_RESULTS"] = results
    try:
        out = subprocess.run(
            [os.path.join(bin_dir, "engine_bench"),
             "--benchmark_filter=^BM_(Load|LoadMemory|Number|Unnumber|Delete100000|ExportTxt|ExportHtml)/",
             f"--benchmark_repetitions={args.repetitions}", "--benchmark_report_aggregates_only=true",
             "--benchmark_format=json"],
            env=env, check=True, capture_output=True, text=True).stdout
        floor_out = subprocess.run([os.path.join(bin_dir, "results_floor"), results, str(2 * args.repetitions + 1)],
                                   env=env, check=True, capture_output=True, text=True).stdout
    finally:
        if os.path.exists(results):
            os.unlink(results)
    floor_ms = float(floor_out.split()[1])
    medians, memory = {}, None
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name = b["run_name"].split("/")[0]
        if name == "BM_LoadMemory":
            memory = b.get("lists_MB")
        else:
            medians[name] = b["real_time"]
    print(f"mode: {'huge pages' if args.hugepages else 'default malloc'}; "
          f"floor (read + split into offsets): {floor_ms:.1f} ms median")
    print(f"{'benchmark':<18}{'median ms':>11}{'goal ms':>9}{'x floor':>9}")
    for name, goal in GOALS_MS.items():
        if name in medians:
            ms = medians[name]
            print(f"{name:<18}{ms:>11.1f}{goal:>9}{ms / floor_ms:>9.2f}")
    if memory is not None:
        print(f"both lists after a load: {memory:.1f} MB allocated (goal 150 MB)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
