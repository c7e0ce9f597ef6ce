#!/usr/bin/env python3
"""Turns Arabic text in logical order into presentation forms in visual (left-to-right) order.

The interface draws text left to right without shaping, so the Arabic column of the text table is stored
pre-shaped: write an entry in ordinary Arabic and store what this prints. Runs of Latin letters, digits and
colour tags keep their own order.
"""
import re
import sys
import unicodedata

LAM_ALEF = {"\u0622": "MADDA ABOVE", "\u0623": "HAMZA ABOVE", "\u0625": "HAMZA BELOW", "\u0627": ""}
TRANSPARENT = re.compile(r"[\u064B-\u065F\u0670]")


def form(letter, kind):
    name = unicodedata.name(letter).replace("ARABIC LETTER ", "")
    try:
        return unicodedata.lookup(f"ARABIC LETTER {name} {kind} FORM")
    except KeyError:
        return None


def joins_forward(letter):
    return letter is not None and form(letter, "INITIAL") is not None


def is_arabic_letter(character):
    return "\u0621" <= character <= "\u064A"


def shape(text):
    out = []
    letters = list(text)
    index = 0
    while index < len(letters):
        current = letters[index]
        if not is_arabic_letter(current):
            out.append(current)
            index += 1
            continue
        previous = next((c for c in reversed(letters[:index]) if not TRANSPARENT.match(c)), None)
        joined_before = previous is not None and is_arabic_letter(previous) and joins_forward(previous)
        following = letters[index + 1] if index + 1 < len(letters) else None
        if current == "\u0644" and following in LAM_ALEF:
            suffix = LAM_ALEF[following]
            base = "ARABIC LIGATURE LAM WITH ALEF" + (f" WITH {suffix}" if suffix else "")
            out.append(unicodedata.lookup(base + (" FINAL FORM" if joined_before else " ISOLATED FORM")))
            index += 2
            continue
        joined_after = joins_forward(current) and following is not None and is_arabic_letter(following)
        kind = {(False, False): "ISOLATED", (True, False): "FINAL",
                (False, True): "INITIAL", (True, True): "MEDIAL"}[(joined_before, joined_after)]
        out.append(form(current, kind) or form(current, "ISOLATED") or current)
        index += 1
    return "".join(out)


TOKEN = re.compile(r"<[^>]+>|\{[^}]+\}|[A-Za-z0-9][A-Za-z0-9.,%+/\-]*(?: [A-Za-z0-9][A-Za-z0-9.,%+/\-]*)*|.", re.S)
MIRRORED = {"(": ")", ")": "("}


def visual(line):
    """Reverses the runs of one line; left-to-right runs keep their inner order, tags stay balanced."""
    tokens = TOKEN.findall(line)
    openers = []
    partner = {}
    for position, token in enumerate(tokens):
        if token.startswith("</"):
            partner[position] = tokens[openers.pop()]
        elif token.startswith("<") and len(token) > 1:
            openers.append(position)
            partner[position] = "</color>"
    result = []
    for position in reversed(range(len(tokens))):
        token = partner.get(position, tokens[position])
        result.append(MIRRORED.get(token, token))
    return "".join(result)


def shape_text(text):
    return "\n".join(visual(shape(line)) for line in text.split("\n"))


def main():
    """Each argument (or each line of standard input) is one text, with "\\n" for a line feed."""
    texts = sys.argv[1:] or sys.stdin.read().splitlines()
    for text in texts:
        print(shape_text(text.replace("\\n", "\n")).replace("\n", "\\n"))


if __name__ == "__main__":
    main()
