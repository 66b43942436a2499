"""Writes the text font cut down to the characters the game can show.

subset_font.py SOURCE.ttf OUT.ttf FOLDER...
Every character of the sources and SQL in the folders counts (labels, dialog
texts, the packaged database's rows), and all of printable ASCII, so numbers
and names built at run time are covered. The full font is 4 MB; the page
downloads only what it draws.
"""
import pathlib
import sys

from fontTools import subset

EXTRA = "¥￥…・「」『』【】〜～！？（）：＋－×÷％＃＆＊＠　"


def characters(folders):
    chars = {chr(c) for c in range(0x20, 0x7F)} | set(EXTRA)
    for folder in folders:
        for path in pathlib.Path(folder).rglob("*"):
            if path.suffix in (".cpp", ".h", ".sql") and path.is_file():
                chars |= set(path.read_text(encoding="utf-8", errors="ignore"))
    return {c for c in chars if c.isprintable() or c == "\u3000"}


def main():
    if len(sys.argv) < 4:
        sys.exit("usage: subset_font.py SOURCE.ttf OUT.ttf FOLDER...")
    source, out, folders = sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[3:]
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(characters(folders))))
    subsetter.subset(font)
    out.parent.mkdir(parents=True, exist_ok=True)
    subset.save_font(font, str(out), options)


if __name__ == "__main__":
    main()
