# Shared by the project's scripts: installs the Debian packages a script
# needs when they are missing.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Package lists: one name a line, "#" starts a comment.
read_packages() {
    grep -v '^\s*#' "$1" | grep -v '^\s*$'
}

jobs_count() {
    nproc 2>/dev/null || echo 2
}
