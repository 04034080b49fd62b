// The application object: its name, message boxes captioned with it, and the message loop that
// ends with the main window.

#include <new>

#include <windows.h>
#include <gtest/gtest.h>

#include "TestResources.h"
#include "framework/MessageBox.h"
#include "framework/WinApp.h"
#include "framework/WinMain.h"
#include "framework/Wnd.h"
#include "support/MessageBoxWatch.h"

namespace {

// The exit code 7 is unlike the usual 0, so a test sees that Run returns what ExitInstance gave.
class TestApp : public CWinApp {
public:
    using CWinApp::CWinApp;
    int ExitInstance() override { return 7; }
};

TEST(WinApp, IsTheOneApplicationObjectWhileItLives) {
    {
        TestApp app;
        EXPECT_EQ(AfxGetApp(), &app);
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
}

TEST(WinApp, TakesItsNameFromTheExecutableUnlessGivenOne) {
    TestApp unnamed;
    // The name is that of the test program without its extension, so renaming the program breaks
    // this check.
    EXPECT_STREQ(unnamed.m_pszAppName, L"framework_tests");
}

TEST(WinApp, CaptionsMessageBoxesWithItsName) {
    TestApp app(L"Zkouška");
    MessageBoxWatch watch;
    EXPECT_EQ(AfxMessageBox(IDS_TEST_MESSAGE, MB_ICONWARNING), IDOK);
    EXPECT_EQ(AfxMessageBox(L"text", MB_OK), IDOK);
    EXPECT_EQ(watch.shown, (std::vector<SeenMessageBox>{{L"Zkouška", L"Zpráva ze seznamu řetězců"},
                                                        {L"Zkouška", L"text"}}));
}

class FailingApp : public CWinApp {
public:
    using CWinApp::CWinApp;
    BOOL InitInstance() override { throw std::bad_alloc(); }
};

TEST(WinApp, ExceptionLeavingInitInstanceIsShownCaptionedWithTheName) {
    FailingApp app(L"config");
    MessageBoxWatch watch;
    // AfxWinMain gets no argument and works on the one application object alive, so app must be
    // constructed first. The exception becomes a message box and the exit code -1.
    EXPECT_EQ(AfxWinMain(), -1);
    EXPECT_EQ(watch.shown, (std::vector<SeenMessageBox>{{L"config", L"std::bad_alloc"}}));
}

TEST(WinApp, RunEndsAtOnceWithoutAMainWindow) {
    TestApp app;
    // With no main window to wait for, Run must not block in its message loop.
    EXPECT_EQ(app.Run(), 7);
}

TEST(WinApp, RunEndsWhenTheMainWindowIsGone) {
    TestApp app;
    CWnd window;
    window.Attach(
        CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
    app.m_pMainWnd = &window;
    // Queued before Run, which does not return while the window lives. The window's default
    // handling of WM_CLOSE destroys it, and that has to end the loop.
    PostMessageW(window.m_hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(app.Run(), 7);
    EXPECT_FALSE(IsWindow(window.m_hWnd));
}

TEST(WinApp, MainWindowObjectGoneClearsTheMainWindow) {
    TestApp app;
    {
        CWnd window;
        // The object never gets a window handle: its destructor alone must clear the pointer,
        // which would otherwise dangle after this block.
        app.m_pMainWnd = &window;
    }
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

}  // namespace
