#!/usr/bin/env bash
# Runs a stage of tools/setup.sh inside a root of another Debian release, so that the
# project is built and tested against that release's Qt and compiler:
#
#   tools/distro.sh RELEASE STAGE
#
# RELEASE is a Debian code name (trixie: Qt 6.8; sid: the newest Qt). STAGE is
#   test      tools/setup.sh test: the whole suite, the example against an installation
#             and the Designer plugin in that release's Qt Designer
#   package   tools/setup.sh package, then tools/check-package.sh: lintian, the installed
#             finder and the example against the installed packages
#   run       tools/setup.sh run, on the caller's X display or Wayland socket
#   shell     an interactive shell in the copy of the tree
#
# The root is made once with debootstrap and kept between runs under
#   ${VANTREL_ROOTS:-${XDG_CACHE_HOME:-$HOME/.cache}/vantrel/roots}/RELEASE
# together with its packages, its ccache store and its build folders. The stage builds in
# a copy of the caller's tree (its tracked and unignored files) at /src/vantrel inside the
# root; the caller's tree is never written. Needs root, debootstrap and rsync.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

release=${1:-}
stage=${2:-}
case "$release" in
  ''|-*) echo "usage: tools/distro.sh RELEASE test|package|run|shell" >&2; exit 2 ;;
esac
case "$stage" in
  test|package|run|shell) ;;
  *) echo "usage: tools/distro.sh RELEASE test|package|run|shell" >&2; exit 2 ;;
esac
if [ "$(id -u)" -ne 0 ]; then
  echo "tools/distro.sh makes and enters a root with debootstrap and chroot: run it as root" >&2
  exit 1
fi

roots=${VANTREL_ROOTS:-${XDG_CACHE_HOME:-$HOME/.cache}/vantrel/roots}
mkdir -p "$roots"
roots=$(realpath "$roots")
root=$roots/$release
mirror=${VANTREL_DEBIAN_MIRROR:-http://deb.debian.org/debian}

need_host_tools() {
  local missing=()
  command -v debootstrap >/dev/null || missing+=(debootstrap)
  command -v rsync >/dev/null || missing+=(rsync)
  [ ${#missing[@]} -eq 0 ] && return
  DEBIAN_FRONTEND=noninteractive apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Mounts left behind by a run that was killed; removing a root through a bound /dev
# would reach the machine's own.
release_stale_mounts() {
  local target
  awk -v root="$root/" 'index($2 "/", root) == 1 { print $2 }' /proc/mounts | sort -r |
    while read -r target; do umount -lR "$target" 2>/dev/null || true; done
}

# A root that was only half made (an interrupted debootstrap) is made again from scratch.
make_root() {
  [ -e "$root/.complete" ] && return
  echo "--- making the $release root in $root"
  rm -rf --one-file-system "$root"
  mkdir -p "$roots"
  # ccache and the apt tools first: tools/setup.sh installs the rest inside.
  debootstrap --variant=minbase --include=ca-certificates,ccache,dpkg-dev "$release" "$root" "$mirror"
  # Packages install without starting their services: the root runs none.
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod +x "$root/usr/sbin/policy-rc.d"
  # A mirror that serves a fixed snapshot of the archive serves release files past their
  # validity, which apt would otherwise refuse.
  echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99snapshot-mirror"
  touch "$root/.complete"
}

mounted=()
mount_into_root() {
  local target
  for target in proc sys dev dev/pts dev/shm run/shm tmp/.X11-unix; do
    mkdir -p "$root/$target"
  done
  mount -t proc proc "$root/proc" && mounted+=("$root/proc")
  mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys" && mounted+=("$root/sys")
  mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev" && mounted+=("$root/dev")
  # The caller's X server, for the run stage.
  if [ -d /tmp/.X11-unix ]; then
    mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" && mounted+=("$root/tmp/.X11-unix")
  fi
  cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
}

# A build or test inside outlives the chroot that started it when the caller is killed;
# it would go on in the copy beside the next run's and lose its /proc and /dev midway.
# They are asked to end first, so that make removes what it was writing, then killed.
end_processes_in_root() {
  local signal pid found
  for signal in TERM KILL; do
    found=
    for pid in /proc/[0-9]*; do
      [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ] || continue
      kill "-$signal" "${pid#/proc/}" 2>/dev/null && found=yes
    done
    [ -n "$found" ] || break
    [ "$signal" = TERM ] && sleep 2
  done
  return 0
}

unmount_root() {
  local i
  end_processes_in_root
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -R "${mounted[i]}" 2>/dev/null || umount -lR "${mounted[i]}" 2>/dev/null || true
  done
}

# The copy keeps its build folders between runs. Files are compared by content, and only
# changed ones are written, so that a fresh clone of the same tree, whose files all have
# new times, rebuilds nothing, and a changed tree rebuilds only what its changes touch.
copy_tree() {
  mkdir -p "$root/src/vantrel"
  rsync -rlp --checksum --delete --filter=':- .gitignore' --exclude=/.git \
    "$here/" "$root/src/vantrel/"
}

stage_command() {
  case "$stage" in
    test) echo "tools/setup.sh test" ;;
    package) echo "tools/setup.sh package && tools/check-package.sh build/package/packages shots/$release" ;;
    run) echo "tools/setup.sh run" ;;
    shell) echo "exec bash -i" ;;
  esac
}

in_root() {
  chroot "$root" /usr/bin/env -i \
    HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" \
    DISPLAY="${DISPLAY:-}" XAUTHORITY="${XAUTHORITY:-}" \
    CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=/src/vantrel CCACHE_NOHASHDIR=1 \
    bash -c "cd /src/vantrel && $1"
}

need_host_tools
# One run at a time in a root; a second waits for the first.
exec 9>"$roots/$release.lock"
flock 9
end_processes_in_root
release_stale_mounts
make_root
trap unmount_root EXIT
mount_into_root
copy_tree
# A run cut short during an installation leaves packages half configured.
chroot "$root" dpkg --configure -a
echo "--- $release: $(stage_command) (Qt $(chroot "$root" dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo 'not installed yet'))"
in_root "$(stage_command)"
