/*
 * Reads an extended dialog template out of a module's resources into plain structs. A reader walks
 * the packed resource bytes from front to back, and readDialogTemplate takes the fields in the
 * order they are stored: header, optional font, then the items. Fields that are not kept are still
 * taken, because each read moves the position and a missing one would shift everything after it.
 */
#include "DialogTemplate.h"

#include <gtest/gtest.h>

namespace {

// Reads a template in order; each item starts on a 4-byte boundary.
class TemplateReader {
public:
    explicit TemplateReader(const BYTE* start) : start_(start), at_(start) {}

    template <class T>
    T take() {
        T value;
        // Copying works at any address, so the value need not be aligned for T.
        memcpy(&value, at_, sizeof(T));
        at_ += sizeof(T);
        return value;
    }
    std::wstring takeString() {
        std::wstring text;
        for (wchar_t c = take<wchar_t>(); c != L'\0'; c = take<wchar_t>())
            text += c;
        return text;
    }
    // A name or an ordinal (0xFFFF, then the number); a predefined class ordinal by its name.
    std::wstring takeNameOrOrdinal() {
        const WORD first = take<WORD>();
        if (first == 0)
            return L"";
        if (first == 0xFFFF) {
            const WORD ordinal = take<WORD>();
            switch (ordinal) {
            case 0x80:
                return L"Button";
            case 0x81:
                return L"Edit";
            case 0x82:
                return L"Static";
            case 0x85:
                return L"ComboBox";
            default:
                return L"#" + std::to_wstring(ordinal);
            }
        }
        // An ordinary first word is already the string's first character, so it is put back before
        // the string is read.
        at_ -= sizeof(WORD);
        return takeString();
    }
    // Rounds up the offset from the start, not the address: offset 50 becomes 52, and 52 stays.
    void alignTo4() { at_ = start_ + ((at_ - start_ + 3) & ~3); }

private:
    const BYTE* start_;
    const BYTE* at_;
};

}  // namespace

DialogTemplate readDialogTemplate(HMODULE module, UINT id) {
    DialogTemplate dialog = {};
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), RT_DIALOG);
    // Not an ASSERT, which needs a void function; the zeroed template is returned instead.
    EXPECT_NE(resource, nullptr) << "no dialog template " << id;
    if (resource == nullptr)
        return dialog;
    TemplateReader in(static_cast<const BYTE*>(LockResource(LoadResource(module, resource))));
    in.take<WORD>();  // version
    EXPECT_EQ(in.take<WORD>(), 0xFFFF) << "not an extended template";
    in.take<DWORD>();  // help id
    in.take<DWORD>();  // extended style
    dialog.style = in.take<DWORD>();
    const WORD count = in.take<WORD>();
    in.take<short>();
    in.take<short>();
    dialog.cx = in.take<short>();
    dialog.cy = in.take<short>();
    in.takeNameOrOrdinal();  // menu
    in.takeNameOrOrdinal();  // class
    dialog.caption = in.takeString();
    // Without this style the font fields are absent and the items follow the caption directly.
    if (dialog.style & DS_SETFONT) {
        dialog.pointSize = in.take<WORD>();
        in.take<WORD>();  // weight
        in.take<BYTE>();  // italic
        in.take<BYTE>();  // character set
        dialog.font = in.takeString();
    }
    for (WORD i = 0; i < count; ++i) {
        in.alignTo4();
        DialogItem item = {};
        in.take<DWORD>();  // help id
        in.take<DWORD>();  // extended style
        item.style = in.take<DWORD>();
        item.x = in.take<short>();
        item.y = in.take<short>();
        item.cx = in.take<short>();
        item.cy = in.take<short>();
        item.id = in.take<int>();
        item.windowClass = in.takeNameOrOrdinal();
        item.text = in.takeNameOrOrdinal();
        // Size of the control's creation data, which is skipped so that the next item is found at
        // the right offset.
        const WORD extra = in.take<WORD>();
        for (WORD b = 0; b < extra; ++b)
            in.take<BYTE>();
        dialog.items.push_back(item);
    }
    return dialog;
}
