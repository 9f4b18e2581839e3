#!/usr/bin/env bash
# Times dossivue-cmd against find, fd and a bare getdents64 walk (the floor)
# on a generated tree of about 500,000 entries, with a warm cache.
#   bench/listing/run.sh [BUILD_DIR] [TREE] [RUNS]
# Prints the median wall time of each command, its ratios, and its peak
# memory (maximum resident set, from GNU time in a separate pass: a child
# forked from Python would report Python's own size).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../../build}" && pwd)"
tree="${2:-/tmp/dv-listing-tree}"
runs="${3:-7}"
bin="$build/bin"
for b in dossivue-cmd listing_floor; do
  [ -x "$bin/$b" ] || { echo "missing $bin/$b: build first" >&2; exit 1; }
done
command -v fdfind >/dev/null || { echo "fdfind missing (package fd-find)" >&2; exit 1; }

if [ ! -d "$tree" ]; then
  echo "Building the tree in $tree ..."
  python3 "$here/make_tree.py" "$tree"
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The scripts as the program writes them (the tree path is ASCII).
printf 'chcp 28591 > nul\r\nDIR /A/B/ON "%s/*.mp3"/S >Resultats.txt\r\n' "$tree" > "$work/mp3.bat"
printf 'chcp 28591 > nul\r\nDIR /A/B/ON "%s/*.*"/S >Resultats.txt\r\n' "$tree" > "$work/all.bat"

python3 - "$bin" "$tree" "$work" "$runs" <<'PY'
import os, statistics, subprocess, sys, time
bin_, tree, work, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
out = os.path.join(work, "out.txt")
commands = {
    "ours *.mp3 /S": [f"{bin_}/dossivue-cmd", "mp3.bat"],
    "ours all /S": [f"{bin_}/dossivue-cmd", "all.bat"],
    "find -iname": ["find", tree, "-iname", "*.mp3"],
    "fd -e mp3": ["fdfind", "-HI", "-u", "-e", "mp3", ".", tree],
    "floor": [f"{bin_}/listing_floor", tree],
}

def run(argv):
    with open(out, "wb") as o, open(os.devnull, "wb") as e:
        start = time.perf_counter()
        p = subprocess.Popen(argv, cwd=work, stdout=o, stderr=e)
        p.wait()
        wall = time.perf_counter() - start
    if p.returncode != 0:
        sys.exit(f"{argv} failed ({p.returncode})")
    return wall

def peak_kb(argv):
    mem = os.path.join(work, "mem.txt")
    with open(out, "wb") as o:
        subprocess.run(["/usr/bin/time", "-o", mem, "-f", "%M"] + argv, cwd=work, stdout=o,
                       stderr=subprocess.DEVNULL, check=True)
    return int(open(mem).read().split()[-1])

# Warm the cache, and check that everyone finds the same files.
for argv in commands.values():
    run(argv)
run(commands["ours *.mp3 /S"])
ours = open(os.path.join(work, "Resultats.txt"), "rb").read().count(b"\n")
run(commands["find -iname"])
found = open(out, "rb").read().count(b"\n")
print(f"entries matching *.mp3: ours {ours}, find {found}")

walls = {k: [] for k in commands}
for _ in range(runs):
    for name, argv in commands.items():  # interleaved
        walls[name].append(run(argv))
peak = {k: peak_kb(argv) for k, argv in commands.items()}

med = {k: statistics.median(v) for k, v in walls.items()}
print(f"{'command':16} {'median ms':>10} {'min ms':>8} {'peak MB':>8}  ratios")
for k in commands:
    print(f"{k:16} {med[k]*1000:10.1f} {min(walls[k])*1000:8.1f} {peak[k]/1024:8.1f}  "
          f"x floor {med[k]/med['floor']:.2f}")
o = med["ours *.mp3 /S"]
print(f"ours *.mp3 vs floor: {o/med['floor']:.2f}x (goal <= 1.5)")
print(f"find / ours *.mp3:   {med['find -iname']/o:.2f}x faster (goal >= 1.5)")
print(f"fd / ours *.mp3:     {med['fd -e mp3']/o:.2f}x faster (goal > 1)")
print(f"ours all vs floor:   {med['ours all /S']/med['floor']:.2f}x")
PY
