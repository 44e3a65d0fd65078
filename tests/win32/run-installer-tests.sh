#!/usr/bin/env bash
# Tests the installer of the Windows program: builds it signed with a
# throwaway certificate and requires osslsigncode to accept the signatures,
# builds it again without a certificate and requires that nothing is signed,
# then installs it under Wine in a fresh prefix, silently and over an older
# version, checks what the installer left there with QuorvelInstallTests.exe
# (a tip file opened as the Explorer opens it included), uninstalls it
# silently and requires that the prefix is as it was before the install.
# Last, an uninstall leaves .lvx to a program that has taken it over.
#
#   tests/win32/run-installer-tests.sh [build folder]     (default: build-win)
#
# run-wine-tests.sh configures the build folder, installs what this needs
# (nsis, osslsigncode, openssl, Wine, Xvfb) and calls it. Everything it makes
# lives in <build folder>/installer-tests.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

say() { printf 'run-installer-tests: %s\n' "$*" >&2; }
fail() { say "FAILED: $*"; exit 1; }

find_wine() {
  command -v wine 2>/dev/null || command -v wine64 2>/dev/null || echo /usr/lib/wine/wine64
}
find_wineserver() {
  command -v wineserver 2>/dev/null || echo /usr/lib/wine/wineserver
}

# --- signing, and no signature without a certificate -----------------------

make_certificate() {
  local folder=$1 password=$2
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Quorvel Testsignatur" \
    -addext "extendedKeyUsage=codeSigning" -keyout "$folder/key.pem" -out "$folder/cert.pem" 2>/dev/null
  openssl pkcs12 -export -inkey "$folder/key.pem" -in "$folder/cert.pem" -out "$folder/cert.p12" \
    -passout "pass:$password"
}

verify_signed() {
  osslsigncode verify -in "$1" -CAfile "$2" >"$work/verify.log" 2>&1 ||
    { cat "$work/verify.log" >&2; fail "osslsigncode does not accept the signature of $1"; }
}

verify_unsigned() {
  if osslsigncode extract-signature -in "$1" -out "$work/signature.der" >/dev/null 2>&1; then
    fail "$1 is signed, though no certificate was given"
  fi
}

test_signing() {
  local password="Wegwerf-$$"
  make_certificate "$work" "$password"
  say "building the installer signed with a throwaway certificate"
  QUORVEL_SIGN_PKCS12="$work/cert.p12" QUORVEL_SIGN_PASSWORD="$password" \
    cmake --build "$build" --target installer >/dev/null
  verify_signed "$build/installer/Quorvel.exe" "$work/cert.pem"
  verify_signed "$setup" "$work/cert.pem"
  cp "$setup" "$work/signed-setup.exe"
  cp "$build/installer/Quorvel.exe" "$work/signed-Quorvel.exe"

  say "building the installer without a certificate"
  env -u QUORVEL_SIGN_PKCS12 -u QUORVEL_SIGN_PASSWORD cmake --build "$build" --target installer >/dev/null
  verify_unsigned "$build/installer/Quorvel.exe"
  verify_unsigned "$setup"
}

# An installer of the same program that calls itself 02.09, to install over.
make_older_installer() {
  makensis -V2 -NOCD -DVERSION=02.09 -DVERSION_NUMBERS=2.9.0.0 -DPROGRAM="$build/installer/Quorvel.exe" \
    -DICON="$root/resources/quorvel.ico" -DOUTFILE="$work/older-setup.exe" -DSIGN=true \
    "$root/packaging/windows/quorvel.nsi"
}

# --- under Wine ------------------------------------------------------------

