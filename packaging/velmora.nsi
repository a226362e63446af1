; The Windows installer of Velmora, built by scripts/package with NSIS's makensis on Linux:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DSCR64=... -DSCR32=... -DICON=... -DOUTFILE=...
;     [-DSIGN_COMMAND=...] packaging/velmora.nsi
; It puts the build for the machine's processor into the system folder as Velmora.scr (the
; x86_64 one into the real System32 on 64-bit Windows), offers to make it the user's screen saver,
; and registers an uninstaller under Apps. The installer itself is a 32-bit program.
; Two builds from the same files give the same setup.exe: no file times are stored, and the
; compressor and its settings are fixed.
Unicode true
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma
SetDateSave off
SetOverwrite on

!include MUI2.nsh
!include LogicLib.nsh
!include nsDialogs.nsh
!include x64.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora"
!define DESKTOP_KEY "Control Panel\Desktop"
; SystemParametersInfo: SPI_SETSCREENSAVEACTIVE, and SPIF_UPDATEINIFILE | SPIF_SENDCHANGE.
!define SPI_SETSCREENSAVEACTIVE 17
!define SPIF_UPDATE_AND_SEND 3
; One setup or uninstaller at a time, in every session of the machine.
!define SETUP_MUTEX "Global\VelmoraSetup"
!define ERROR_ALREADY_EXISTS 183

Name "Velmora"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES\Velmora"
BrandingText "Velmora ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Velmora"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Velmora ${VERSION} Setup"
VIAddVersionKey /LANG=0 "CompanyName" "Velmora"
VIAddVersionKey /LANG=0 "LegalCopyright" "Velmora"

!ifdef SIGN_COMMAND
  ; The uninstaller is written out while makensis builds the installer: signed there, before it
  ; is packed.
  !uninstfinalize '${SIGN_COMMAND} "%1"'
!endif

Var UseAsSaver    ; 1: make Velmora the current user's screen saver
Var UseAsSaverBox
Var WasRunning    ; 1: the old Velmora.scr was in use and was set aside

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!insertmacro MUI_PAGE_WELCOME
Page custom ChoicePage ChoicePageLeave
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(OpenSettings)"
!define MUI_FINISHPAGE_RUN_FUNCTION OpenScreenSaverSettings
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(SettingsStay)"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one for systems in neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

LangString WelcomeText ${LANG_ENGLISH} "This installs Velmora ${VERSION}, a screen saver: an analogue clock whose parts sway.$\r$\n$\r$\nVelmora goes into the Windows system folder, where every user of this computer can choose it. That needs an administrator: Windows asks for one.$\r$\n$\r$\nEach user's settings and pictures are kept in that user's own folder (%APPDATA%\Velmora)."
LangString WelcomeText ${LANG_RUSSIAN} "Будет установлена Velmora ${VERSION} — заставка: стрелочные часы, части которых раскачиваются.$\r$\n$\r$\nVelmora устанавливается в системную папку Windows, где её может выбрать любой пользователь этого компьютера. Для этого нужны права администратора: Windows их запросит.$\r$\n$\r$\nНастройки и картинки каждого пользователя хранятся в его собственной папке (%APPDATA%\Velmora)."
LangString ChoiceTitle ${LANG_ENGLISH} "Screen saver"
LangString ChoiceTitle ${LANG_RUSSIAN} "Заставка"
LangString ChoiceSubtitle ${LANG_ENGLISH} "Choose whether Velmora becomes your screen saver."
LangString ChoiceSubtitle ${LANG_RUSSIAN} "Выберите, станет ли Velmora вашей заставкой."
LangString UseAsSaver ${LANG_ENGLISH} "Use Velmora as my screen saver"
LangString UseAsSaver ${LANG_RUSSIAN} "Использовать Velmora как мою заставку"
LangString OpenSettings ${LANG_ENGLISH} "Open the Screen Saver Settings"
LangString OpenSettings ${LANG_RUSSIAN} "Открыть параметры заставки"
LangString AlreadyRunning ${LANG_ENGLISH} "Velmora's setup or uninstaller is already running. Finish it first, then try again."
LangString AlreadyRunning ${LANG_RUSSIAN} "Установка или удаление Velmora уже запущены. Сначала завершите их, затем повторите попытку."
LangString FolderInTheWay ${LANG_ENGLISH} "Velmora cannot be installed: a folder named Velmora.scr is in the way in $SYSDIR."
LangString FolderInTheWay ${LANG_RUSSIAN} "Не удаётся установить Velmora: в папке $SYSDIR мешает папка с именем Velmora.scr."
LangString ReplacedWhileRunning ${LANG_ENGLISH} "Velmora was running while it was installed. The new version is in place and runs from the next start of the screen saver; the file of the running copy is removed when Windows next starts."
LangString ReplacedWhileRunning ${LANG_RUSSIAN} "Во время установки Velmora была запущена. Новая версия уже установлена и работает со следующего запуска заставки; файл запущенной копии будет удалён при следующем запуске Windows."
LangString RemovedAtRestart ${LANG_ENGLISH} "Velmora is running, so its file is removed when Windows next starts."
LangString RemovedAtRestart ${LANG_RUSSIAN} "Velmora сейчас запущена, поэтому её файл будет удалён при следующем запуске Windows."
LangString SettingsStay ${LANG_ENGLISH} "Velmora will be removed from this computer. Each user's own settings and pictures (%APPDATA%\Velmora) stay; delete that folder to remove them too."
LangString SettingsStay ${LANG_RUSSIAN} "Velmora будет удалена с этого компьютера. Собственные настройки и картинки каждого пользователя (%APPDATA%\Velmora) останутся; чтобы удалить и их, удалите эту папку."

