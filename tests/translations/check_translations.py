#!/usr/bin/env python3
"""Checks the translations of the screens against the current QML sources and the back-end
sources whose texts the screens show.

Each .ts file is first brought up to date with lupdate in a scratch copy, so a text that a
document uses and no file translates is found even when nobody ran update_translations.
Every locale but British English must translate every text in use, and every translation
must keep the %1, %2 ... markers of its source. The British English file translates nothing.
"""
import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

MARKER = re.compile(r"%L?\d+")


def markers(text):
    return sorted(MARKER.findall(text or ""))


def check(ts_path, untranslated_locale):
    problems = []
    root = ET.parse(ts_path).getroot()
    locale = root.get("language", ts_path.stem.split("_", 1)[-1])
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] if translation is not None else []
            texts = forms if forms else [translation.text or "" if translation is not None else ""]
            where = f"{ts_path.name}: {name}: {source!r}"
            if locale == untranslated_locale:
                if any(texts):
                    problems.append(f"{where}: British English translates nothing")
                continue
            if kind == "unfinished" or not all(texts):
                problems.append(f"{where}: not translated")
                continue
            for text in texts:
                if markers(text) != markers(source):
                    problems.append(f"{where}: markers {markers(source)} became {markers(text)} in {text!r}")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", required=True, nargs="+",
                        help="folders of QML documents, and C++ files whose texts the screens show")
    parser.add_argument("--ts-dir", required=True)
    args = parser.parse_args()

    sources = []
    for given in map(pathlib.Path, args.sources):
        if given.is_dir():
            sources += sorted(str(p) for p in given.rglob("*") if p.suffix in (".qml", ".js"))
        elif given.is_file():
            sources.append(str(given))
        else:
            print(f"no such source: {given}")
            return 1
    ts_files = sorted(pathlib.Path(args.ts_dir).glob("*.ts"))
    if not ts_files:
        print("no .ts files found")
        return 1
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts in ts_files:
            copy = pathlib.Path(scratch) / ts.name
            shutil.copy(ts, copy)
            subprocess.run([args.lupdate, "-silent", "-locations", "none", "-no-obsolete",
                            *sources, "-ts", str(copy)], check=True)
            problems += check(copy, "en_GB")
    for problem in problems:
        print(problem)
    print(f"{len(ts_files)} translation files, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
