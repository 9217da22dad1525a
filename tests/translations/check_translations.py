#!/usr/bin/env python3
"""Checks the translation files of every translator against the sources it translates: the
screens' ("appOVUI": the QML documents) and the back end's ("Controller", "Model",
"Model.FirmwareUpdate": the C++ sources of their folders).

Each .ts file is first brought up to date with lupdate in a scratch copy, so a text that a
source uses and no file translates is found even when nobody ran update_translations; a text
that no source uses any more, which update_translations removes, must be gone from the file.
Every translator has a file for every locale, and no other file lies beside them. Every locale
but British English must translate every text in use, and every translation must keep the %1,
%2 ... markers of its source. The British English files translate nothing, so the source
texts are British English: they spell as British English does.

Some slips are mechanical enough to catch here: a name set inside a sentence (a firmware
stage) stands in quotation marks in every translation, and no screen joins a list of labels
with a bare ", " where the language has its own list separator.

Our translations of Qt's own words (its widget file dialog's, for the languages Qt ships none
for: --qt-words) have no source of ours to be brought up to date from. Each is for a language of
the screens, translates every message, and keeps each source's markers, its one mnemonic ("&"),
its line breaks and its closing colon or space; all of them translate the same messages.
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

# What the source texts, shown as they are in British English, must not spell the American way.
AMERICAN = [(re.compile(r"\blicense", re.IGNORECASE), "licence, as the noun is spelt in British English")]

# Messages whose marker stands for a name set inside the sentence: each translation quotes it.
QUOTED = {
    ("firmwareUpdate::FirmwareUpdateController",
     "Firmware update not completed: the connection was lost at %1 (%2%). The pump may need the update again."): "%1",
}
QUOTES = "\"'„“”«»‹›‘’‚「」『』"

# A list of labels joined by hand in a screen, instead of with the translated list separator.
HAND_JOINED = re.compile(r"""\.join\(\s*(["'])\s*,\s*\1\s*\)""")


def markers(text):
    return sorted(MARKER.findall(text or ""))


def quoted(text, marker):
    spaces = " \u00a0\u202f"
    for match in re.finditer(re.escape(marker) + r"(?!\d)", text):
        before = text[:match.start()].rstrip(spaces)
        after = text[match.end():].lstrip(spaces)
        if not (before and after and before[-1] in QUOTES and after[0] in QUOTES):
            return False
    return True


def check(ts_path, untranslated_locale, seen_quoted):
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
                for american, british in AMERICAN:
                    if american.search(source):
                        problems.append(f"{where}: shown in British English: {british}")
                continue
            if kind == "unfinished" or not all(texts):
                problems.append(f"{where}: not translated")
                continue
            for text in texts:
                if markers(text) != markers(source):
                    problems.append(f"{where}: markers {markers(source)} became {markers(text)} in {text!r}")
            marker = QUOTED.get((name, source))
            if marker is not None:
                seen_quoted.add((name, source))
                for text in texts:
                    if not quoted(text, marker):
                        problems.append(f"{where}: {marker} is a name inside the sentence, quote it: {text!r}")
    return problems


def mnemonics(text):
    return len(re.findall(r"&(?!&)", (text or "").replace("&&", "")))


def check_qt_words(paths, locales):
    problems = []
    messages = {}
    for path in map(pathlib.Path, paths):
        root = ET.parse(path).getroot()
        locale = path.stem.split("_", 1)[-1]
        if root.get("language") != locale:
            problems.append(f"{path.name}: says it is {root.get('language')!r}")
        if locale not in locales:
            problems.append(f"{path.name}: not a language of the screens")
        held = set()
        for context in root.iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source") or ""
                held.add((name, source))
                translation = message.find("translation")
                text = translation.text or "" if translation is not None else ""
                where = f"{path.name}: {name}: {source!r}"
                if not text or (translation is not None and translation.get("type")):
                    problems.append(f"{where}: not translated")
                    continue
                if markers(text) != markers(source):
                    problems.append(f"{where}: markers {markers(source)} became {markers(text)} in {text!r}")
                if mnemonics(text) != mnemonics(source):
                    problems.append(f"{where}: {mnemonics(source)} mnemonic(s) became {mnemonics(text)} in {text!r}")
                if text.count("\n") != source.count("\n"):
                    problems.append(f"{where}: the line breaks differ in {text!r}")
                for end in (":", " "):
                    if source.endswith(end) and not text.endswith(end):
                        problems.append(f"{where}: ends without {end!r}: {text!r}")
        messages[path.name] = held
    names = sorted(messages)
    for name in names[1:]:
        for missing in sorted(messages[names[0]] - messages[name]):
            problems.append(f"{name}: {missing} is translated in {names[0]}, not here")
        for extra in sorted(messages[name] - messages[names[0]]):
            problems.append(f"{name}: {extra} is translated here, not in {names[0]}")
    return problems


def messages(ts_path):
    root = ET.parse(ts_path).getroot()
    return {(context.findtext("name"), message.findtext("source") or "", message.findtext("comment") or "")
            for context in root.iter("context") for message in context.iter("message")}


def stale(ts_path, updated_path):
    return [f"{ts_path.name}: {context}: {source!r}: no source uses it any more; run update_translations"
            for context, source, _ in sorted(messages(ts_path) - messages(updated_path))]


def hand_joined(sources):
    problems = []
    for source in sources:
        for number, line in enumerate(pathlib.Path(source).read_text(encoding="utf-8").splitlines(), 1):
            if HAND_JOINED.search(line):
                problems.append(f"{source}:{number}: a list joined with \", \"; join it with "
                                f"qsTranslate(\"EditButtonGroup\", \", \", \"list separator\")")
    return problems


def sources_of(given_sources):
    sources = []
    for given in map(pathlib.Path, given_sources):
        if given.is_dir():
            sources += sorted(str(p) for p in given.rglob("*") if p.suffix in (".qml", ".js"))
        elif given.is_file():
            sources.append(str(given))
        else:
            raise FileNotFoundError(f"no such source: {given}")
    return sources


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--translator", required=True, nargs="+", action="append", metavar=("BASE", "SOURCE"),
                        help="a translator's base name, then its folders of QML documents and its C++ files")
    parser.add_argument("--locales", required=True, nargs="+")
    parser.add_argument("--ts-dir", required=True)
    parser.add_argument("--qt-words", nargs="*", default=[], metavar="TS",
                        help="our translations of Qt's own words, qtbase_<locale>.ts")
    args = parser.parse_args()

    ts_dir = pathlib.Path(args.ts_dir)
    problems = []
    expected = set()
    seen_quoted = set()
    with tempfile.TemporaryDirectory() as scratch:
        for base, *given in args.translator:
            try:
                sources = sources_of(given)
            except FileNotFoundError as error:
                print(error)
                return 1
            problems += hand_joined(s for s in sources if s.endswith((".qml", ".js")))
            for locale in args.locales:
                ts = ts_dir / f"{base}_{locale}.ts"
                expected.add(ts.name)
                if not ts.is_file():
                    problems.append(f"{ts.name}: missing")
                    continue
                copy = pathlib.Path(scratch) / ts.name
                shutil.copy(ts, copy)
                subprocess.run([args.lupdate, "-silent", "-locations", "none", "-no-obsolete",
                                *sources, "-ts", str(copy)], check=True)
                problems += stale(ts, copy)
                problems += check(copy, "en_GB", seen_quoted)
    for context, source in sorted(set(QUOTED) - seen_quoted):
        problems.append(f"{context}: {source!r}: no such message any more; mend the table of quoted names")
    for stray in sorted(p.name for p in ts_dir.glob("*.ts") if p.name not in expected):
        problems.append(f"{stray}: no translator or locale of that name")
    problems += check_qt_words(args.qt_words, args.locales)
    for problem in problems:
        print(problem)
    print(f"{len(expected) + len(args.qt_words)} translation files, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
