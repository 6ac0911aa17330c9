#!/usr/bin/env bash
# Usage: translations_complete.sh LUPDATE SOURCE_DIR
# Fails, saying what to do, when translations/pigmara_en.ts lacks a text of the sources, keeps
# one they no longer have, or has a text without its English.
set -euo pipefail
lupdate=$1
cd "$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp translations/pigmara_en.ts "$tmp/"
"$lupdate" -silent -locations none -no-obsolete -source-language ja -target-language en \
    src -ts "$tmp/pigmara_en.ts"
status=0
if ! cmp -s translations/pigmara_en.ts "$tmp/pigmara_en.ts"; then
    echo "translations/pigmara_en.ts does not hold the texts of the sources as they are now:"
    diff -u translations/pigmara_en.ts "$tmp/pigmara_en.ts" | head -60 || true
    status=1
fi
if grep -q 'type="unfinished"\|<translation></translation>\|<translation/>' "$tmp/pigmara_en.ts"
then
    echo "These texts have no English yet:"
    grep -B2 'type="unfinished"\|<translation></translation>\|<translation/>' \
        "$tmp/pigmara_en.ts" | grep '<source>' | head -40 || true
    status=1
fi
if [ "$status" -ne 0 ]; then
    echo "Run bash scripts/update-translations, write the English of each entry marked"
    echo "unfinished in translations/pigmara_en.ts (and drop its type=\"unfinished\"), commit it."
fi
exit "$status"
