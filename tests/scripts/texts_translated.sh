#!/usr/bin/env bash
# Every text a person reads goes through Qt's translation, and the English
# translation has every one: no string literal in src/ holds Cyrillic outside
# tr(), translate() and their markers; no QStringLiteral holds letters but an
# object's name, a resource, a settings key or what untranslated.txt allows;
# lupdate run on the sources finds the English .ts as it stands, with nothing
# unfinished, and lrelease finishes every entry; the same of the Russian .ts,
# which holds the plural forms of the source's counts alone.
# Usage: texts_translated.sh SOURCE_DIR LUPDATE LRELEASE
set -euo pipefail
source_dir=$1
lupdate=$2
lrelease=$3
cd "$source_dir"
allowed=tests/scripts/untranslated.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each file's string literals, once the comments and the translated texts are gone.
perl -0777 -ne '
    my $file = $ARGV;
    s{//[^\n]*}{}g;
    my $literal = qr/"(?:[^"\\\n]|\\.)*"/;
    s{\b(?:tr|translate|QT_TR_NOOP|QT_TRANSLATE_NOOP3?)\s*\(\s*(?:$literal\s*,\s*)?(?:$literal\s*)+}{}g;
    while (/"((?:[^"\\\n]|\\.)*)"/g) {
        my $text = $1;
        print "$file\tcyrillic\t$text\n" if $text =~ /[\x{D0}\x{D1}]/;
    }
    while (/([^\n]*)QStringLiteral\(\s*"((?:[^"\\\n]|\\.)*)"/g) {
        my ($before, $text) = ($1, $2);
        next unless $text =~ /[A-Za-z]/;
        next if $before =~ /setObjectName|findChild|objectName/;
        next if $text =~ m{^:/} || $text =~ m{^[a-z]+/[a-zA-Z]+$};
        print "$file\tletters\t$text\n";
    }
' $(find src -name '*.cpp' -o -name '*.h' | sort) >"$work/found"

status=0
while IFS=$'\t' read -r file kind text; do
    if grep -qxF "$(printf '%s\t%s' "$file" "$text")" <(cut -f1,2 "$allowed"); then
        continue
    fi
    echo "$file: $kind: $text" >&2
    status=1
done <"$work/found"

# A language's .ts as lupdate makes it, every entry finished.
check_ts() {
    local language=$1
    shift
    local ts=translations/tromel_$language.ts
    cp "$ts" "$work/tromel_$language.ts"
    "$lupdate" -locations none -no-obsolete -source-language ru_RU "$@" src -ts "$work/tromel_$language.ts" \
        >"$work/lupdate_$language.log" 2>&1
    cat "$work/lupdate_$language.log"
    if ! diff -u "$ts" "$work/tromel_$language.ts"; then
        echo "$ts is not what lupdate makes of the sources" >&2
        status=1
    fi
    if grep -E 'type="(unfinished|vanished|obsolete)"' "$work/tromel_$language.ts"; then
        echo "$ts has entries that are not finished" >&2
        status=1
    fi
    "$lrelease" "$work/tromel_$language.ts" -qm "$work/tromel_$language.qm" | tee "$work/lrelease_$language.log"
    grep -q ' 0 unfinished' "$work/lrelease_$language.log" || status=1
}
check_ts en -target-language en_US
check_ts ru -target-language ru_RU -pluralonly
exit $status
