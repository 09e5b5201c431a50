# Shared by ./play and ./check.

say() { printf '\033[1m== %s\033[0m\n' "$*"; }

# install_packages play|check
install_packages() {
    local last='$' package missing=() as_root=()
    [ "$1" = check ] || last='/^\[check\]/'
    for package in $(sed -n "1,${last}{/^[a-z]/p}" tools/packages.txt); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    # Not in the list: some builds of Node.js bring an npm of their own, which Debian's conflicts with.
    [ "$1" != check ] || command -v npm >/dev/null || missing+=(npm)
    [ ${#missing[@]} -gt 0 ] || return 0

    if ! command -v apt-get >/dev/null; then
        say "This is not Debian: install what tools/packages.txt lists by hand if the build fails"
        return 0
    fi
    say "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    # Never take a package away to make room for ours: stop and say so instead.
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends --no-remove "${missing[@]}" || {
        say "apt-get could not install ${missing[*]} without removing other packages, so nothing was changed."
        say "Run 'apt-get install ${missing[*]}' yourself to see what conflicts, settle it, and start again."
        return 1
    }
}

# The third-party servers that the tests check the cloud client against.
install_peers() {
    npm ls --prefix tools/peers --silent >/dev/null && return 0
    say "Installing the test servers"
    npm install --prefix tools/peers --no-package-lock --ignore-scripts --no-audit --no-fund --loglevel=error
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building ($preset)"
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
