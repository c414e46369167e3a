#pragma once
// Resource ids shared by the resource scripts and the program.

// String table (Windows-1252 texts through LoadStringA).
#define IDS_EXIT_BUTTON 1           // "&Beenden"
#define IDS_FINISH_BUTTON 2         // "&Fertig stellen"
#define IDS_QUIT_QUESTION 3         // "Installation beenden?"
#define IDS_CAPTION 4               // "Fotoquill 32-bit Installation"
#define IDS_INVALID_FOLDER 5        // "Ungültiges Zielverzeichnis!"
#define IDS_TARGET_FOLDER_LABEL 6   // "Zielverzeichnis"
#define IDS_INSTALL_FAILED 7        // "Fehler beim Installieren! ..."
#define IDS_BROWSE_TITLE 8          // "Zielverzeichnis:"
#define IDS_ASSOCIATION_QUESTION 9  // "Sie möchten die aktuellen Verknüpfungen ändern ..."
#define IDS_VIEWER_RUNNING 10       // "Warnung: Fotoquill läuft! ..."
#define IDS_CANNOT_CREATE_FOLDER 11 // "Kann Zielverzeichnis nicht erstellen! ..."
#define IDS_NO_LIST_CHECKBOXES 12   // "Auf diesem System ... keine Dateitypen ..."
#define IDS_SETUP_RUNNING 13        // "Warnung: Fotoquill Setup läuft bereits!"
#define IDS_RECORD_NOT_WRITTEN 14   // "Warnung: Die Deinstallationsdaten ..."
#define IDS_NO_ADMIN_RIGHTS 15      // "Für die Installation von Fotoquill sind Administratorrechte nötig. ..."
#define IDS_COMMAND_LINE_HELP 16    // "Aufruf: fotoquill_setup.exe [Optionen] ..."
#define IDS_TRACE_NOT_WRITTEN 17    // "Warnung: Die Protokolldatei (/log=) kann nicht geschrieben werden"

#define IDI_SETUP 111       // icon group of the sheet and the executable
#define IDB_BANNER 113      // picture at the top of three wizard pages
#define IDR_WHATS_NEW 128   // type "TXT": the what's-new text, not part of the payload

// Wizard page dialog templates.
#define IDD_WELCOME 101
#define IDD_ASSOCIATIONS 104
#define IDD_WHATS_NEW 108
#define IDD_READY 109
#define IDD_FINISHED 110

// Controls of the wizard pages. Ids are shared between pages where the pages
// agree on a meaning (1000 is the text field of the welcome and what's-new pages).
#define IDC_TARGET_FOLDER 1000      // welcome: the target folder
#define IDC_WHATS_NEW_TEXT 1000     // what's new: the change summary
#define IDC_BROWSE_FOLDER 1009      // welcome: "D&urchsuchen"
#define IDC_READY_SUMMARY 1010      // ready: "Zielverzeichnis: <folder>"
#define IDC_DESKTOP_LINK 1011       // welcome: viewer link on the desktop
#define IDC_START_MENU_LINK 1012    // welcome: viewer link in the start menu
#define IDC_WELCOME_TITLE 1013
#define IDC_READY_TITLE 1014
#define IDC_FINISH_TITLE 1015
#define IDC_CURRENT_USER 1016       // welcome: links for the current user
#define IDC_ALL_USERS 1017          // welcome: links for all users
#define IDC_NO_LINKS 1019           // welcome: "&Keine"
#define IDC_START_VIEWER 1020       // finish: "Fotoquill &starten"
#define IDC_THUMBNAILS_LINK 1021    // welcome: thumbnails link on the desktop
#define IDC_SHOW_FAQ 1022           // finish: open the FAQ page
#define IDC_ASSOC_ALL_USERS 1037    // associations: "Für alle User (XP)"
#define IDC_INI_PROGRAM_FOLDER 1038 // ready: settings file in the program folder
#define IDC_INI_APPDATA_FOLDER 1039 // ready: settings file in the application-data folder
#define IDC_INSTALL_NOTICE 1044     // ready: "Installiere ... bitte warten ..."
#define IDC_EULA_LINK 1045          // welcome: "Fotoquill EULA"
#define IDC_SELECT_ALL 1080         // associations: "Alle markieren"
#define IDC_SELECT_NONE 1081        // associations: "Keine markieren"
#define IDC_IMAGES_ONLY 1091        // associations: "Nur Bilder"
#define IDC_FILE_TYPE_LIST 1579     // associations: the 68 file types
