#!/usr/bin/env bash
# same-exports.sh DESKTOP TARGET: the target's library is built for 64-bit Arm, and offers the app's Java machine the
# same entry and native methods as the desktop's library.
set -euo pipefail

machine=$(readelf -h "$2" | awk -F': +' '$1 ~ /Machine/ { print $2 }')
if [[ $machine != AArch64 ]]; then
    echo "$2 is built for $machine, not AArch64"
    exit 1
fi

# What a Java machine looks up: the entry that it calls on loading, and the native methods of the app's classes.
jni_exports() {
    readelf --dyn-syms --wide "$1" | awk '$7 != "UND" && $8 ~ /^(JNI_OnLoad|Java_)/ { print $8 }' | sort
}
desktop=$(jni_exports "$1")
target=$(jni_exports "$2")
if [[ $desktop != *JNI_OnLoad* ]]; then
    echo "$1 has no JNI entry"
    exit 1
fi
if [[ $desktop != "$target" ]]; then
    echo "The libraries' JNI exports differ (< desktop, > target):"
    diff <(echo "$desktop") <(echo "$target") || true
    exit 1
fi
echo "Both libraries export the same $(wc -l <<<"$desktop") JNI symbols"