# The prefix's files and registry, without what Wine rewrites at every start
# (the times beside each key, the date of its display driver). Taken after a
# restart: the uninstaller runs from a copy in the temporary folder, which it
# leaves to be deleted at the next start of Windows, as uninstallers do. Wine
# deletes the copy then but not its folder, so an empty folder of that copy
# is no leftover; anything in it would be.
snapshot() {
  "$wine" wineboot -r </dev/null >/dev/null 2>&1
  "$wineserver" -w
  (cd "$WINEPREFIX/drive_c" && find . ! -empty -o ! -ipath './users/*/Temp/~nsu*.tmp' | LC_ALL=C sort)
  local hive
  for hive in system.reg user.reg userdef.reg; do
    sed -e '/^#time=/d' -e '/^"DriverDateData"=/d' -e 's/^\(\[.*\]\) [0-9]*$/\1/' -e "s|^|$hive: |" \
      "$WINEPREFIX/$hive"
  done
}

wine_and_wait() {
  "$wine" "$@" </dev/null
  "$wineserver" -w
}

test_under_wine() {
  export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  wine=$(find_wine)
  wineserver=$(find_wineserver)
  say "making a fresh Wine prefix $WINEPREFIX"
  rm -rf "$WINEPREFIX"
  "$wine" wineboot -i </dev/null >/dev/null 2>&1
  # Xvfb has no window manager; Wine's virtual desktop stands in for one.
  "$wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f >/dev/null
  "$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1024x768 /f >/dev/null
  "$wineserver" -w
  # A first program on the display makes Wine record its display adapter
  # and network cards; that happens before the install, not during it.
  wine_and_wait "$build/QuorvelInstallTests.exe" --gtest_list_tests >/dev/null
  snapshot >"$work/before.txt"

  say "installing 02.09, then the signed 02.10 over it, silently"
  wine_and_wait "$work/older-setup.exe" /S
  wine_and_wait "$work/signed-setup.exe" /S
  local folder="$WINEPREFIX/drive_c/Program Files/Quorvel"
  verify_signed "$folder/Quorvel.exe" "$work/cert.pem"
  verify_signed "$folder/Uninstall.exe" "$work/cert.pem"

  local status=0
  (cd "$build" && QUORVEL_BUILT_PROGRAM="Z:${work//\//\\}\\signed-Quorvel.exe" \
    "$wine" QuorvelInstallTests.exe </dev/null) || status=$?
  "$wineserver" -w
  [ "$status" -eq 0 ] || fail "QuorvelInstallTests.exe"

  say "uninstalling silently"
  wine_and_wait 'C:\Program Files\Quorvel\Uninstall.exe' /S
  [ ! -e "$folder" ] || fail "the uninstaller left $folder"
  snapshot >"$work/after.txt"
  diff -u "$work/before.txt" "$work/after.txt" >"$work/left-behind.diff" ||
    { cat "$work/left-behind.diff" >&2; fail "the prefix is not as it was before the install"; }
  say "the uninstaller left the prefix as it was"

  say "installing again and giving .lvx to another program before uninstalling"
  wine_and_wait "$work/signed-setup.exe" /S
  "$wine" reg add 'HKLM\Software\Classes\.lvx' /ve /t REG_SZ /d Anderes.Programm /f >/dev/null
  wine_and_wait 'C:\Program Files\Quorvel\Uninstall.exe' /S
  "$wine" reg query 'HKLM\Software\Classes\.lvx' /ve 2>/dev/null | grep -q 'Anderes\.Programm' ||
    fail "the uninstaller took .lvx from the program that has it now"
  if "$wine" reg query 'HKLM\Software\Classes\Quorvel.Tippdatei' >/dev/null 2>&1; then
    fail "the uninstaller left Quorvel.Tippdatei"
  fi
  "$wineserver" -w
}

if [ "${1:-}" = --under-display ]; then
  build=$2 work=$3 setup=$4
  test_under_wine
  exit 0
fi

build=$(cd "${1:-$root/build-win}" && pwd)
work="$build/installer-tests"
rm -rf "$work"
mkdir -p "$work"
cmake --build "$build" --target installer QuorvelInstallTests -j 2 >/dev/null
setup=$(ls "$build"/Quorvel-*-Setup.exe | head -n 1)

test_signing
make_older_installer
# The timeout only ends a run that hangs; no test measures time.
timeout 900 xvfb-run -a -s "-screen 0 1024x768x24" "$0" --under-display "$build" "$work" "$setup" </dev/null
say "passed"
