#!/usr/bin/env bash
# Makes (or refreshes) a 64-bit Wine prefix for running dayleaf:
#   scripts/wine-prefix.sh <prefix-dir> <folder-with-doubles>
# - Japanese locale (ANSI code page 932) and fonts that show Japanese text;
# - the screen-reader doubles from <folder-with-doubles> (vbpctk_voice.dll,
#   PCTKUSR.dll, sapi_voice_double.dll, uiautomationcore.dll) copied into the
#   prefix's system folder, the speech object registered as "VbPCTK.Voice" and
#   the SAPI double as the system's voice class. Wine's own UI Automation
#   stays in use unless a case asks for the double ("uiautomationcore=n").
# Run again, it only does what changed; with nothing to do it takes well under a second.
set -euo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 <prefix-dir> <folder-with-doubles>" >&2
  exit 2
fi
prefix=$(realpath -m "$1")
doubles=$(realpath "$2")

export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all LANG=ja_JP.UTF-8
# No Mono or Gecko install dialogs: the programs need neither. No menu
# builder: it would copy the prefix's Start menu to the desktop outside it.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
unset DISPLAY  # nothing here shows a window

system32=$prefix/drive_c/windows/system32
changed=0

if [[ ! -f $prefix/system.reg ]]; then
  echo "wine-prefix: creating $prefix"
  mkdir -p "$prefix"
  wine wineboot -i >/dev/null 2>&1
  wineserver -w
  changed=1
fi

# Wine shows Japanese with these faces in place of the Windows ones.
if ! grep -qF 'Fonts\\Replacements' "$prefix/user.reg"; then
  fonts_reg=$(mktemp --suffix=.reg)
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
    for face in "MS UI Gothic" "MS PGothic" "ＭＳ Ｐゴシック" "MS Shell Dlg" "MS Shell Dlg 2" \
                "Meiryo" "メイリオ" "Yu Gothic UI" "MS Mincho" "ＭＳ 明朝" "MS PMincho" "ＭＳ Ｐ明朝"; do
      printf '"%s"="Noto Sans CJK JP"\r\n' "$face"
    done
    for face in "MS Gothic" "ＭＳ ゴシック"; do
      printf '"%s"="Noto Sans Mono CJK JP"\r\n' "$face"
    done
  } | iconv -f UTF-8 -t UTF-16 >"$fonts_reg"  # UTF-16 with byte-order mark
  wine regedit /S "$(winepath -w "$fonts_reg")" >/dev/null 2>&1
  rm -f "$fonts_reg"
  changed=1
fi

register=0
grep -q 'VbPCTK.Voice' "$prefix/system.reg" || register=1
grep -q 'sapi_voice_double' "$prefix/system.reg" || register=1
for dll in vbpctk_voice.dll PCTKUSR.dll sapi_voice_double.dll uiautomationcore.dll; do
  if [[ ! -f $doubles/$dll ]]; then
    echo "wine-prefix: $doubles/$dll is missing (build the e2e doubles first)" >&2
    exit 1
  fi
  if ! cmp -s "$doubles/$dll" "$system32/$dll"; then
    cp "$doubles/$dll" "$system32/$dll"
    register=1
  fi
done

if ((register)); then
  wine regsvr32 /s 'C:\windows\system32\vbpctk_voice.dll' >/dev/null 2>&1
  wine regsvr32 /s 'C:\windows\system32\sapi_voice_double.dll' >/dev/null 2>&1
  changed=1
fi

if ((changed)); then
  wineserver -w  # registry written to disk before anyone copies or checks it
  grep -q 'VbPCTK.Voice' "$prefix/system.reg" || {
    echo "wine-prefix: registering VbPCTK.Voice failed" >&2
    exit 1
  }
  grep -q 'sapi_voice_double' "$prefix/system.reg" || {
    echo "wine-prefix: registering the SAPI voice double failed" >&2
    exit 1
  }
  echo "wine-prefix: ready"
fi
