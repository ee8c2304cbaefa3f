#!/usr/bin/env bash
# arm-sysroot.sh FOLDER: unpacks Debian's 64-bit Arm builds of the libraries that the Arm build links beyond the C and
# C++ runtimes (those of libtarnaby.so and of its tests, with what they need) into FOLDER, once for each list of
# packages. Nothing is installed: apt keeps its lists and downloads in FOLDER's own state, from the sources that this
# machine's apt is set up with, and dpkg is only asked to unpack.
set -euo pipefail

wanted=(
    libgles-dev libegl-dev libfreetype-dev libglm-dev libstb-dev # drawing
    libegl-mesa0 libgl1-mesa-dri # the software GL that the tests draw with
    rapidjson-dev libcjson-dev libsqlite3-dev libcurl4-openssl-dev libpugixml-dev libzip-dev zlib1g-dev # data
    libcpp-httplib-dev) # the tests' server
# What the cross compiler brings with it.
given=" libc6 libc6-dev libgcc-s1 libstdc++6 gcc-12-base "

sysroot=$(readlink -m "$1")
[[ -e $sysroot/.complete && $(<"$sysroot"/.complete) == "${wanted[*]}" ]] && exit 0

state=$sysroot.apt
rm -rf "$sysroot" "$state"
mkdir -p "$state"/lists/partial "$state"/cache/archives/partial "$state"/debs
touch "$state"/status
apt=(-q -o Dir::State="$state" -o Dir::State::Lists="$state/lists" -o Dir::State::status="$state/status"
     -o Dir::Cache="$state/cache" -o APT::Architecture=arm64 -o APT::Architectures=arm64
     -o APT::Sandbox::User="$(id -un)")

echo "Fetching Debian's Arm builds of ${wanted[*]} into $sysroot"
apt-get "${apt[@]}" update >"$state"/update.log || { cat "$state"/update.log >&2; exit 1; }

# Each package's dependencies, as far as the cross compiler does not bring them.
packages=()
queue=("${wanted[@]}")
while ((${#queue[@]})); do
    package=${queue[0]}
    queue=("${queue[@]:1}")
    [[ $given == *" $package "* || " ${packages[*]} " == *" $package "* ]] && continue
    packages+=("$package")
    mapfile -t -O "${#queue[@]}" queue < <(apt-cache "${apt[@]}" depends --no-recommends --no-suggests \
        --no-conflicts --no-breaks --no-replaces --no-enhances "$package" |
        awk '$1 ~ /^\|?(Pre)?Depends:$/ && $2 !~ /^</ { print $2 }')
done

(cd "$state"/debs && apt-get "${apt[@]}" download "${packages[@]}" >/dev/null)
for deb in "$state"/debs/*.deb; do
    dpkg-deb -x "$deb" "$sysroot"
done
# A link that names a file of the target's root is made to point at the same file in the folder.
find "$sysroot" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
    ln -sfnr "$sysroot$(readlink "$link")" "$link"
done
rm -rf "$state"
echo "${wanted[*]}" >"$sysroot"/.complete
echo "Unpacked ${packages[*]}"
