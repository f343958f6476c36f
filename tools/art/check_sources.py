#!/usr/bin/env python3
"""Checks that the committed source art is what its scripts make.

    python3 tools/art/check_sources.py [--zalt-art PATH]

Runs every picture script into a temporary directory (each one in a process
of its own, a few at a time) and fails, naming the file, where a written
file differs from the committed one beside the script or where a script
fails. With --zalt-art it also checks that assets/manifest.json is what
`zalt-art manifest --json` prints, so that the rectangles the scripts draw
to are the game's own.

A script under assets/ is a picture script when it runs as a program (it
has a main guard); it writes its pictures into the directory given on its
command line, or beside itself. The panel, the title and the palette are
made by tools/art/ and written into assets/ui/ and assets/.
"""

import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, 'assets')

# Scripts outside assets/ and where their pictures are committed.
TOOLS = (('tools/art/make_display.py', 'assets/ui'),
         ('tools/art/make_title.py', 'assets/ui'))


def languages():
    """The languages with a catalogue in po/: their control pictures are made
    by the same scripts with --lang and committed in a folder of their own."""
    po = os.path.join(ROOT, 'po')
    return sorted(n[:-3] for n in os.listdir(po) if n.endswith('.po')) if os.path.isdir(po) else []


def with_languages(scripts):
    """Each script once as it is, and once per language where it takes --lang."""
    runs = []
    for script, committed in scripts:
        runs.append((script, committed, []))
        with open(os.path.join(ROOT, script), encoding='utf-8') as fh:
            if 'language_argument' in fh.read():
                runs += [(script, os.path.join(committed, lang), ['--lang', lang])
                         for lang in languages()]
    return runs


def picture_scripts():
    """(script, committed directory), both relative to the tree."""
    found = []
    for folder, _, files in os.walk(ASSETS):
        for name in sorted(files):
            path = os.path.join(folder, name)
            if name.endswith('.py'):
                with open(path, encoding='utf-8') as fh:
                    if "if __name__ == '__main__':" in fh.read():
                        rel = os.path.relpath(path, ROOT)
                        found.append((rel, os.path.dirname(rel)))
    return sorted(found) + list(TOOLS)


def run(script, committed, options, scratch):
    """Runs one script into a directory of its own; the problems found."""
    out = os.path.join(scratch, '_'.join([script.replace('/', '_')] + options))
    os.makedirs(out)
    done = subprocess.run([sys.executable, os.path.join(ROOT, script), out] + options,
                          capture_output=True, text=True, cwd=ROOT)
    if done.returncode != 0:
        return ['%s %s fails (exit %d):\n%s' % (script, ' '.join(options), done.returncode,
                                                 done.stderr.strip())]
    written = sorted(os.listdir(out))
    if not written:
        return ['%s writes nothing into the directory it is given' % script]
    problems = []
    for name in written:
        mine = os.path.join(ROOT, committed, name)
        if not os.path.exists(mine):
            problems.append('%s writes %s, which is not committed in %s' % (script, name, committed))
            continue
        with open(os.path.join(out, name), 'rb') as a, open(mine, 'rb') as b:
            if a.read() != b.read():
                problems.append('%s/%s differs from what %s makes: run the script and commit '
                                'its picture, or mend the script' % (committed, name, script))
    return problems


def palette_problems(scratch):
    out = os.path.join(scratch, 'palette.gpl')
    done = subprocess.run([sys.executable, os.path.join(ROOT, 'tools/art/make_palette.py'), out],
                          capture_output=True, text=True, cwd=ROOT)
    if done.returncode != 0:
        return ['tools/art/make_palette.py fails: %s' % done.stderr.strip()]
    with open(out, 'rb') as a, open(os.path.join(ASSETS, 'palette.gpl'), 'rb') as b:
        return [] if a.read() == b.read() else ['assets/palette.gpl differs from what '
                                                 'tools/art/make_palette.py makes']


def manifest_problems(zalt_art):
    done = subprocess.run([zalt_art, 'manifest', '--json'], capture_output=True, text=True)
    if done.returncode != 0:
        return ['zalt-art manifest --json fails: %s' % done.stderr.strip()]
    with open(os.path.join(ASSETS, 'manifest.json'), encoding='utf-8') as fh:
        if fh.read() == done.stdout:
            return []
    return ['assets/manifest.json is not what the game says: run '
            '`zalt-art manifest --json > assets/manifest.json` and the picture scripts again']


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--zalt-art', help='the built zalt-art, to check assets/manifest.json')
    parser.add_argument('--jobs', type=int, default=2)
    args = parser.parse_args()
    problems = manifest_problems(args.zalt_art) if args.zalt_art else []
    scripts = with_languages(picture_scripts())
    with tempfile.TemporaryDirectory(prefix='zalt-art-check-') as scratch:
        problems += palette_problems(scratch)
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            for found in pool.map(lambda s: run(*s, scratch), scripts):
                problems += found
    for p in problems:
        print(p, file=sys.stderr)
    print('%d picture scripts and the palette checked, %d problems' % (len(scripts), len(problems)))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
