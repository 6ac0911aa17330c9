#!/bin/sh
# pigmara --import with a theme and a colour file whose names are not UTF-8 (code page 932, as
# unpacked from a Windows archive): both are found and made under their own bytes.
# Usage: bytenames.sh PIGMARA
set -eu
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
in=$(printf '%s/\203\145\201\133\203\175.json' "$dir")    # テーマ.json in code page 932
out=$(printf '%s/\220\106\220\335\222\350.col' "$dir")    # 色設定.col in code page 932
printf '{"name": "Bytes", "colors": {"editor.background": "#102030"}}' >"$in"
"$program" --import "$in" "$out"
[ -f "$out" ] || { echo "no colour file under the bytes asked for" >&2; ls "$dir" >&2; exit 1; }
[ "$(ls "$dir" | wc -l)" -eq 2 ] || { echo "a file under another name" >&2; ls "$dir" >&2; exit 1; }
echo "written under its own bytes"
