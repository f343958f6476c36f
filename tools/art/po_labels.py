"""The labels that control pictures carry in another language, read from the
language's catalogue po/<lang>.po: the entries of one msgctxt ("picture" for
the panel and the dialogs, "phone book" for the phone-book page). German, the
pictures' own language, needs no catalogue.

    label = labels("en", "picture"); label("Laden")  ->  "Load"
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'"}


def _unquote(s, where):
    s = s.strip()
    if len(s) < 2 or s[0] != '"' or s[-1] != '"':
        raise SystemExit("%s: a quoted string is expected" % where)
    out, i, body = [], 0, s[1:-1]
    while i < len(body):
        if body[i] == "\\" and i + 1 < len(body) and body[i + 1] in ESCAPES:
            out.append(ESCAPES[body[i + 1]])
            i += 2
        else:
            out.append(body[i])
            i += 1
    return "".join(out)


def read_po(path):
    """(context, msgid, msgstr, fuzzy) of every entry of the file."""
    entries, cur, field, fuzzy = [], {}, None, False

    def finish():
        nonlocal cur, field, fuzzy
        if "msgid" in cur:
            entries.append((cur.get("msgctxt", ""), cur["msgid"], cur.get("msgstr", ""), fuzzy))
        cur, field, fuzzy = {}, None, False

    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.strip()
            where = "%s:%d" % (path, n)
            if not line:
                finish()
            elif line.startswith("#"):
                if "msgstr" in cur:
                    finish()
                if line.startswith("#,") and "fuzzy" in line:
                    fuzzy = True
            elif line.startswith('"'):
                cur[field] += _unquote(line, where)
            else:
                keyword, _, rest = line.partition(" ")
                if keyword in ("msgctxt", "msgid") and "msgstr" in cur:
                    finish()
                field = keyword
                cur[field] = _unquote(rest, where)
    finish()
    return entries


def labels(lang, context):
    """A function from a German label to the language's; German itself when
    lang is None. A label without a translation stops the script."""
    if lang is None:
        return lambda german: german
    path = os.path.join(ROOT, "po", lang + ".po")
    table = {msgid: msgstr for ctx, msgid, msgstr, fuzzy in read_po(path)
             if ctx == context and msgstr and not fuzzy}

    def label(german):
        if german not in table:
            raise SystemExit('%s has no msgctxt "%s" entry for "%s"' % (path, context, german))
        return table[german]
    return label


def language_argument(argv=None):
    """The value of --lang in the script's arguments, or None; the other
    arguments without it."""
    argv = list(sys.argv[1:] if argv is None else argv)
    if "--lang" not in argv:
        return None, argv
    i = argv.index("--lang")
    if i + 1 >= len(argv):
        raise SystemExit("--lang needs a language (en)")
    lang = argv[i + 1]
    return (None if lang == "de" else lang), argv[:i] + argv[i + 2:]
