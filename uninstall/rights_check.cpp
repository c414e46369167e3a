#include "uninstall/rights_check.h"

#include "registration/machine_rights.h"
#include "uninstall/uninstall_dialogs.h"
#include "uninstall/uninstall_ids.h"
#include "uninstall/uninstall_report.h"

bool RefuseWithoutAdminRights(bool silent) {
    if (CanWriteMachineKeys()) return false;
    std::string text = LoadUninstallText(IDS_NO_ADMIN_RIGHTS);
    AppendUninstallLog(text);
    if (!silent) ShowUninstallMessage(text, true);
    return true;
}
