# The Debian packages the project needs; sourced by the other tools.
KIRVO_PACKAGES="cmake ninja-build g++ libgtest-dev libbenchmark-dev tmux"

# Installs whichever of them this machine lacks.
kirvo_install_packages() {
  local missing=""
  for p in $KIRVO_PACKAGES "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  if [ -n "$missing" ]; then
    echo "Installing:$missing"
    local sudo=""
    [ "$(id -u)" = 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
  fi
}
