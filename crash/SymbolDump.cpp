#include "SymbolDump.h"

#include <cstring>

#include "BoundedText.h"
#include "FaultGuard.h"
#include "ReportFile.h"

namespace {

enum BasicType : DWORD { kChar = 2, kWideChar = 3, kFloat = 8 };

// The library's tag of a function symbol.
constexpr ULONG kFunctionTag = 5;

// Register numbers (the program database's) that name no register.
constexpr ULONG kNoRegister = 0;
constexpr ULONG kUnknownRegister = ~0UL;

// Strings behind pointers are shown with at most this many characters.
constexpr std::size_t kShownChars = 31;

// A type's children are fetched into room for one identifier in the request and this many after it.
constexpr ULONG kMoreChildren = 1024;

struct ChildList {
    TI_FINDCHILDREN_PARAMS request;
    ULONG more[kMoreChildren];
};

bool isReadable(const MEMORY_BASIC_INFORMATION& region) {
    return region.State == MEM_COMMIT && (region.Protect & (PAGE_NOACCESS | PAGE_GUARD)) == 0 &&
           region.Protect != 0;
}

// Whether the text at `text` can be read up to its terminator or up to one character more than
// is shown. The memory manager is asked rather than the memory touched: a probing read that
// faults would be taken by the fault guard for a fault of the whole symbol.
bool isReadableText(const void* text, std::size_t charSize) {
    const BYTE* byte = static_cast<const BYTE*>(text);
    const BYTE* readableEnd = byte;
    for (std::size_t i = 0; i <= kShownChars; ++i) {
        bool zero = true;
        for (std::size_t b = 0; b < charSize; ++b, ++byte) {
            if (byte >= readableEnd) {
                MEMORY_BASIC_INFORMATION region;
                if (VirtualQuery(byte, &region, sizeof region) == 0 || !isReadable(region))
                    return false;
                readableEnd = static_cast<const BYTE*>(region.BaseAddress) + region.RegionSize;
            }
            zero = zero && *byte == 0;
        }
        if (zero)
            return true;
    }
    return true;
}

// The pointer held in a value; in the 32-bit build its low 32 bits.
const void* pointerIn(ULONG64 value) { return reinterpret_cast<const void*>(static_cast<DWORD_PTR>(value)); }

template <class Value>
Value readValue(DWORD_PTR address) {
    Value value;
    std::memcpy(&value, reinterpret_cast<const void*>(address), sizeof value);
    return value;
}

// Appends the text that a character value points to; false when it is no readable text.
bool formatPointedText(CBoundedText& out, DWORD basicType, ULONG64 value) {
    const void* text = pointerIn(value);
    if (basicType == kChar && isReadableText(text, sizeof(char)))
        out.appendf(" = \"%.31s\"", static_cast<const char*>(text));
    else if (basicType == kWideChar && isReadableText(text, sizeof(wchar_t)))
        out.appendf(" = \"%.31S\"", static_cast<const wchar_t*>(text));
    else
        return false;
    return true;
}

struct SymbolJob {
    const SYMBOL_INFO* symbol;
    const STACKFRAME64* frame;
};

void writeSymbol(void* argument) {
    const SymbolJob& job = *static_cast<const SymbolJob*>(argument);
    char buffer[2048];
    CBoundedText text(buffer);
    if (formatSymbol(*job.symbol, job.frame, text))
        reportPrintf("\t%s\r\n", text.text());
}

}  // namespace

BOOL CALLBACK symbolCallback(SYMBOL_INFO* symbol, ULONG, void* userContext) {
    SymbolJob job = {symbol, static_cast<const STACKFRAME64*>(userContext)};
    if (!runGuarded(writeSymbol, &job))
        reportPrintf("punting on symbol %s\r\n", symbol->Name);
    return TRUE;
}

