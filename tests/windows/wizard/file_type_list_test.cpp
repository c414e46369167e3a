// Reading the user's choice of file types from the list: by row position, and
// never every row when the list could not show check boxes.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <vector>

#include "registration/file_types.h"
#include "wizard/associations_page.h"
#include "wizard/common_controls_version.h"

namespace {
class ListWindow {
public:
    explicit ListWindow(bool checkBoxes) {
        m_list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_POPUP | LVS_REPORT, 0, 0, 570, 300,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        if (m_list != nullptr && checkBoxes) {
            SendMessageA(m_list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES);
        }
    }
    ~ListWindow() {
        if (m_list != nullptr) DestroyWindow(m_list);
    }
    HWND handle() const { return m_list; }

    // The catalogue's rows, checked where listed.
    void Fill(const std::vector<int>& checkedRows) {
        for (int r = 0; r < FileTypeCatalogue::RowCount(); ++r) {
            int checked = 0;
            for (int c : checkedRows) checked |= c == r;
            const FileTypeRow* row = FileTypeCatalogue::Row(r);
            AddFileTypeRow(m_list, row->label, row->description, checked, r);
        }
    }

private:
    HWND m_list = nullptr;
};

std::vector<int> ChosenRows(const InstallOptions& options) {
    std::vector<int> rows;
    for (int i = 0; i < kFileTypeCount; ++i) {
        if (options.associations[i] != 0) rows.push_back(i);
    }
    return rows;
}

TEST(FileTypeList, ChoiceIsReadByRowPosition) {
    struct Case {
        std::vector<int> checked;
        int any;
    } cases[] = {{{}, 0}, {{0, 51, 52, 67}, 1}, {{30}, 1}};
    for (const Case& c : cases) {
        ListWindow list(true);
        ASSERT_NE(list.handle(), nullptr);
        list.Fill(c.checked);
        ASSERT_EQ(SendMessageA(list.handle(), LVM_GETITEMCOUNT, 0, 0), kFileTypeCount);
        InstallOptions options = {};
        options.associations[5] = 1;  // stale values must not survive the reading
        ReadChosenFileTypes(list.handle(), options);
        EXPECT_EQ(ChosenRows(options), c.checked);
        EXPECT_EQ(options.anyAssociation, c.any);
    }
}

TEST(FileTypeList, ListWithoutCheckBoxesChoosesNothing) {
    // Common controls older than 4.70 show no check boxes: every row's state image is 0 or
    // whatever was set, and none of them may count as the user's choice.
    ListWindow list(false);
    ASSERT_NE(list.handle(), nullptr);
    list.Fill({1, 2, 3});
    InstallOptions options = {};
    ReadChosenFileTypes(list.handle(), options);
    EXPECT_TRUE(ChosenRows(options).empty());
    EXPECT_EQ(options.anyAssociation, 0);
}

TEST(FileTypeList, CommonControlsVersionIsFoundAtRunTime) {
    int major = 0;
    int minor = 0;
    QueryCommonControlsVersion(&major, &minor);
    // Wine's common controls are 5.80 or, through the manifest, 6.0: DllGetVersion answers.
    EXPECT_GE(major, 5);
    EXPECT_TRUE(ListCheckBoxesAvailable());
}
}  // namespace
