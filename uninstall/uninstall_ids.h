#pragma once
// Resource ids of the uninstaller's dialog and texts.

#define IDD_CONFIRM_REMOVAL 201
#define IDC_QUESTION 1001
#define IDC_REMOVE_SETTINGS 1002

#define IDS_UNINSTALL_CAPTION 201   // "Fotoquill deinstallieren"
#define IDS_UNINSTALL_QUESTION 202  // "Möchten Sie Fotoquill ... entfernen?"
#define IDS_VIEWER_STILL_OPEN 203   // "Fotoquill läuft noch. ..."
#define IDS_INSTALL_RUNNING 204     // "Eine Installation von Fotoquill läuft gerade. ..."
#define IDS_NOT_INSTALLED 205       // "Fotoquill ist in diesem Ordner nicht installiert."
#define IDS_REMOVED 206             // "Fotoquill wurde von Ihrem Computer entfernt ..."
#define IDS_KEPT_HEADING 207        // "Nicht entfernt:"
#define IDS_NO_RECORD 208           // "Die Installationsdaten fehlen ..."
#define IDS_SETTINGS_KEPT 209       // "Ihre Einstellungen wurden behalten ..."
#define IDS_LOG_HINT 210            // "Einzelheiten: Fotoquill_Uninstall.log ..."
#define IDS_PARTLY_REMOVED 211      // "Fotoquill wurde nicht vollständig entfernt ..."
#define IDS_REMOVED_AT_RESTART 212  // "... der Rest beim nächsten Neustart ..."
#define IDS_RUN_AGAIN 213           // "Starten Sie die Deinstallation erneut ..."
#define IDS_RECORD_UNREADABLE 214   // "Die Installationsdaten ... können nicht gelesen werden ..."
#define IDS_VIEWER_REFUSAL 215      // the log's entry for a running viewer
#define IDS_NO_ADMIN_RIGHTS 216     // "Zum Entfernen ... Administratorrechte nötig. ..."
#define IDS_UNINSTALL_HELP 217      // "Aufruf: fq_uninstall.exe [Schalter] ..."
#define IDS_TRACE_NOT_WRITTEN 218   // "Warnung: Die Protokolldatei (/log=) ..."
