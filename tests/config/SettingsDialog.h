#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <windows.h>
#include <gtest/gtest.h>

#include "TestSettingsModel.h"
#include "config/ConfigDlg.h"
#include "framework/WinApp.h"

// The settings dialog over a test model, created in this process and driven through window
// messages as a user's actions send them.
class SettingsDialogTest : public ::testing::Test {
protected:
    SettingsDialogTest();
    ~SettingsDialogTest() override;

    // Creates the sheet (unmapped) with the video page shown, as the program opens it with
    // `switches`.
    void open(const ConfigSwitches& switches = {});
    HWND videoPage() const { return dialog->videoPage.m_hWnd; }
    HWND audioPage() const { return dialog->audioPage.m_hWnd; }

    std::vector<std::wstring> items(int listId) const;
    std::vector<DWORD_PTR> itemData(int listId) const;
    int selection(int listId) const;
    std::wstring text(int id) const;
    std::wstring selectedText(int listId) const;
    std::pair<int, int> range(int spinId) const;
    int position(int spinId) const;

    // The user picks item `index` of a list.
    void choose(int listId, int index) const;
    // The user presses an arrow key in an up-down control's buddy field `count` times.
    void pressKey(int fieldId, UINT key, int count = 1) const;
    void click(HWND page, int buttonId) const;
    void pressOk() const { dialog->PressButton(PSBTN_OK); }

    CWinApp app{L"config"};
    TestSettingsModel model;
    std::unique_ptr<CConfigDlg> dialog;
};
