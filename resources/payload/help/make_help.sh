#!/usr/bin/env bash
# Compiles the viewer's two help files with chmcmd (Debian package fp-utils).
# The results are committed; run this only after changing the help pages.
# Usage: resources/payload/help/make_help.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
files=$here/../files
(cd "$here/english" && chmcmd --verbosity 0 fqshow32.hhp >/dev/null 2>&1 && mv fqshow32.chm "$files/")
(cd "$here/deutsch" && chmcmd --verbosity 0 fqshow32_deutsch.hhp >/dev/null 2>&1 && mv fqshow32_deutsch.chm "$files/Help/")