!macro RefuseSecondSetup
  System::Call 'kernel32::CreateMutexW(p 0, i 1, w "${SETUP_MUTEX}") p .r0 ?e'
  Pop $1
  ${If} $1 = ${ERROR_ALREADY_EXISTS}
    MessageBox MB_ICONSTOP|MB_OK "$(AlreadyRunning)" /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
!macroend

; The program's views of the machine: on 64-bit Windows the 64-bit registry and, between these
; two, the real System32 rather than SysWOW64.
!macro SystemFolderOn
  ${If} ${RunningX64}
    ${DisableX64FSRedirection}
  ${EndIf}
!macroend
!macro SystemFolderOff
  ${If} ${RunningX64}
    ${EnableX64FSRedirection}
  ${EndIf}
!macroend

; $0: the size in bytes of the file $1 (0 where there is none), added to $2 in kilobytes.
!macro AddFileSize
  StrCpy $0 0
  ClearErrors
  FileOpen $3 $1 r
  ${IfNot} ${Errors}
    FileSeek $3 0 END $0
    FileClose $3
  ${EndIf}
  IntOp $0 $0 + 1023
  IntOp $0 $0 / 1024
  IntOp $2 $2 + $0
!macroend

Function .onInit
  !insertmacro RefuseSecondSetup
  ${If} ${RunningX64}
    SetRegView 64
    StrCpy $INSTDIR "$PROGRAMFILES64\Velmora"
  ${EndIf}
  StrCpy $UseAsSaver 1
  StrCpy $WasRunning 0
FunctionEnd

Function ChoicePage
  !insertmacro MUI_HEADER_TEXT "$(ChoiceTitle)" "$(ChoiceSubtitle)"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateCheckbox} 0 0 100% 12u "$(UseAsSaver)"
  Pop $UseAsSaverBox
  ${If} $UseAsSaver = 1
    ${NSD_Check} $UseAsSaverBox
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function ChoicePageLeave
  ${NSD_GetState} $UseAsSaverBox $UseAsSaver
FunctionEnd

; Puts the program in place as $SYSDIR\Velmora.scr. A running copy cannot be overwritten or
; deleted, but it can be renamed: it is set aside under a temporary name, removed when Windows
; next starts, and the new file takes its name at once, so the install is never half done.
Function PlaceProgram
  ${If} ${FileExists} "$SYSDIR\Velmora.scr\*.*"
    MessageBox MB_ICONSTOP|MB_OK "$(FolderInTheWay)" /SD IDOK
    DetailPrint "$(FolderInTheWay)"
    Abort
  ${EndIf}
  Delete "$SYSDIR\Velmora.scr"
  ${If} ${FileExists} "$SYSDIR\Velmora.scr"
    GetTempFileName $R0 $SYSDIR
    Delete $R0
    Rename "$SYSDIR\Velmora.scr" $R0
    Delete /REBOOTOK $R0
    StrCpy $WasRunning 1
  ${EndIf}
  SetOutPath $SYSDIR
  ${If} ${RunningX64}
    File "/oname=Velmora.scr" "${SCR64}"
  ${Else}
    File "/oname=Velmora.scr" "${SCR32}"
  ${EndIf}