bool formatSymbol(const SYMBOL_INFO& symbol, const STACKFRAME64* frame, CBoundedText& out) {
    if (symbol.Flags & SYMFLAG_PARAMETER)
        out.appendf("Parameter ");
    else if (symbol.Flags & SYMFLAG_LOCAL)
        out.appendf("Local ");
    if (symbol.Tag == kFunctionTag)
        return false;
    out.appendf("'%s'@%lu", symbol.Name, symbol.Size);

    // A constant carries its value in the symbol: the memory at its address is something else.
    const ULONG64 constant = symbol.Value;
    DWORD_PTR address;
    if (symbol.Flags & SYMFLAG_VALUEPRESENT) {
        if (symbol.Size > sizeof constant)
            return true;
        address = reinterpret_cast<DWORD_PTR>(&constant);
    } else if (symbol.Flags & SYMFLAG_REGREL) {
        // Only a frame locates a frame-relative value; without one it is as unreadable as a bad
        // pointer, and the guard around this symbol treats it so.
        if (frame == nullptr)
            RaiseException(EXCEPTION_ACCESS_VIOLATION, 0, 0, nullptr);
        address = static_cast<DWORD_PTR>(symbol.Address + frame->AddrFrame.Offset);
    } else if (symbol.Flags & SYMFLAG_REGISTER) {
        // A value in a register is not written. Wine's debugging library places every variable
        // of an i686 frame in a register it does not name: the name is worth a line that says
        // so rather than silence.
        if (symbol.Register != kNoRegister && symbol.Register != kUnknownRegister)
            return false;
        out.appendf(" (location unknown)");
        return true;
    } else {
        address = static_cast<DWORD_PTR>(symbol.Address);
    }

    bool handled = false;
    dumpType(out, symbol.ModBase, symbol.TypeIndex, 0, address, handled);
    if (!handled)
        formatValue(out, basicType(symbol.TypeIndex, symbol.ModBase), symbol.Size, address);
    return true;
}

void dumpType(CBoundedText& out, DWORD64 modBase, DWORD typeIndex, unsigned level, DWORD_PTR address,
              bool& handled) {
    handled = false;
    const HANDLE process = GetCurrentProcess();
    WCHAR* name = nullptr;
    if (SymGetTypeInfo(process, modBase, typeIndex, TI_GET_SYMNAME, &name)) {
        out.appendf(" %ls", name);
        LocalFree(name);
    }

    DWORD count = 0;
    if (!SymGetTypeInfo(process, modBase, typeIndex, TI_GET_CHILDRENCOUNT, &count) || count == 0)
        return;
    ChildList children = {};
    children.request.Count = count < kMoreChildren + 1 ? count : kMoreChildren + 1;
    children.request.Start = 0;
    if (!SymGetTypeInfo(process, modBase, typeIndex, TI_FINDCHILDREN, &children))
        return;

    out.appendf("\r\n");
    for (ULONG i = 0; i < children.request.Count && !out.full(); ++i) {
        const DWORD child = children.request.ChildId[i];
        for (unsigned tab = 0; tab < level + 2; ++tab)
            out.appendf("\t");
        bool childHandled = false;
        dumpType(out, modBase, child, level + 1, address, childHandled);
        if (!childHandled) {
            // A child whose place or size the library cannot tell shows no value at all.
            DWORD offset = 0;
            DWORD childType = 0;
            ULONG64 length = 0;
            if (SymGetTypeInfo(process, modBase, child, TI_GET_OFFSET, &offset) &&
                SymGetTypeInfo(process, modBase, child, TI_GET_TYPEID, &childType) &&
                SymGetTypeInfo(process, modBase, childType, TI_GET_LENGTH, &length))
                formatValue(out, basicType(child, modBase), length, address + offset);
        }
        out.appendf("\r\n");
    }
    handled = true;
}

DWORD basicType(DWORD typeIndex, DWORD64 modBase) {
    const HANDLE process = GetCurrentProcess();
    DWORD type = 0;
    if (SymGetTypeInfo(process, modBase, typeIndex, TI_GET_BASETYPE, &type))
        return type;
    DWORD typeId = 0;
    if (SymGetTypeInfo(process, modBase, typeIndex, TI_GET_TYPEID, &typeId) &&
        SymGetTypeInfo(process, modBase, typeId, TI_GET_BASETYPE, &type))
        return type;
    return 0;
}

void formatValue(CBoundedText& out, DWORD basicType, ULONG64 length, DWORD_PTR address) {
    switch (length) {
    case 1:
        out.appendf(" = %X", static_cast<unsigned>(readValue<BYTE>(address)));
        break;
    case 2:
        out.appendf(" = %X", static_cast<unsigned>(readValue<WORD>(address)));
        break;
    case 4:
        if (basicType == kFloat)
            out.appendf(" = %f", static_cast<double>(readValue<float>(address)));
        else if (const DWORD value = readValue<DWORD>(address); !formatPointedText(out, basicType, value))
            out.appendf(" = %X", static_cast<unsigned>(value));
        break;
    case 8:
        if (basicType == kFloat)
            out.appendf(" = %lf", readValue<double>(address));
        else if (const ULONG64 value = readValue<ULONG64>(address); !formatPointedText(out, basicType, value))
            out.appendf(" = %I64X", value);
        break;
    default:
        break;
    }
}
