/*
 * SetCursor returns the cursor it replaces, which the destructor puts back.
 */
#include "framework/WaitCursor.h"

CWaitCursor::CWaitCursor() : m_previous(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}

CWaitCursor::~CWaitCursor() { SetCursor(m_previous); }
