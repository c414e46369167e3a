# Sourced by the Wine scripts: the environment every Wine process of ours gets.
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono/Gecko install dialogs; no Linux menu files written for our shell links.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"
