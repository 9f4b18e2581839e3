"""Builds the listing benchmark's tree: 5,000 folders of 100 entries each
(about 500,000 entries), mixed case, about 5% hidden, 10% ".mp3"/".MP3"."""
import os
import random
import sys

root = sys.argv[1]
rng = random.Random(42)
stems = ["Track", "photo", "Document", "notes", "Été", "backup", "IMG", "readme", "Zeta", "àlbum"]
exts = [".txt", ".JPG", ".jpg", ".pdf", ".Doc", ".flac", ".mp3x", ".png"]


def name(i):
    stem = rng.choice(stems) + "_" + str(rng.randrange(100000))
    r = rng.random()
    if r < 0.05:
        return "." + stem + ".cfg"          # hidden
    if r < 0.10:
        return stem + ".mp3"
    if r < 0.15:
        return stem + ".MP3"
    return stem + rng.choice(exts)


def fill(folder, count, subfolders):
    made = set()
    subs = []
    for i in range(count):
        n = name(i)
        while n in made:
            n = name(i)
        made.add(n)
        p = os.path.join(folder, n)
        if i < subfolders:
            os.mkdir(p)
            subs.append(p)
        else:
            os.close(os.open(p, os.O_CREAT | os.O_WRONLY, 0o644))
    return subs


os.makedirs(root)
# 1 + 50 + 50 x 99 = 5,001 folders; 50 + 4,950 + 4,950 x 100 = 500,000 entries.
for top in fill(root, 50, 50):
    for sub in fill(top, 100, 99):
        fill(sub, 100, 0)
