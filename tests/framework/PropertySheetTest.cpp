// The property sheet and its pages over the system's common controls: pages made when their tab
// is first shown, OK and Cancel reaching the pages whose window exists, the page finding its
// sheet through its parent window, data exchange binding and unbinding, and the modal run.

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include "TestResources.h"
#include "framework/ComboBox.h"
#include "framework/DataExchange.h"
#include "framework/MessageMap.h"
#include "framework/PropertyPage.h"
#include "framework/PropertySheet.h"
#include "support/HiddenSheet.h"
#include "support/MessageBoxWatch.h"

namespace {

// The sheet's Apply button, which the system headers do not name.
const int kApplyButton = 0x3021;

// Counts the calls that reach the page and, when told to, posts a message at its creation. That is
// how a test drives a modal run, since DoModal does not return to the test until the sheet has
// ended.
class TestPage : public CPropertyPage {
public:
    explicit TestPage(UINT templateId) : CPropertyPage(templateId) {}

    BOOL OnInitDialog() override {
        CPropertyPage::OnInitDialog();
        ++initCount;
        sheetAtInit = GetParent();
        // WM_QUIT belongs to the thread and not to a window, hence PostQuitMessage. Any other
        // message is posted to the parent, the sheet, so it is handled by the message loop after
        // this initialization and not inside it; 0 posts nothing.
        if (messageToPostAtInit == WM_QUIT)
            PostQuitMessage(0);
        else if (messageToPostAtInit != 0)
            ::PostMessageW(::GetParent(m_hWnd), messageToPostAtInit, wParamToPostAtInit, 0);
        return TRUE;
    }
    void OnOK() override {
        ++okCount;
        // The owner's state has to be taken here, while the sheet is still running, because a test
        // can look again only after the modal run is over. A sheet without an owner records false.
        ownerEnabledAtOk = ::IsWindowEnabled(::GetWindow(::GetParent(m_hWnd), GW_OWNER)) != FALSE;
        // The throw comes after the count, so a failed OK is counted too: one failure and one
        // success make 2.
        if (failOnOk)
            throw std::runtime_error("page failed");
        // Posted and not sent, so that Cancel is pressed only after this call has returned and the
        // button being handled is done with.
        if (cancelAfterOk)
            ::PostMessageW(::GetParent(m_hWnd), PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    }
    void OnCancel() override { ++cancelCount; }

    int initCount = 0;
    int okCount = 0;
    int cancelCount = 0;
    int clickCount = 0;
    CWnd* sheetAtInit = nullptr;
    UINT messageToPostAtInit = 0;
    WPARAM wParamToPostAtInit = 0;
    bool bindList = false;
    bool cancelAfterOk = false;
    bool failOnOk = false;
    bool ownerEnabledAtOk = false;
    CComboBox list;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        // Left off by default, as DDX_Control throws when the page has no such control.
        if (bindList)
            DDX_Control(pDX, IDC_FIRST_LIST, list);
    }
    void OnBnClickedButton() { ++clickCount; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestPage, CPropertyPage)
    ON_BN_CLICKED(IDC_FIRST_BUTTON, &TestPage::OnBnClickedButton)
END_MESSAGE_MAP()

// A sheet with a part of its own in OK, as the settings utility's save.
class TestSheet : public CPropertySheet {
public:
    TestSheet() : CPropertySheet(IDS_TEST_CAPTION) {}

    int okCount = 0;
    // Holds an empty lambda and not an empty std::function, whose call would throw
    // std::bad_function_call.
    std::function<void()> onOk = [] {};

protected:
    void OnOK() override {
        // Counted before the callback, so a save that throws still shows as one call.
        ++okCount;
        onOk();
    }
};

class PropertySheetTest : public ::testing::Test {
protected:
    PropertySheetTest() {
        // Must be set before a test creates the sheet, since the binding is checked right after
        // Create.
        first.bindList = true;
        sheet.AddPage(&first);
        sheet.AddPage(&second);
    }
    // The window goes while the sheet and both pages still exist. This also runs for tests whose
    // sheet has no window left or never had one.
    ~PropertySheetTest() override { sheet.DestroyWindow(); }

