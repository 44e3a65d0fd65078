#!/usr/bin/env python3
"""Writes the page's service worker: its template with the build's version
and the files it keeps for use without a network.

    python3 web/make_service_worker.py TEMPLATE OUTPUT NUMBER SITE FILE...

NUMBER is the program's version number; the build's version is NUMBER, a
dash and the first 16 hex digits of a SHA-256 over the template and the
files, so that any change of them makes a new build, and nothing else does.
FILE names a file of the folder SITE as the page names it; "./" is the
folder itself, which a server answers with index.html.
"""

import hashlib
import json
import os
import sys


def site_file_path(site, name):
    return os.path.join(site, "index.html" if name == "./" else name)


def build_version(number, template, site, names):
    digest = hashlib.sha256(template)
    for name in names:
        with open(site_file_path(site, name), "rb") as f:
            content = f.read()
        # The name and the length first: two files can never run together.
        digest.update(f"{name}\0{len(content)}\0".encode())
        digest.update(content)
    return f"{number}-{digest.hexdigest()[:16]}"


def filled_in(template, placeholder, value):
    if template.count(placeholder) != 1:
        sys.exit(f"make_service_worker.py: {placeholder} must stand once in the template")
    return template.replace(placeholder, value)


def main():
    if len(sys.argv) < 6:
        sys.exit(__doc__)
    template_path, output, number, site, *names = sys.argv[1:]
    with open(template_path, "rb") as f:
        template = f.read()
    version = build_version(number, template, site, names)
    text = template.decode()
    text = filled_in(text, "@QUORVEL_BUILD_VERSION@", version)
    text = filled_in(text, "@QUORVEL_SITE_FILES@", json.dumps(names))
    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    main()
