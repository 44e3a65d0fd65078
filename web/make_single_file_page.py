#!/usr/bin/env python3
"""Writes quorvel-offline.html: the page with its style, its scripts, the
module and the module's WebAssembly inside, one file that works opened from
disk, where a page may load nothing beside it.

    python3 web/make_single_file_page.py SITE START OUTPUT

SITE is the built folder of the page (index.html, quorvel.css, page.js,
error_list.js, repair_offer.js, quorvel.mjs, quorvel.wasm, quorvel-192.png); START is
single_file_page.js, which starts the page with the module's bytes. The page's Content Security
Policy stays as strict: the one script and the one style are allowed by
their SHA-256, and nothing is loaded at all.
"""

import base64
import gzip
import hashlib
import os
import re
import sys


def read_text(site, name):
    with open(os.path.join(site, name), encoding="utf-8") as f:
        return f.read()


def read_base64(site, name):
    with open(os.path.join(site, name), "rb") as f:
        return base64.b64encode(f.read()).decode("ascii")


# The WebAssembly shrinks to a third in gzip, which the browser's own
# DecompressionStream undoes; mtime 0 keeps the page the same from build to
# build.
def read_gzip_base64(site, name):
    with open(os.path.join(site, name), "rb") as f:
        return base64.b64encode(gzip.compress(f.read(), compresslevel=9, mtime=0)).decode("ascii")


def fail(text):
    sys.exit(f"make_single_file_page.py: {text}")


def replace_once(html, pattern, replacement):
    """The one place of the page that pattern finds, replaced; the build
    stops when the page no longer has it exactly once."""
    found = re.findall(pattern, html, flags=re.DOTALL)
    if len(found) != 1:
        fail(f"{pattern!r} found {len(found)} times in index.html, not once")
    return re.sub(pattern, lambda _: replacement, html, flags=re.DOTALL)


def csp_hash(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii") + "'"


# Inside <script> and <style> the HTML parser ends the element at the first
# closing tag of its name, and treats "<!--" in a script specially.
def check_inline(kind, text, forbidden):
    for sequence in forbidden:
        if sequence in text.lower():
            fail(f"the {kind} holds {sequence!r}, which would end it early in the page")


# The page's own modules, each before those that import it. In one script
# they share one scope: their imports of each other are dropped, and any
# other import stops the build.
page_modules = ["error_list.js", "repair_offer.js", "page.js"]


def without_own_imports(name, text):
    own = "|".join(re.escape(module) for module in page_modules)
    text = re.sub(rf"^import \{{[^}}]*\}} from '\./(?:{own})';\n", "", text, flags=re.MULTILINE)
    if re.search(r"^import\b", text, flags=re.MULTILINE):
        fail(f"{name} imports what the page as one file does not hold")
    return text


def page_script(site, start):
    with open(start, encoding="utf-8") as f:
        start_text = f.read()
    placeholder = "@QUORVEL_WASM_GZIP_BASE64@"
    if start_text.count(placeholder) != 1:
        fail(f"{placeholder} must stand once in {start}")
    start_text = start_text.replace(placeholder, read_gzip_base64(site, "quorvel.wasm"))
    modules = [without_own_imports(name, read_text(site, name)) for name in page_modules]
    script = "\n".join([read_text(site, "quorvel.mjs"), *modules, start_text])
    check_inline("script", script, ["</script", "<!--", "<script"])
    return script


def single_file_page(site, start):
    style = read_text(site, "quorvel.css")
    check_inline("style", style, ["</style"])
    script = page_script(site, start)
    policy = ("default-src 'none'; "
              f"script-src {csp_hash(script)} 'wasm-unsafe-eval'; "
              f"style-src {csp_hash(style)}; "
              "img-src data:; base-uri 'none'; form-action 'none'")

    html = read_text(site, "index.html")
    html = replace_once(html, r'<!-- The page loads .*?-->\n<meta http-equiv="Content-Security-Policy" content="[^"]*">',
                        "<!-- The page as one file: it loads nothing, and sends nothing anywhere;\n"
                        "     the chosen file is read and checked here. -->\n"
                        f'<meta http-equiv="Content-Security-Policy" content="{policy}">')
    html = replace_once(html, r'<link rel="icon" href="quorvel\.ico">',
                        f'<link rel="icon" href="data:image/png;base64,{read_base64(site, "quorvel-192.png")}">')
    # The app's manifest and the module beside the page are of the served page.
    for link in ["apple-touch-icon", "manifest", "modulepreload"]:
        html = replace_once(html, rf'<link rel="{link}" href="[^"]*">\n', "")
    html = replace_once(html, r'<link rel="stylesheet" href="quorvel\.css">', f"<style>{style}</style>")
    html = replace_once(html, r'<script type="module" src="served_page\.js"></script>',
                        f'<script type="module">{script}</script>')
    # The link to this very file.
    html = replace_once(html, r'\n  <p id="single-file" .*?</p>\n', "")
    return html


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    site, start, output = sys.argv[1:]
    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write(single_file_page(site, start))


if __name__ == "__main__":
    main()
