#pragma once
// CStatic: a static text item; custom statics derive from it and attach to dialog items.
#include "framework/wnd.h"

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
};
