"""Completes the web edition's folder after the program is built: the web app
manifest, the service worker with the digests of this build's files, the
large files precompressed (.gz, and .br where Debian's brotli is installed),
and their sizes, written into the README's web section.

    python3 web/finish_site.py SITE_DIR README"""

import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# What the service worker keeps: everything the page loads.
KEPT = ['index.html', 'zalt.js', 'zalt.wasm', 'zalt.data', 'manifest.webmanifest', 'icon-192.png',
        'icon-512.png']
# Files this large are worth a compressed copy beside them.
COMPRESSED_FROM = 10 * 1024
SIZES_BEGIN = '<!-- sizes of the web edition, written by web/build.sh -->'
SIZES_END = '<!-- end of the sizes -->'


def digest(path):
    with open(path, 'rb') as f:
        return hashlib.sha256(f.read()).hexdigest()


def compress(site):
    """Writes NAME.gz and NAME.br beside each large file; returns their sizes."""
    brotli = shutil.which('brotli')
    sizes = []
    for name in sorted(os.listdir(site)):
        path = os.path.join(site, name)
        if name.endswith(('.gz', '.br')) or not os.path.isfile(path) or os.path.getsize(path) < COMPRESSED_FROM:
            continue
        with open(path, 'rb') as f:
            data = f.read()
        # No time stamp or name inside, so the same build gives the same bytes.
        with open(path + '.gz', 'wb') as f:
            f.write(gzip.compress(data, compresslevel=9, mtime=0))
        row = [name, len(data), os.path.getsize(path + '.gz'), None]
        if brotli:
            subprocess.run([brotli, '--best', '--force', '--no-copy-stat', '-o', path + '.br', path], check=True)
            os.chmod(path + '.br', 0o644)
            row[3] = os.path.getsize(path + '.br')
        elif os.path.exists(path + '.br'):
            os.remove(path + '.br')
        sizes.append(row)
    return sizes


def size_table(sizes):
    mb = lambda n: f'{n / 1e6:.2f} MB' if n >= 1e5 else f'{n / 1e3:.0f} kB'
    lines = ['| file | plain | gzip | brotli |', '| --- | ---: | ---: | ---: |']
    total = [0, 0, 0]
    for name, plain, gz, br in sizes:
        lines.append(f'| `{name}` | {mb(plain)} | {mb(gz)} | {mb(br) if br else "–"} |')
        total = [total[0] + plain, total[1] + gz, total[2] + (br or gz)]
    lines.append(f'| all | {mb(total[0])} | {mb(total[1])} | {mb(total[2]) if sizes[0][3] else "–"} |')
    return '\n'.join(lines)


def main():
    site, readme = sys.argv[1], sys.argv[2]
    shutil.copyfile(os.path.join(HERE, 'manifest.webmanifest'), os.path.join(site, 'manifest.webmanifest'))
    for name in KEPT:
        if not os.path.isfile(os.path.join(site, name)):
            sys.exit(f'{name} is missing in {site}')
    files = {name: digest(os.path.join(site, name)) for name in KEPT}
    build = hashlib.sha256(''.join(files[name] for name in KEPT).encode()).hexdigest()[:16]
    with open(os.path.join(HERE, 'service_worker.js'), encoding='utf-8') as f:
        worker = f.read()
    worker = worker.replace("'@BUILD@'", json.dumps(build)).replace('@FILES@', json.dumps(files, indent=2))
    with open(os.path.join(site, 'sw.js'), 'w', encoding='utf-8') as f:
        f.write(worker)

    table = size_table(compress(site))
    with open(os.path.join(site, 'sizes.md'), 'w', encoding='utf-8') as f:
        f.write(table + '\n')
    with open(readme, encoding='utf-8') as f:
        text = f.read()
    pattern = re.compile(re.escape(SIZES_BEGIN) + '.*?' + re.escape(SIZES_END), re.S)
    if pattern.search(text):
        updated = pattern.sub(lambda _: f'{SIZES_BEGIN}\n{table}\n{SIZES_END}', text)
        if updated != text:
            with open(readme, 'w', encoding='utf-8') as f:
                f.write(updated)
    print(table)


if __name__ == '__main__':
    main()
