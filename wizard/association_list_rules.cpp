#include "wizard/association_list_rules.h"

bool ListCheckBoxesSupported(int major, int minor) {
    return major > 4 || (major == 4 && minor >= 70);
}

FileTypeColumnWidths ColumnWidthsForList(int listWidth) {
    return {listWidth / 3, (2 * listWidth) / 3 - 25};
}

int CollectChosenRows(const int* stateImages, int rowCount, bool checkBoxesShown, int* flags,
                      int flagCount) {
    int any = 0;
    for (int i = 0; i < flagCount; ++i) {
        // A list without check boxes has state image 0 in every row, which must not read as chosen.
        flags[i] = checkBoxesShown && i < rowCount && stateImages[i] != 1 ? 1 : 0;
        any |= flags[i];
    }
    return any;
}
