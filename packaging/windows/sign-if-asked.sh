#!/usr/bin/env bash
# Signs a Windows program in place with osslsigncode (Debian package
# osslsigncode) when a certificate is given, and else leaves it as it is:
#
#   QUORVEL_SIGN_PKCS12     the PKCS#12 file (.p12, .pfx) with the key and
#                           its certificate chain
#   QUORVEL_SIGN_PASSWORD   its password
#   QUORVEL_SIGN_TIMESTAMP  optional: the address of an RFC 3161 time-stamp
#                           server, so that the signature outlives the
#                           certificate
#
#   packaging/windows/sign-if-asked.sh FILE
set -euo pipefail

file=$1
fail() { printf 'sign-if-asked: %s\n' "$*" >&2; exit 1; }

[ -n "${QUORVEL_SIGN_PKCS12:-}" ] || exit 0
[ -f "$QUORVEL_SIGN_PKCS12" ] || fail "QUORVEL_SIGN_PKCS12 names no file: $QUORVEL_SIGN_PKCS12"
[ -n "${QUORVEL_SIGN_PASSWORD+set}" ] || fail "QUORVEL_SIGN_PKCS12 is given, QUORVEL_SIGN_PASSWORD is not"
command -v osslsigncode >/dev/null || fail "osslsigncode is missing (Debian package osslsigncode)"

timestamp=()
[ -z "${QUORVEL_SIGN_TIMESTAMP:-}" ] || timestamp=(-ts "$QUORVEL_SIGN_TIMESTAMP")
signed="$file.signed"
trap 'rm -f "$signed"' EXIT
# The password goes through a pipe, not the command line, where every user
# of the machine could read it.
printf '%s' "$QUORVEL_SIGN_PASSWORD" |
  osslsigncode sign -pkcs12 "$QUORVEL_SIGN_PKCS12" -readpass /dev/stdin -h sha256 -n Quorvel \
    "${timestamp[@]}" -in "$file" -out "$signed" >/dev/null ||
  fail "could not sign $file"
mv "$signed" "$file"
