#include "wizard/wiz_property_page.h"

#include "resources/resource_ids.h"
#include "wizard/associations_page.h"
#include "wizard/finish_page.h"
#include "wizard/ready_page.h"
#include "wizard/welcome_page.h"
#include "wizard/whats_new_page.h"
#include "wizard/wiz_property_sheet.h"

IMPLEMENT_DYNAMIC(CWizPropertyPage, CPropertyPage)

// One map for all pages: each item id occurs on one page only.
// clang-format off
BEGIN_MESSAGE_MAP(CWizPropertyPage, CPropertyPage)
    ON_BN_CLICKED(IDC_BROWSE_FOLDER, OnBrowseFolder)
    ON_BN_CLICKED(IDC_SELECT_ALL, OnSelectAll)
    ON_BN_CLICKED(IDC_SELECT_NONE, OnSelectNone)
    ON_BN_CLICKED(IDC_IMAGES_ONLY, OnImagesOnly)
    ON_BN_CLICKED(IDC_DESKTOP_LINK, OnShortcutCheck)
    ON_BN_CLICKED(IDC_THUMBNAILS_LINK, OnShortcutCheck)
    ON_BN_CLICKED(IDC_START_MENU_LINK, OnShortcutCheck)
    ON_BN_CLICKED(IDC_NO_LINKS, OnNoShortcuts)
END_MESSAGE_MAP()
// clang-format on

int CWizPropertyPage::GetNeighbourPageId(bool forward) const {
    if (m_sheet == nullptr) return -1;
    int step = forward ? 1 : -1;
    for (int i = m_sheet->GetActiveIndex() + step; i >= 0 && i < m_sheet->GetPageCount();
         i += step) {
        const CWizPropertyPage* page = m_sheet->GetWizPage(i);
        if (page->IsIncluded()) return static_cast<int>(page->GetTemplateId());
    }
    return -1;
}

void CWizPropertyPage::DoDataExchange(CDataExchange* dx) {
    CPropertyPage::DoDataExchange(dx);
    if (m_sheet == nullptr) return;
    switch (m_sheet->GetActiveIndex()) {
        case kWelcomePage:
            BindWelcomeControls(*this, dx);
            break;
        case kReadyPage:
            BindReadyControls(*this, dx);
            break;
        default:
            break;
    }
}

BOOL CWizPropertyPage::OnSetActive() {
    if (m_sheet != nullptr) {
        switch (m_sheet->GetActiveIndex()) {
            case kWelcomePage:
                EnterWelcomePage(*this);
                break;
            case kWhatsNewPage:
                LoadWhatsNewText(*this);
                break;
            case kAssociationsPage:
                EnterAssociationsPage(*this);
                break;
            case kReadyPage:
                EnterReadyPage(*this);
                break;
            case kFinishPage:
                EnterFinishPage(*this);
                break;
            default:
                break;
        }
    }
    return CPropertyPage::OnSetActive();
}

LRESULT CWizPropertyPage::OnWizardBack() {
    return GetNeighbourPageId(false);
}

LRESULT CWizPropertyPage::OnWizardNext() {
    if (m_sheet == nullptr) return -1;
    m_sheet->EnableButton(ID_WIZBACK, TRUE);
    switch (m_sheet->GetActiveIndex()) {
        case kWelcomePage:
            if (!WelcomeFolderAccepted(*this)) return -1;
            break;
        case kReadyPage:
            return StartInstallFromReadyPage(*this);
        default:
            break;
    }
    return GetNeighbourPageId(true);
}

void CWizPropertyPage::OnBrowseFolder() {
    BrowseTargetFolder(*this);
}

void CWizPropertyPage::OnSelectAll() {
    CheckAllFileTypes(*this);
}

void CWizPropertyPage::OnSelectNone() {
    UncheckAllFileTypes(*this);
}

void CWizPropertyPage::OnImagesOnly() {
    CheckImageTypesOnly(*this);
}

void CWizPropertyPage::OnShortcutCheck() {
    UpdateLinkScopeButtons(*this);
}

void CWizPropertyPage::OnNoShortcuts() {
    ClearLinkChoices(*this);
}
