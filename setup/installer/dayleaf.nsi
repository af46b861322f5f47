; dayleaf's Windows installer. build-installer.sh makes it with makensis and
; defines VERSION, OUTFILE, FILES (the generated lists of what is installed)
; and HAVE_PROGRAMS32 / HAVE_PROGRAMS64 for the builds it packs; TARGET_AMD64
; makes a 64-bit installer of the 64-bit programs, FAST leaves it
; uncompressed.
;
; dayleaf keeps its data beside itself, so it is installed per user into a
; folder the user can write (never below Program Files), and the
; uninstaller keeps that data unless asked to delete it.

Unicode true
!ifdef TARGET_AMD64
  Target amd64-unicode
!endif
!ifdef FAST
  SetCompress off
!else
  SetCompressor /SOLID lzma
!endif

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh
!include x64.nsh
!include "${FILES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\dayleaf"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define PROGRAM_FILES_REFUSED "Program Files の下にはインストールできません。$\r$\ndayleaf は予定などのデータを自分のフォルダに書き込むため、書き込みのできるフォルダを選んでください。"

Name "dayleaf"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\dayleaf"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryPageLeft
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

Var madeFolder

; --- install ----------------------------------------------------------------

Section "dayleaf" SecPrograms
  SectionIn RO
  Call RefuseProgramFilesQuietly
  ; Whether the uninstaller may delete the whole folder with the data: only
  ; when this setup made it (an earlier install into the same folder counts).
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegDWORD $madeFolder HKCU "${UNINSTALL_KEY}" "FolderMadeBySetup"
  ${IfNot} ${FileExists} "$INSTDIR\*.*"
    StrCpy $madeFolder 1
  ${ElseIf} $0 != $INSTDIR
    StrCpy $madeFolder 0
  ${EndIf}
  SetOutPath "$INSTDIR"
  Call InstallPrograms
  ; Data files the user may have changed are kept on a new install.
  SetOverwrite off
  !insertmacro InstallDataFiles
  SetOverwrite on
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\dayleaf.lnk" "$INSTDIR\dayleaf.exe" "" "$INSTDIR\dayleaf.exe" 1 \
      SW_SHOWNORMAL CONTROL|SHIFT|G

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "dayleaf"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\dayleaf.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  IntOp $madeFolder $madeFolder + 0  ; empty when it was never written
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "FolderMadeBySetup" $madeFolder
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section /o "ログオン時に起動" SecLogon
  ; Quoted, so a folder with spaces cannot start another program.
  WriteRegStr HKCU "${RUN_KEY}" "dayleaf" '"$INSTDIR\dayleaf.exe" /p'
SectionEnd

!ifndef TARGET_AMD64
  !ifdef HAVE_PROGRAMS64
    Section /o "64 ビット版のプログラム" SecX64
    SectionEnd
  !endif
!endif

Function InstallPrograms
  !ifdef TARGET_AMD64
    !insertmacro InstallPrograms64
  !else ifdef HAVE_PROGRAMS64
    ${If} ${SectionIsSelected} ${SecX64}
      !insertmacro InstallPrograms64
    ${Else}
      !insertmacro InstallPrograms32
    ${EndIf}
  !else
    !insertmacro InstallPrograms32
  !endif
FunctionEnd

; True (error flag clear) when $0 is $1 or a folder below it.
Function FolderIsBelow
  StrLen $2 $1
  StrCpy $3 $0 $2
  StrCpy $4 $0 1 $2
  ClearErrors
  ${If} $2 == 0
  ${OrIf} $3 != $1
    SetErrors
  ${ElseIf} $4 != ""
  ${AndIf} $4 != "\"
    SetErrors
  ${EndIf}
FunctionEnd

; Sets the error flag when $INSTDIR is below a Program Files folder.
Function CheckInstallFolder
  ${ForEach} $5 0 1 + 1
    ${If} $5 == 0
      StrCpy $1 $PROGRAMFILES32
    ${Else}
      StrCpy $1 $PROGRAMFILES64
    ${EndIf}
    StrCpy $0 $INSTDIR
    Call FolderIsBelow
    ${IfNot} ${Errors}
      SetErrors
      Return
    ${EndIf}
  ${Next}
  ClearErrors
FunctionEnd

Function DirectoryPageLeft
  Call CheckInstallFolder
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONEXCLAMATION "${PROGRAM_FILES_REFUSED}"
    Abort
  ${EndIf}
FunctionEnd

; A silent install (/D=) gets no directory page: the folder is checked here.
Function RefuseProgramFilesQuietly
  Call CheckInstallFolder
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONEXCLAMATION "${PROGRAM_FILES_REFUSED}" /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd

; Options of a silent install: /LOGON starts dayleaf at logon, /X64 installs
; the 64-bit programs (on 64-bit Windows).
Function .onInit
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/LOGON" $R1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecLogon}
  ${EndIf}
  !ifndef TARGET_AMD64
    !ifdef HAVE_PROGRAMS64
      ${If} ${RunningX64}
        ClearErrors
        ${GetOptions} $R0 "/X64" $R1
        ${IfNot} ${Errors}
          !insertmacro SelectSection ${SecX64}
        ${EndIf}
      ${Else}
        SectionSetText ${SecX64} ""
      ${EndIf}
    !endif
  !endif
FunctionEnd

; --- uninstall --------------------------------------------------------------

Section "un.dayleaf" UnSecPrograms
  SectionIn RO
  !insertmacro RemovePrograms
  Delete "$INSTDIR\uninstall.exe"
  Delete "$SMPROGRAMS\dayleaf.lnk"
  Delete "$SMSTARTUP\dayleaf.lnk"
  ; The Run value goes only when it starts this copy (quoted or not).
  ReadRegStr $0 HKCU "${RUN_KEY}" "dayleaf"
  ${If} $0 == '"$INSTDIR\dayleaf.exe" /p'
  ${OrIf} $0 == "$INSTDIR\dayleaf.exe /p"
    DeleteRegValue HKCU "${RUN_KEY}" "dayleaf"
  ${EndIf}
SectionEnd

Section /o "un.データも削除する" UnSecData
  ReadRegDWORD $0 HKCU "${UNINSTALL_KEY}" "FolderMadeBySetup"
  ${If} $0 == 1
    RMDir /r "$INSTDIR"
  ${Else}
    MessageBox MB_OK|MB_ICONINFORMATION "このフォルダはセットアップが作ったものではないため、データは残しました。$\r$\n$INSTDIR" /SD IDOK
  ${EndIf}
SectionEnd

Section "-un.finish"
  RMDir "$INSTDIR"  ; only when nothing is left in it
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
