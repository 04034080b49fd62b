/* A property sheet with the kinds of controls the settings utility has, for the tests of the
   driving layer: they drive it from their own process and compare what it recorded in
   "sheet.log" beside itself. It records every notification its pages get and, when OK
   ends it, each page's state; last the sheet's result.

   First page: drop-down list 1000 (items alpha/10, beta/20, gamma/30; beta selected), check
   box 1011, read-only field 1001 showing the position of up-down control 1010 (0 to 4, at 2),
   push button 1012 that asks in a message box. Second page: radio buttons 1020, 1021 (1021
   selected). Started with the argument "ask", it first asks in a message box. */

#include <stdio.h>
#include <string.h>

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include "support/doubles/DoubleLibrary.h"

static void showPosition(HWND page, int position) {
    wchar_t text[16];
    _snwprintf(text, 16, L"%d", position);
    text[15] = L'\0';
    SetDlgItemTextW(page, 1001, text);
}

static INT_PTR CALLBACK firstPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    static const wchar_t* const items[] = {L"alpha", L"beta", L"gamma"};
    HWND list = GetDlgItem(page, 1000);
    HWND upDown = GetDlgItem(page, 1010);
    int index;
    switch (message) {
    case WM_INITDIALOG:
        for (index = 0; index < 3; ++index) {
            SendMessageW(list, CB_ADDSTRING, 0, (LPARAM)items[index]);
            SendMessageW(list, CB_SETITEMDATA, index, (index + 1) * 10);
        }
        SendMessageW(list, CB_SETCURSEL, 1, 0);
        SendMessageW(upDown, UDM_SETBUDDY, (WPARAM)GetDlgItem(page, 1001), 0);
        SendMessageW(upDown, UDM_SETRANGE32, 0, 4);
        SendMessageW(upDown, UDM_SETPOS32, 0, 2);
        showPosition(page, 2);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == 1000 && HIWORD(wParam) == CBN_SELCHANGE)
            record(L"selchange item=%d", (int)SendMessageW(list, CB_GETCURSEL, 0, 0));
        else if (LOWORD(wParam) == 1011 && HIWORD(wParam) == BN_CLICKED)
            record(L"clicked 1011 checked=%d", (int)IsDlgButtonChecked(page, 1011));
        else if (LOWORD(wParam) == 1012 && HIWORD(wParam) == BN_CLICKED)
            record(L"asked %d", MessageBoxW(page, L"Sample question", L"sample", MB_ICONWARNING));
        return TRUE;
    case WM_NOTIFY: {
        const NMHDR* header = (const NMHDR*)lParam;
        if (header->code == UDN_DELTAPOS) {
            const NMUPDOWN* change = (const NMUPDOWN*)lParam;
            record(L"deltapos position=%d delta=%d", change->iPos, change->iDelta);
            if (change->iPos + change->iDelta >= 0 && change->iPos + change->iDelta <= 4)
                showPosition(page, change->iPos + change->iDelta);
        } else if (header->code == PSN_SETACTIVE) {
            record(L"active first");
        } else if (header->code == PSN_APPLY) {
            record(L"apply first item=%d checked=%d position=%d", (int)SendMessageW(list, CB_GETCURSEL, 0, 0),
                   (int)IsDlgButtonChecked(page, 1011), (int)SendMessageW(upDown, UDM_GETPOS32, 0, 0));
        }
        return FALSE;
    }
    }
    return FALSE;
}

static INT_PTR CALLBACK secondPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    (void)wParam;
    switch (message) {
    case WM_INITDIALOG:
        CheckRadioButton(page, 1020, 1021, 1021);
        return TRUE;
    case WM_NOTIFY: {
        const NMHDR* header = (const NMHDR*)lParam;
        if (header->code == PSN_SETACTIVE)
            record(L"active second");
        else if (header->code == PSN_APPLY)
            record(L"apply second high=%d", (int)IsDlgButtonChecked(page, 1021));
        return FALSE;
    }
    }
    return FALSE;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    PROPSHEETPAGEW pages[2];
    PROPSHEETHEADERW sheet;
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_UPDOWN_CLASS | ICC_TAB_CLASSES};
    (void)previous;
    (void)show;

    /* Its files are named as a test double library's are. */
    followDoubleLibrary(instance, DLL_PROCESS_ATTACH, NULL, L"sheet.ini", L"sheet.log");
    InitCommonControlsEx(&controls);
    if (strstr(commandLine, "ask") != NULL)
        MessageBoxW(NULL, L"Before the sheet", L"sample", MB_ICONWARNING);

    ZeroMemory(pages, sizeof(pages));
    pages[0].dwSize = sizeof(pages[0]);
    pages[0].hInstance = instance;
    pages[0].pszTemplate = MAKEINTRESOURCEW(101);
    pages[0].pfnDlgProc = firstPage;
    pages[1] = pages[0];
    pages[1].pszTemplate = MAKEINTRESOURCEW(102);
    pages[1].pfnDlgProc = secondPage;

    ZeroMemory(&sheet, sizeof(sheet));
    sheet.dwSize = sizeof(sheet);
    sheet.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW;
    sheet.hInstance = instance;
    sheet.pszCaption = L"Sample sheet";
    sheet.nPages = 2;
    sheet.ppsp = pages;
    record(L"result=%d", (int)PropertySheetW(&sheet));
    return 0;
}
