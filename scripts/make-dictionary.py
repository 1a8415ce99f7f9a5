#!/usr/bin/env python3
"""Makes data/Base/dictionary.dat, the Speed Word dictionary.

Its order is the order of the candidates: first the common words of
scripts/dictionary-common.txt in their order, then every word of the Russian
spelling dictionary of Debian's aspell-ru (its stems, the dictionary forms),
in alphabetical order, without the words already listed (case ignored).
Written in cp1251 with CR LF after every line.

Needs aspell with aspell-ru. Usage: scripts/make-dictionary.py [output file]
"""
import pathlib
import subprocess
import sys

root = pathlib.Path(__file__).resolve().parent.parent
out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "data" / "Base" / "dictionary.dat"

common = [w for w in (root / "scripts" / "dictionary-common.txt").read_text(encoding="utf-8").splitlines() if w]
dump = subprocess.run(["aspell", "-d", "ru", "dump", "master"], check=True, capture_output=True).stdout
stems = [line.split("/")[0] for line in dump.decode("utf-8").splitlines() if line]


def alphabetical(word):
    # ё sorts with е, as in Russian dictionaries; case only breaks ties.
    return (word.lower().replace("ё", "е"), word.lower(), word)


words, seen, dropped = [], set(), 0
for word in common + sorted(set(stems), key=alphabetical):
    if word.lower() in seen:
        continue
    try:
        word.encode("cp1251")
    except UnicodeEncodeError:
        dropped += 1
        continue
    seen.add(word.lower())
    words.append(word)

out.write_bytes("".join(w + "\r\n" for w in words).encode("cp1251"))
print(f"{out}: {len(words)} words ({len(common)} common), {dropped} not in cp1251 left out")
