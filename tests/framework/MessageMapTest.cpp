// Which handler a notification reaches: a class's own entries first, then its base's, matched
// by message, notification code and control id together.

#include <string>

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include "framework/MessageMap.h"
#include "framework/Wnd.h"

namespace {

// Each handler leaves its own text in called, so a test can tell which one ran; the string starts
// empty and stays so when nothing is reached.
class BaseTarget : public CWnd {
public:
    std::string called;

protected:
    void OnBaseClicked() { called = "base clicked"; }
    void OnBaseSelchange() { called = "base selchange"; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseTarget, CWnd)
    ON_BN_CLICKED(1, &BaseTarget::OnBaseClicked)
    ON_CBN_SELCHANGE(2, &BaseTarget::OnBaseSelchange)
END_MESSAGE_MAP()

class DerivedTarget : public BaseTarget {
protected:
    void OnDerivedClicked() { called = "derived clicked"; }
    // The cast holds because NMHDR is the first member of NMUPDOWN. The result of 1 differs from
    // the 0 that the tests start with, so a result that was not passed back would show.
    void OnDeltapos(NMHDR* notify, LRESULT* result) {
        called = "deltapos " + std::to_string(reinterpret_cast<NMUPDOWN*>(notify)->iDelta);
        *result = 1;
    }

    DECLARE_MESSAGE_MAP()
};

// Control 1 with BN_CLICKED stands in both maps, so the order of the search decides. Naming
// BaseTarget here chains the lookup to its entries, which is how control 2 is still served.
BEGIN_MESSAGE_MAP(DerivedTarget, BaseTarget)
    ON_BN_CLICKED(1, &DerivedTarget::OnDerivedClicked)
    ON_NOTIFY(UDN_DELTAPOS, 3, &DerivedTarget::OnDeltapos)
END_MESSAGE_MAP()

struct DispatchCase {
    const char* name;
    UINT message;
    UINT code;
    UINT id;
    const char* handler;  // empty: not handled
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the
// structure's raw bytes.
void PrintTo(const DispatchCase& c, std::ostream* out) { *out << c.name; }

const DispatchCase kCases[] = {
    {"OwnEntryHidesTheBases", WM_COMMAND, BN_CLICKED, 1, "derived clicked"},
    {"BaseEntryReachedThroughTheChain", WM_COMMAND, CBN_SELCHANGE, 2, "base selchange"},
    {"OtherCodeOfTheSameControl", WM_COMMAND, CBN_SELCHANGE, 1, ""},
    {"SameCodeOfAnotherControl", WM_COMMAND, BN_CLICKED, 2, ""},
    {"NotifyWithItsResult", WM_NOTIFY, UDN_DELTAPOS, 3, "deltapos -1"},
    {"NotifyCodeAsACommand", WM_COMMAND, UDN_DELTAPOS, 3, ""},
    {"CommandCodeAsANotify", WM_NOTIFY, BN_CLICKED, 1, ""},
};

class MessageMapDispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(MessageMapDispatch, ReachesTheHandlerOfItsEntry) {
    const DispatchCase& c = GetParam();
    DerivedTarget target;
    NMUPDOWN change = {};
    change.hdr.idFrom = c.id;
    change.hdr.code = c.code;
    change.iDelta = -1;
    LRESULT result = 0;
    const bool handled = target.OnCmdMsg(c.message, c.code, c.id, &change.hdr, &result);
    EXPECT_EQ(handled, *c.handler != '\0');
    EXPECT_EQ(target.called, c.handler);
    // Only OnDeltapos writes the result, so a handled command leaves it at 0 just as an unhandled
    // message does.
    EXPECT_EQ(result, c.message == WM_NOTIFY && handled ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(MessageMap, MessageMapDispatch, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DispatchCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(MessageMap, BaseObjectKnowsOnlyItsOwnEntries) {
    BaseTarget target;
    LRESULT result = 0;
    EXPECT_TRUE(target.OnCmdMsg(WM_COMMAND, BN_CLICKED, 1, nullptr, &result));
    EXPECT_EQ(target.called, "base clicked");
    // A null notification is enough here: no entry of the base matches, so no handler is there to
    // read it.
    EXPECT_FALSE(target.OnCmdMsg(WM_NOTIFY, UDN_DELTAPOS, 3, nullptr, &result));
}

}  // namespace
