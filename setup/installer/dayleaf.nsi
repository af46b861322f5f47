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
; The facts of an install, kept in its own folder: the uninstaller of that
; folder trusts them, and nothing another install wrote.
!define INSTALL_FACTS "setup.ini"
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
Var uninstallData

; --- install ----------------------------------------------------------------

Section "dayleaf" SecPrograms
  SectionIn RO
  Call RefuseProgramFilesQuietly
  ; Whether the uninstaller may delete the whole folder with the data: only
  ; when a setup made it. An earlier install into this folder knows; a
  ; folder that is already there, even empty, is the user's.
  ReadINIStr $madeFolder "$INSTDIR\${INSTALL_FACTS}" "install" "FolderMadeBySetup"
  ${If} $madeFolder != 1
    ${If} ${FileExists} "$INSTDIR"
    ${OrIf} ${FileExists} "$INSTDIR\*.*"
      StrCpy $madeFolder 0
    ${Else}
      StrCpy $madeFolder 1
    ${EndIf}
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
  DeleteRegValue HKCU "${UNINSTALL_KEY}" "FolderMadeBySetup"  ; written by earlier setups
  WriteINIStr "$INSTDIR\${INSTALL_FACTS}" "install" "FolderMadeBySetup" $madeFolder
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

; $0 as the file system names it: a full path with backslashes, short names
; long, junctions and links followed, no trailing "\". The part that does
; not exist yet is kept as typed below the part that does.
Function LongFullPath
  Push $1
  Push $2
  Push $3
  Push $4
  System::Call 'kernel32::GetFullPathNameW(w r0, i ${NSIS_MAX_STRLEN}, w .r1, p 0) i .r2'
  ${If} $2 <> 0
    StrCpy $0 $1
  ${EndIf}
  StrCpy $3 ""  ; what does not exist yet
  ${Do}
    System::Call 'kernel32::GetFileAttributesW(w r0) i .r1'
    ${IfThen} $1 != -1 ${|} ${ExitDo} ${|}
    ${GetFileName} $0 $1
    ${GetParent} $0 $2
    ${If} $2 == ""
    ${OrIf} $2 == $0
      ${ExitDo}
    ${EndIf}
    StrCpy $3 "\$1$3"
    StrCpy $0 $2
  ${Loop}
  ; 0x02000000: FILE_FLAG_BACKUP_SEMANTICS, so that a folder opens.
  System::Call 'kernel32::CreateFileW(w r0, i 0, i 7, p 0, i 3, i 0x02000000, p 0) p .r4'
  ${If} $4 != -1
    System::Call 'kernel32::GetFinalPathNameByHandleW(p r4, w .r1, i ${NSIS_MAX_STRLEN}, i 0) i .r2'
    System::Call 'kernel32::CloseHandle(p r4)'
    ${If} $2 <> 0
      StrCpy $2 $1 4
      ${If} $2 == "\\?\"
        StrCpy $1 $1 "" 4
      ${EndIf}
      StrCpy $0 $1
    ${EndIf}
  ${EndIf}
  ; No trailing separator, except after a bare drive.
  StrCpy $2 $0 1 -1
  ${IfThen} $2 == "\" ${|} StrCpy $0 $0 -1 ${|}
  StrCpy $0 "$0$3"
  StrLen $4 $0
  ${IfThen} $4 == 2 ${|} StrCpy $0 "$0\" ${|}
  Pop $4
  Pop $3
  Pop $2
  Pop $1
FunctionEnd

; Sets the error flag when $INSTDIR is below a Program Files folder, however
; either is spelt (short names, forward slashes, a junction).
Function CheckInstallFolder
  StrCpy $0 $INSTDIR
  Call LongFullPath
  StrCpy $6 $0
  ${ForEach} $5 0 1 + 1
    ${If} $5 == 0
      StrCpy $0 $PROGRAMFILES32
    ${Else}
      StrCpy $0 $PROGRAMFILES64
    ${EndIf}
    Call LongFullPath
    StrCpy $1 $0
    StrCpy $0 $6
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

; Deletes the shortcut $0 when it starts this copy's dayleaf.
Function un.DeleteOwnShortcut
  ${IfNot} ${FileExists} $0
    Return
  ${EndIf}
  StrCpy $1 ""
  ; IShellLinkW through IPersistFile::Load, then GetPath.
  System::Call 'ole32::CoCreateInstance(g "{00021401-0000-0000-C000-000000000046}", p 0, i 1, g "{000214F9-0000-0000-C000-000000000046}", *p .r2) i .r3'
  ${If} $3 == 0
    System::Call '$2->0(g "{0000010B-0000-0000-C000-000000000046}", *p .r4) i .r3'
    ${If} $3 == 0
      System::Call '$4->5(w r0, i 0) i .r3'
      ${If} $3 == 0
        System::Call '$2->3(w .r1, i ${NSIS_MAX_STRLEN}, p 0, i 0)'
      ${EndIf}
      System::Call '$4->2()'
    ${EndIf}
    System::Call '$2->2()'
  ${EndIf}
  ${If} $1 == "$INSTDIR\dayleaf.exe"
    Delete $0
  ${EndIf}
FunctionEnd

Section "un.dayleaf" UnSecPrograms
  SectionIn RO
  ; Read before anything goes: the data may only go with a folder setup made.
  ReadINIStr $uninstallData "$INSTDIR\${INSTALL_FACTS}" "install" "FolderMadeBySetup"
  !insertmacro RemovePrograms
  Delete "$INSTDIR\uninstall.exe"
  ; Shortcuts and the logon start of another install stay.
  StrCpy $0 "$SMPROGRAMS\dayleaf.lnk"
  Call un.DeleteOwnShortcut
  StrCpy $0 "$SMSTARTUP\dayleaf.lnk"
  Call un.DeleteOwnShortcut
  ; The Run value goes only when it starts this copy (quoted or not).
  ReadRegStr $0 HKCU "${RUN_KEY}" "dayleaf"
  ${If} $0 == '"$INSTDIR\dayleaf.exe" /p'
  ${OrIf} $0 == "$INSTDIR\dayleaf.exe /p"
    DeleteRegValue HKCU "${RUN_KEY}" "dayleaf"
  ${EndIf}
SectionEnd

Section /o "un.データも削除する" UnSecData
  ${If} $uninstallData == 1
    RMDir /r "$INSTDIR"
  ${Else}
    MessageBox MB_OK|MB_ICONINFORMATION "このフォルダはセットアップが作ったものではないため、データは残しました。$\r$\n$INSTDIR" /SD IDOK
  ${EndIf}
SectionEnd

Section "-un.finish"
  Delete "$INSTDIR\${INSTALL_FACTS}"
  RMDir "$INSTDIR"  ; only when nothing is left in it
  ; A folder setup made that keeps the user's data is still setup's.
  ${If} ${FileExists} "$INSTDIR\*.*"
  ${AndIf} $uninstallData == 1
    WriteINIStr "$INSTDIR\${INSTALL_FACTS}" "install" "FolderMadeBySetup" 1
  ${EndIf}
  ; The uninstall entry goes only when it is this copy's.
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ${EndIf}
SectionEnd

; Options of a silent uninstall: /DATA deletes the data too, when setup made
; the folder.
Function un.onInit
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/DATA" $R1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${UnSecData}
  ${EndIf}
FunctionEnd
