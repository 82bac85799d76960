#!/usr/bin/env bash
# Without a display, without its assets, or with a malformed template, the game says why in one line and fails.
# Usage: refuse_to_start.sh BUILD_FOLDER
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home XDG_RUNTIME_DIR=$home SDL_AUDIODRIVER=dummy

expect_refusal() {
    local cause=$1 said
    shift
    if said=$(timeout 60 "$@" 2>&1); then
        echo "started although it should not"
        return 1
    fi
    echo "$said"
    [[ $said == "trevanel: "*$cause* && $said != *$'\n'* ]]
}

expect_refusal display env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$1/trevanel"
cp "$1/trevanel" "$home/trevanel"
expect_refusal asset env SDL_VIDEODRIVER=dummy "$home/trevanel"
cp -RL "$1/assets" "$home/assets"
echo '<Unclosed' >>"$home/assets/AssetBundles/scenes/Bootstrap.xml"
expect_refusal Bootstrap.xml env SDL_VIDEODRIVER=dummy "$home/trevanel"
