; SPDX-License-Identifier: GPL-3.0-or-later
; The installer of the Windows program, made by makensis from the deployed folder (the build's
; windows-installer target defines VERSION, FOLDER, FILES, UNFILES, ICON, LICENSE and OUTFILE).
; It installs for all users or for the current user alone, adds a Start menu entry, opens .vlk
; files with the editor and offers "Edit with Script Velkar" on .cmd files without touching what
; opening one does. The uninstaller removes what was installed, and nothing of the user's: scripts,
; the settings under HKCU\Software\Brightfold\Script Velkar and the journals in
; %LOCALAPPDATA%\Script Velkar stay.
; Silently: script-velkar-setup.exe /S [/AllUsers | /CurrentUser] [/D=C:\Folder]

Unicode true
; A 64-bit installer for the 64-bit program (Wine as Debian ships it runs no 32-bit one).
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define APP "Script Velkar"
!define EXE "script-velkar.exe"
!define PROGID "ScriptVelkar.Script"
!define EDIT_VERB "ScriptVelkar.Edit"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ScriptVelkar"
!define CLASSES "Software\Classes"

Name "${APP}"
OutFile "${OUTFILE}"
BrandingText "${APP} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "${APP}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${APP} ${VERSION} Setup"
VIAddVersionKey /LANG=0 "CompanyName" "Brightfold"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright 2026 Brightfold. GNU General Public License, version 3 or later."

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!include MultiUser.nsh
!include MUI2.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenceNote)"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The program's own languages; the installer speaks the one Windows does.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
LangString LicenceNote ${LANG_ENGLISH} "${APP} is free software: you may use, share and change it under the terms of this licence."
LangString LicenceNote ${LANG_GERMAN} "${APP} ist freie Software: Sie dürfen sie unter den Bedingungen dieser Lizenz nutzen, weitergeben und verändern."
LangString LicenceNote ${LANG_FRENCH} "${APP} est un logiciel libre : vous pouvez l'utiliser, le partager et le modifier selon les termes de cette licence."
LangString ScriptType ${LANG_ENGLISH} "Velkar movement script"
LangString ScriptType ${LANG_GERMAN} "Velkar-Bewegungsskript"
LangString ScriptType ${LANG_FRENCH} "Script de déplacement Velkar"
LangString EditVerb ${LANG_ENGLISH} "Edit with ${APP}"
LangString EditVerb ${LANG_GERMAN} "Mit ${APP} bearbeiten"
LangString EditVerb ${LANG_FRENCH} "Modifier avec ${APP}"

; A folder given with /D stays the folder, which MultiUser would otherwise set to its default.
Function .onInit
    StrCpy $0 $INSTDIR
    !insertmacro MULTIUSER_INIT
    StrCmp $0 "" +2
    StrCpy $INSTDIR $0
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

; Tells the shell that file associations changed, so Explorer shows them at once.
!macro AssociationsChanged
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

Section "Install"
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\${EXE}"

    ; .vlk files open with the editor.
    WriteRegStr SHCTX "${CLASSES}\${PROGID}" "" "$(ScriptType)"
    WriteRegStr SHCTX "${CLASSES}\${PROGID}\DefaultIcon" "" '"$INSTDIR\${EXE}",0'
    WriteRegStr SHCTX "${CLASSES}\${PROGID}\shell\open\command" "" '"$INSTDIR\${EXE}" "%1"'
    WriteRegStr SHCTX "${CLASSES}\.vlk" "" "${PROGID}"
    WriteRegStr SHCTX "${CLASSES}\.vlk\OpenWithProgids" "${PROGID}" ""
    ; A batch file still runs when opened; the editor is only a verb beside that.
    WriteRegStr SHCTX "${CLASSES}\SystemFileAssociations\.cmd\shell\${EDIT_VERB}" "" "$(EditVerb)"
    WriteRegStr SHCTX "${CLASSES}\SystemFileAssociations\.cmd\shell\${EDIT_VERB}" "Icon" '"$INSTDIR\${EXE}",0'
    WriteRegStr SHCTX "${CLASSES}\SystemFileAssociations\.cmd\shell\${EDIT_VERB}\command" "" '"$INSTDIR\${EXE}" "%1"'
    ; "Open with" lists it for both kinds of file.
    WriteRegStr SHCTX "${CLASSES}\Applications\${EXE}" "FriendlyAppName" "${APP}"
    WriteRegStr SHCTX "${CLASSES}\Applications\${EXE}\shell\open\command" "" '"$INSTDIR\${EXE}" "%1"'
    WriteRegStr SHCTX "${CLASSES}\Applications\${EXE}\SupportedTypes" ".vlk" ""
    WriteRegStr SHCTX "${CLASSES}\Applications\${EXE}\SupportedTypes" ".cmd" ""
    WriteRegStr SHCTX "Software\Microsoft\Windows\CurrentVersion\App Paths\${EXE}" "" "$INSTDIR\${EXE}"

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\${EXE}",0'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Brightfold"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$MultiUser.InstallMode"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    !insertmacro AssociationsChanged
SectionEnd

Section "Uninstall"
    !include "${UNFILES}"
    Delete "$INSTDIR\uninstall.exe"
    ; Only when nothing else is left in it: a script the user kept there stays.
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${APP}.lnk"

    DeleteRegKey SHCTX "${CLASSES}\${PROGID}"
    ; .vlk goes back to what it was before, unless another program has taken it since.
    ReadRegStr $0 SHCTX "${CLASSES}\.vlk" ""
    StrCmp $0 "${PROGID}" 0 +2
    DeleteRegValue SHCTX "${CLASSES}\.vlk" ""
    DeleteRegValue SHCTX "${CLASSES}\.vlk\OpenWithProgids" "${PROGID}"
    DeleteRegKey /ifempty SHCTX "${CLASSES}\.vlk\OpenWithProgids"
    DeleteRegKey /ifempty SHCTX "${CLASSES}\.vlk"
    DeleteRegKey SHCTX "${CLASSES}\SystemFileAssociations\.cmd\shell\${EDIT_VERB}"
    DeleteRegKey /ifempty SHCTX "${CLASSES}\SystemFileAssociations\.cmd\shell"
    DeleteRegKey /ifempty SHCTX "${CLASSES}\SystemFileAssociations\.cmd"
    DeleteRegKey SHCTX "${CLASSES}\Applications\${EXE}"
    DeleteRegKey SHCTX "Software\Microsoft\Windows\CurrentVersion\App Paths\${EXE}"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    !insertmacro AssociationsChanged
SectionEnd
