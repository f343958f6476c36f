; The Windows installer: zalt.exe, zalt.dat and grafik\ into Program Files,
; a Start-menu entry, a desktop shortcut if wanted, and an uninstaller in
; Apps & Features that removes the program and never the saved games (they
; live in the player's %APPDATA%\Zalt). German or English pages, as the
; system's language is.
;
;   makensis -DVERSION=1.0.0 -DGAME_DIR=... -DICON=... -DOUT=... installer.nsi
; A 64-bit installer for a 64-bit game.
Unicode true
Target amd64-unicode
!include "MUI2.nsh"
!include "x64.nsh"

Name "Zalt"
OutFile "${OUT}"
InstallDir "$PROGRAMFILES64\Zalt"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
BrandingText "Zalt ${VERSION}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zalt"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\zalt.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is taken where the system speaks neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

LangString GAME_SECTION ${LANG_ENGLISH} "Zalt (the game)"
LangString GAME_SECTION ${LANG_GERMAN} "Zalt (das Spiel)"
LangString DESKTOP_SECTION ${LANG_ENGLISH} "Desktop shortcut"
LangString DESKTOP_SECTION ${LANG_GERMAN} "Desktop-Verknüpfung"
LangString GAME_ABOUT ${LANG_ENGLISH} "The game, its pictures and a Start-menu entry."
LangString GAME_ABOUT ${LANG_GERMAN} "Das Spiel, seine Bilder und ein Eintrag im Startmenü."
LangString DESKTOP_ABOUT ${LANG_ENGLISH} "Zalt on the desktop."
LangString DESKTOP_ABOUT ${LANG_GERMAN} "Zalt auf dem Desktop."

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Zalt"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Zalt setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "The Zalt team"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "The Zalt team"

Function .onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section "!$(GAME_SECTION)" GameSection
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${GAME_DIR}/zalt.exe"
  File "${GAME_DIR}/zalt.dat"
  File /r "${GAME_DIR}/grafik"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Zalt.lnk" "$INSTDIR\zalt.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Zalt"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zalt.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Zalt team"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section /o "$(DESKTOP_SECTION)" DesktopSection
  CreateShortcut "$DESKTOP\Zalt.lnk" "$INSTDIR\zalt.exe"
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${GameSection} $(GAME_ABOUT)
  !insertmacro MUI_DESCRIPTION_TEXT ${DesktopSection} $(DESKTOP_ABOUT)
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; What the installer put there, by name: the player's saved games and
; settings in %APPDATA%\Zalt stay.
Section "Uninstall"
  Delete "$INSTDIR\zalt.exe"
  Delete "$INSTDIR\zalt.dat"
  RMDir /r "$INSTDIR\grafik"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Zalt.lnk"
  Delete "$DESKTOP\Zalt.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
