#pragma once
// Decisions of the associations page's file-type list that do not need the
// system: which common controls can show check boxes, how wide the two columns
// are, and which rows count as chosen when the install starts.

// Check boxes in a list view (LVS_EX_CHECKBOXES) came with common controls 4.70.
bool ListCheckBoxesSupported(int major, int minor);

struct FileTypeColumnWidths {
    int label;
    int description;
};

// The label column takes a third of the list's outer width, the description
// two thirds less 25 pixels for the scroll bar (integer division, truncating).
FileTypeColumnWidths ColumnWidthsForList(int listWidth);

// Fills flags (flagCount elements) from the state image of each of rowCount
// rows: a row counts as chosen unless its state image is 1 (unchecked). Flags
// beyond the rows stay 0. Without check boxes the list cannot show a choice,
// so no row counts. Returns 1 when some flag was set, else 0.
int CollectChosenRows(const int* stateImages, int rowCount, bool checkBoxesShown, int* flags,
                      int flagCount);