FunctionEnd

; Makes the installed file the current user's screen saver as the Screen Saver Settings do: its
; path in SCRNSAVE.EXE in the form they write (the short one), and the saver turned on through
; the system, which stores it and tells the running programs.
Function UseAsScreenSaver
  GetFullPathName /SHORT $R1 "$SYSDIR\Velmora.scr"
  ${If} $R1 == ""
    StrCpy $R1 "$SYSDIR\Velmora.scr"
  ${EndIf}
  WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" $R1
  System::Call 'user32::SystemParametersInfoW(i ${SPI_SETSCREENSAVEACTIVE}, i 1, p 0, i ${SPIF_UPDATE_AND_SEND}) i .r0'
FunctionEnd

Section "Velmora"
  ; The uninstaller and its key come first: wherever an install stops, the uninstaller knows
  ; everything it has put on the machine.
  SetOutPath $INSTDIR
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Velmora"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Velmora"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$SYSDIR\Velmora.scr,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1

  !insertmacro SystemFolderOn
  Call PlaceProgram
  ${If} $UseAsSaver = 1
    Call UseAsScreenSaver
  ${EndIf}
  StrCpy $2 0
  StrCpy $1 "$SYSDIR\Velmora.scr"
  !insertmacro AddFileSize
  !insertmacro SystemFolderOff
  StrCpy $1 "$INSTDIR\Uninstall.exe"
  !insertmacro AddFileSize
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $2

  ${If} $WasRunning = 1
    DetailPrint "$(ReplacedWhileRunning)"
    MessageBox MB_ICONINFORMATION|MB_OK "$(ReplacedWhileRunning)" /SD IDOK
    ; Nothing of the new install waits for the restart: the set-aside file goes whenever it comes.
    SetRebootFlag false
  ${EndIf}
SectionEnd

; The 64-bit control panel on 64-bit Windows (the 32-bit one would list the screen savers that
; SysWOW64 holds).
Function OpenScreenSaverSettings
  !insertmacro SystemFolderOn
  Exec '"$SYSDIR\control.exe" desk.cpl,,@screensaver'
  !insertmacro SystemFolderOff
FunctionEnd

Function un.onInit
  !insertmacro RefuseSecondSetup
  ${If} ${RunningX64}
    SetRegView 64
  ${EndIf}
FunctionEnd

Section "Uninstall"
  !insertmacro SystemFolderOn
  ; Where the current user's screen saver is the one installed here, there is none afterwards,
  ; as when None is picked in the Screen Saver Settings.
  ReadRegStr $R0 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  GetFullPathName /SHORT $R1 "$SYSDIR\Velmora.scr"
  ${If} $R0 != ""
    ${If} $R0 == "$SYSDIR\Velmora.scr"
    ${OrIf} $R0 == $R1
      DeleteRegValue HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
      System::Call 'user32::SystemParametersInfoW(i ${SPI_SETSCREENSAVEACTIVE}, i 0, p 0, i ${SPIF_UPDATE_AND_SEND}) i .r0'
    ${EndIf}
  ${EndIf}
  Delete /REBOOTOK "$SYSDIR\Velmora.scr"
  !insertmacro SystemFolderOff
  ${If} ${RebootFlag}
    DetailPrint "$(RemovedAtRestart)"
    MessageBox MB_ICONINFORMATION|MB_OK "$(RemovedAtRestart)" /SD IDOK
  ${EndIf}
  ; This is a copy of the uninstaller, started by the one in $INSTDIR, which may still be ending:
  ; a running program's file cannot be deleted, so it is tried again for a few seconds (a silent
  ; uninstall gets here at once), and else goes when Windows next starts.
  StrCpy $0 0
  ${Do}
    Delete "$INSTDIR\Uninstall.exe"
    ${IfNot} ${FileExists} "$INSTDIR\Uninstall.exe"
    ${OrIf} $0 >= 50
      ${Break}
    ${EndIf}
    Sleep 100
    IntOp $0 $0 + 1
  ${Loop}
  Delete /REBOOTOK "$INSTDIR\Uninstall.exe"
  RMDir /REBOOTOK "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