    // The pages are declared before the sheet, which is given pointers to them: members are
    // destroyed in reverse order, so the pages outlive it.
    TestPage first{IDD_FIRST_PAGE};
    TestPage second{IDD_SECOND_PAGE};
    TestSheet sheet;
};

TEST_F(PropertySheetTest, CreatesAPageWhenItsTabIsFirstShown) {
    ASSERT_NE(sheet.Create(kHiddenSheet), nullptr);
    EXPECT_EQ(first.initCount, 1);
    EXPECT_EQ(first.sheetAtInit, &sheet);
    EXPECT_EQ(second.m_hWnd, nullptr);
    EXPECT_EQ(second.initCount, 0);

    // Showing the second page, leaving it and showing it again must initialize it once, not twice.
    sheet.SetActivePage(1);
    sheet.SetActivePage(0);
    sheet.SetActivePage(1);
    EXPECT_NE(second.m_hWnd, nullptr);
    EXPECT_EQ(second.initCount, 1);
    EXPECT_EQ(second.GetParent(), &sheet);
}

TEST_F(PropertySheetTest, OkReachesOnlyThePagesWhoseWindowExists) {
    ASSERT_NE(sheet.Create(kHiddenSheet), nullptr);
    sheet.PressButton(PSBTN_OK);
    EXPECT_EQ(first.okCount, 1);
    EXPECT_EQ(second.okCount, 0);
    EXPECT_EQ(first.cancelCount + second.cancelCount, 0);
    EXPECT_EQ(sheet.okCount, 1);
    EXPECT_TRUE(sheet.IsConfirmed());
}

TEST_F(PropertySheetTest, OkReachesEveryPageOnceBothWereShown) {
    ASSERT_NE(sheet.Create(kHiddenSheet), nullptr);
    sheet.SetActivePage(1);
    sheet.PressButton(PSBTN_OK);
    EXPECT_EQ(first.okCount, 1);
    EXPECT_EQ(second.okCount, 1);
}

// The first page has handed over its part when the second fails: the sheet must not count as
// confirmed, so that its owner saves nothing of it.
TEST_F(PropertySheetTest, OkWithAFailingPageIsShownAndLeavesTheSheetOpenAndUnconfirmed) {
    ASSERT_NE(sheet.Create(kHiddenSheet), nullptr);
    sheet.SetActivePage(1);
    second.failOnOk = true;
    {
        MessageBoxWatch watch;
        sheet.PressButton(PSBTN_OK);
        // An assertion that ends the test, because the next line reads element 0.
        ASSERT_EQ(watch.shown.size(), 1u);
        EXPECT_EQ(watch.shown[0].text, L"page failed");
    }
    EXPECT_EQ(first.okCount, 1);
    EXPECT_EQ(second.okCount, 1);
    EXPECT_FALSE(sheet.IsConfirmed());
    EXPECT_TRUE(IsWindow(sheet.m_hWnd));

    // With the cause gone the same window takes OK again, which proves that the failure left the
    // sheet usable.
    second.failOnOk = false;
    sheet.PressButton(PSBTN_OK);
    EXPECT_EQ(second.okCount, 2);
    EXPECT_TRUE(sheet.IsConfirmed());
}

// A save that fails is told, and the sheet stays open where the user was, unconfirmed, so that
// its owner does not go on as if the settings were kept.
TEST_F(PropertySheetTest, TheSheetsOwnOkFollowsEveryPageAndAFailureKeepsItOpen) {
    ASSERT_NE(sheet.Create(kHiddenSheet), nullptr);
    // Going to the second page and back gives both pages a window and leaves the first one active.
    // The page count of 2 and the check of the current page below rest on this.
    sheet.SetActivePage(1);
    sheet.SetActivePage(0);
    int pageOksBeforeSave = 0;
    sheet.onOk = [&] {
        // Taken inside the sheet's own OK: the sum is 2 only if both pages had their OK before it,
        // and would be 0 or 1 if the sheet went earlier.
        pageOksBeforeSave = first.okCount + second.okCount;
        throw std::runtime_error("cannot save");
    };
    {
        MessageBoxWatch watch;
        sheet.PressButton(PSBTN_OK);
        ASSERT_EQ(watch.shown.size(), 1u);
        EXPECT_EQ(watch.shown[0].text, L"cannot save");
    }
    EXPECT_EQ(pageOksBeforeSave, 2);
    EXPECT_EQ(sheet.okCount, 1);
    EXPECT_FALSE(sheet.IsConfirmed());
    EXPECT_TRUE(IsWindow(sheet.m_hWnd));
    // The failure must not switch tabs; the first page was active when OK was pressed.
    EXPECT_EQ(PropSheet_GetCurrentPageHwnd(sheet.m_hWnd), first.m_hWnd);

    sheet.onOk = [] {};
    sheet.PressButton(PSBTN_OK);
    EXPECT_EQ(sheet.okCount, 2);
    EXPECT_TRUE(sheet.IsConfirmed());
}

TEST_F(PropertySheetTest, CancelReachesNoPagesOnOk) {
    ASSERT_NE(sheet.Create(kHiddenSheet), nullptr);
    sheet.SetActivePage(1);
    sheet.PressButton(PSBTN_CANCEL);
    EXPECT_EQ(first.okCount + second.okCount, 0);
    EXPECT_EQ(first.cancelCount, 1);
    EXPECT_FALSE(sheet.IsConfirmed());
}

TEST_F(PropertySheetTest, ApplyReachesThePagesWithoutConfirmingTheSheet) {
    ASSERT_NE(sheet.Create(kHiddenSheet), nullptr);
    sheet.PressButton(PSBTN_APPLYNOW);
    // Apply runs the page's OnOK just as OK does, but not the sheet's own, so nothing is saved or
    // confirmed by it.
    EXPECT_EQ(first.okCount, 1);
    EXPECT_EQ(sheet.okCount, 0);
    EXPECT_FALSE(sheet.IsConfirmed());
    sheet.PressButton(PSBTN_CANCEL);
    EXPECT_FALSE(sheet.IsConfirmed());
}

TEST_F(PropertySheetTest, ModalRunEndsWithCancelAfterApply) {
    // The run drives itself: the page posts Apply when it is created, its OnOK then posts Cancel,
    // and Cancel ends the loop. The page's OK was called once, yet the result is that of the last
    // button.
    first.messageToPostAtInit = PSM_PRESSBUTTON;
    first.wParamToPostAtInit = PSBTN_APPLYNOW;
    first.cancelAfterOk = true;
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(first.okCount, 1);
}

TEST_F(PropertySheetTest, CaptionComesFromTheStringTableAndTheDefaultsHaveApplyAndHelp) {
    ASSERT_NE(sheet.Create(kHiddenSheet), nullptr);
    wchar_t caption[64] = {};
    GetWindowTextW(sheet.m_hWnd, caption, 64);
    EXPECT_STREQ(caption, L"Zkušební list");
    for (int button : {IDHELP, kApplyButton}) {
        HWND window = GetDlgItem(sheet.m_hWnd, button);
        ASSERT_NE(window, nullptr) << button;
        EXPECT_TRUE(GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) << button;
    }
}

TEST_F(PropertySheetTest, ButtonClickReachesThePageHandler) {
    ASSERT_NE(sheet.Create(kHiddenSheet), nullptr);
    // BM_CLICK makes the button send its BN_CLICKED command to its parent, the page. SendMessageW
    // returns only after that is handled, so the count can be read at once.
    SendMessageW(first.GetDlgItem(IDC_FIRST_BUTTON), BM_CLICK, 0, 0);
    EXPECT_EQ(first.clickCount, 1);
}

TEST_F(PropertySheetTest, DataExchangeBindsTheControlAndUnbindsItWithThePage) {
    ASSERT_NE(sheet.Create(kHiddenSheet), nullptr);
    // Kept in a local because the control cannot be looked up through the page once the window is
    // destroyed, and the old handle is needed to check that it no longer maps to an object.
    const HWND listWindow = first.GetDlgItem(IDC_FIRST_LIST);
    EXPECT_EQ(first.list.m_hWnd, listWindow);
    EXPECT_EQ(CWnd::FromHandle(listWindow), &first.list);
    // Another pass leaves the binding as it is.
    first.UpdateData(true);
    EXPECT_EQ(first.list.m_hWnd, listWindow);

    sheet.DestroyWindow();
    EXPECT_EQ(first.m_hWnd, nullptr);
    EXPECT_EQ(first.list.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandle(listWindow), nullptr);
    EXPECT_EQ(sheet.m_hWnd, nullptr);

    // The same objects serve a new sheet window.
    ASSERT_NE(sheet.Create(kHiddenSheet), nullptr);
    EXPECT_EQ(first.list.m_hWnd, first.GetDlgItem(IDC_FIRST_LIST));
    // Index 0 shows that the rebound object reaches a live and still empty list in the new window.
    EXPECT_EQ(first.list.AddString(L"a"), 0);
    // The counter belongs to the object and not to its window: one initialization for each of the
    // two windows makes 2.
    EXPECT_EQ(first.initCount, 2);
}

TEST_F(PropertySheetTest, DataExchangeWithAMissingControlFails) {
    ASSERT_NE(sheet.Create(kHiddenSheet), nullptr);
    std::vector<CWnd*> bound;
    CDataExchange exchange(first, bound, false);
    CComboBox unbound;
    // No control of the page has the id 399. The exchange must fail before it attaches the object
    // or records it in the list, so both are checked to be untouched.
    EXPECT_THROW(DDX_Control(&exchange, 399, unbound), std::logic_error);
    EXPECT_EQ(unbound.m_hWnd, nullptr);
    EXPECT_TRUE(bound.empty());
}

TEST_F(PropertySheetTest, ModalRunEndsWithTheButtonPressed) {
    struct {
        int button;
        INT_PTR result;
        int okCount;
        int cancelCount;
    } const cases[] = {{PSBTN_OK, IDOK, 1, 0}, {PSBTN_CANCEL, IDCANCEL, 0, 1}};
    for (const auto& c : cases) {
        // Page and sheet are made anew for each case, so the counts start at 0 and the first
        // button cannot affect the second.
        TestPage page(IDD_FIRST_PAGE);
        CPropertySheet modal(IDS_TEST_CAPTION);
        modal.AddPage(&page);
        page.messageToPostAtInit = PSM_PRESSBUTTON;
        page.wParamToPostAtInit = c.button;
        EXPECT_EQ(modal.DoModal(), c.result) << c.button;
        EXPECT_EQ(page.okCount, c.okCount) << c.button;
        EXPECT_EQ(page.cancelCount, c.cancelCount) << c.button;
        EXPECT_EQ(modal.m_hWnd, nullptr);
        EXPECT_EQ(page.m_hWnd, nullptr);
    }
}

TEST_F(PropertySheetTest, ModalRunDisablesItsOwnerUntilItEnds) {
    // A popup that is never made visible; the test made the window itself and therefore destroys
    // it at the end.
    CWnd owner(
        CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr));
    TestPage page(IDD_FIRST_PAGE);
    CPropertySheet modal(IDS_TEST_CAPTION, &owner);
    modal.AddPage(&page);
    page.messageToPostAtInit = PSM_PRESSBUTTON;
    page.wParamToPostAtInit = PSBTN_OK;
    EXPECT_EQ(modal.DoModal(), IDOK);
    EXPECT_FALSE(page.ownerEnabledAtOk);
    EXPECT_TRUE(IsWindowEnabled(owner.m_hWnd));
    ::DestroyWindow(owner.m_hWnd);
}

TEST_F(PropertySheetTest, ModalRunEndsOnAQuitMessageAndPassesItOn) {
    first.messageToPostAtInit = WM_QUIT;
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(first.okCount, 0);
    MSG message;
    // The modal loop consumes the quit message to end itself, so it has to post it again for the
    // loop outside. Removing it here also keeps it from ending the loop of a later test.
    EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

}  // namespace
