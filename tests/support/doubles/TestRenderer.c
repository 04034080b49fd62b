/* A renderer library for the settings utility's tests, written without the system's headers:
   the factory and the adapter description are hand-made tables of function pointers in the
   documented slot order, called with the platform's member calling convention. A utility that
   calls a shifted slot, uses another calling convention or looks up another export name fails
   the tests that use it.

   Settings, from "testrenderer.ini" beside the library (key=value, each value at most 1023
   characters; defaults in brackets):
     factory=null                 createFactory returns null
     desc=null                    createRendererDesc returns null
     describeDelay=N              createRendererDesc takes N milliseconds more, as a library
                                  that starts a graphics system does [0]
     vendor=N  device=N           the adapter identifiers, decimal [4318, 1741]
     description=TEXT             the adapter's 8-bit description [Test Adapter], in 7-bit
                                  characters; \xNN gives the byte NN (two hexadecimal digits:
                                  write bytes above 0x7F so), \\ a backslash
     describeWith=assignText      hand the description over with assignText, which ends it at
                                  its first zero byte [assign, with the exact length]
     sizes=WxH,WxH,...            the display sizes in report order; duplicates and sizes below
                                  800x600 are reported as given [800x600,1024x768]
     rates=N,N,...                the refresh rates of every size without its own list; 0 and
                                  duplicates are reported as given [60]
     rates.WxH=N,N,...            the refresh rates of size WxH (an empty list: none)
     videoMemory=N                the video memory, decimal, 64 bits [256]
     fullHdr=0|1                  full HDR support [1]
     levels=N  levelsFullHdr=N    antialiasing levels without and with full HDR [3, 2]
     maxAnisotropy=N              the largest anisotropic filtering degree [16]

   Every call is recorded in "renderer.log" beside the library. On every enumeration the
   utility's callback object is checked from outside before it is used: its cast must answer
   the object itself for the callback's own identifier and null for any other (0 and the other
   callback's identifier), and each callback must return false. A violation is recorded as a
   line starting with "bad callback". */

#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>
#include <wctype.h>

#include <windows.h>

#include "support/doubles/DoubleLibrary.h"

enum { TEXT_CAPACITY = DOUBLE_TEXT_CAPACITY };

static const unsigned int TYPEID_RESOLUTION_ENUM = 0x30f0a36fu;
static const unsigned int TYPEID_REFRESH_RATE_ENUM = 0xe47c82f5u;

static unsigned long long numberSetting(const char* key, const wchar_t* fallback) {
    wchar_t value[TEXT_CAPACITY];
    setting(key, fallback, value);
    return _wcstoui64(value, NULL, 10);
}

/* The deleting destructor; bit 0 of `flags` frees the object. The utility gives objects back
   with release(), so a call here is recorded as well. */
static void* SLOT_CALL destroyObject(void* self, unsigned int flags) {
    record(L"unexpected destructor");
    if (flags & 1u)
        free(self);
    return self;
}

/* ---- The utility's callback objects, checked through their raw tables. ---- */

typedef void*(SLOT_CALL* CastSlot)(void* self, unsigned int typeId);
typedef bool(SLOT_CALL* OnResolutionSlot)(void* self, DWORD width, DWORD height);
typedef bool(SLOT_CALL* OnRefreshRateSlot)(void* self, DWORD rate);
typedef void(SLOT_CALL* AssignSlot)(void* self, const char* chars, int count);
typedef void(SLOT_CALL* AssignTextSlot)(void* self, const char* text);

static void checkCallbackCasts(void* each, const wchar_t* name, unsigned int ownId, unsigned int otherId) {
    const CastSlot cast = (CastSlot)slotOf(each, 0);
    if (cast(each, ownId) != each)
        record(L"bad callback %ls: cast(%08x) is not the object", name, ownId);
    if (cast(each, otherId) != NULL)
        record(L"bad callback %ls: cast(%08x) is not null", name, otherId);
    if (cast(each, 0u) != NULL)
        record(L"bad callback %ls: cast(0) is not null", name);
}

/* ---- Lists of numbers from the settings. ---- */

/* The next item of a comma-separated list, or false at its end. */
static bool nextListItem(const wchar_t** cursor, wchar_t* item) {
    const wchar_t* start = *cursor;
    const wchar_t* end;
    size_t length;
    if (*start == L'\0')
        return false;
    end = wcschr(start, L',');
    if (end == NULL)
        end = start + wcslen(start);
    length = (size_t)(end - start);
    if (length > 63)
        length = 63;
    wmemcpy(item, start, length);
    item[length] = L'\0';
    *cursor = *end == L',' ? end + 1 : end;
    return true;
}

static bool parseSize(const wchar_t* text, DWORD* width, DWORD* height) {
    unsigned long w;
    unsigned long h;
    if (swscanf(text, L"%lux%lu", &w, &h) != 2)
        return false;
    *width = (DWORD)w;
    *height = (DWORD)h;
    return true;
}

/* ---- renderer::IRendererDesc ---- */

typedef struct {
    void** table;
} Desc;

static void SLOT_CALL descRelease(void* self) {
    record(L"release desc");
    free(self);
}

static DWORD SLOT_CALL descGetVendorId(void* self) {
    (void)self;
    record(L"getVendorId");
    return (DWORD)numberSetting("vendor", L"4318");
}

static DWORD SLOT_CALL descGetDeviceId(void* self) {
    (void)self;
    record(L"getDeviceId");
    return (DWORD)numberSetting("device", L"1741");
}

/* The description's bytes: \xNN escapes decoded, other characters taken as they are. */
static int descriptionBytes(char* bytes, int capacity) {
    wchar_t text[TEXT_CAPACITY];
    const wchar_t* p;
    int count = 0;
    setting("description", L"Test Adapter", text);
    for (p = text; *p != L'\0' && count < capacity - 1; ++p) {
        unsigned int byte;
        if (p[0] == L'\\' && p[1] == L'x' && iswxdigit(p[2]) && iswxdigit(p[3]) &&
            swscanf(p + 2, L"%2x", &byte) == 1) {
            bytes[count++] = (char)byte;
            p += 3;
        } else if (p[0] == L'\\' && p[1] == L'\\') {
            bytes[count++] = '\\';
            ++p;
        } else {
            bytes[count++] = (char)*p;
        }
    }
    bytes[count] = '\0';
    return count;
}

static void SLOT_CALL descGetDescription(void* self, void* out) {
    char bytes[TEXT_CAPACITY];
    const int count = descriptionBytes(bytes, TEXT_CAPACITY);
    (void)self;
    if (settingIs("describeWith", L"assignText")) {
        record(L"getDescription assignText");
        ((AssignTextSlot)slotOf(out, 3))(out, bytes);
    } else {
        record(L"getDescription assign %d", count);
        ((AssignSlot)slotOf(out, 2))(out, bytes, count);
    }
}

static void SLOT_CALL descEnumResolutions(void* self, void* each) {
    wchar_t sizes[TEXT_CAPACITY];
    wchar_t item[64];
    const wchar_t* cursor = sizes;
    (void)self;
    record(L"enumResolutions");
    checkCallbackCasts(each, L"IResolutionEnum", TYPEID_RESOLUTION_ENUM, TYPEID_REFRESH_RATE_ENUM);
    setting("sizes", L"800x600,1024x768", sizes);
    while (nextListItem(&cursor, item)) {
        DWORD width;
        DWORD height;
        if (!parseSize(item, &width, &height))
            continue;
        if (((OnResolutionSlot)slotOf(each, 2))(each, width, height))
            record(L"bad callback IResolutionEnum: onResolution(%lu, %lu) returned true",
                   (unsigned long)width, (unsigned long)height);
    }
}

static void SLOT_CALL descEnumRefreshRates(void* self, void* each, DWORD width, DWORD height) {
    char key[64];
    wchar_t commonRates[TEXT_CAPACITY];
    wchar_t rates[TEXT_CAPACITY];
    wchar_t item[64];
    const wchar_t* cursor = rates;
    (void)self;
    record(L"enumRefreshRates %lux%lu", (unsigned long)width, (unsigned long)height);
    checkCallbackCasts(each, L"IRefreshRateEnum", TYPEID_REFRESH_RATE_ENUM, TYPEID_RESOLUTION_ENUM);
    snprintf(key, sizeof(key), "rates.%lux%lu", (unsigned long)width, (unsigned long)height);
    setting("rates", L"60", commonRates);
    setting(key, commonRates, rates);
    while (nextListItem(&cursor, item)) {
        const DWORD rate = (DWORD)wcstoul(item, NULL, 10);
        if (((OnRefreshRateSlot)slotOf(each, 2))(each, rate))
            record(L"bad callback IRefreshRateEnum: onRefreshRate(%lu) returned true", (unsigned long)rate);
    }
}

static unsigned long long SLOT_CALL descGetVideoMemory(void* self) {
    (void)self;
    record(L"getVideoMemory");
    return numberSetting("videoMemory", L"256");
}

static bool SLOT_CALL descSupportsFullHdr(void* self) {
    (void)self;
    record(L"supportsFullHdr");
    return numberSetting("fullHdr", L"1") != 0;
}

static DWORD SLOT_CALL descGetAntialiasingLevels(void* self, bool fullHdr) {
    (void)self;
    record(L"getAntialiasingLevels fullHdr=%d", fullHdr ? 1 : 0);
    return fullHdr ? (DWORD)numberSetting("levelsFullHdr", L"2") : (DWORD)numberSetting("levels", L"3");
}

static DWORD SLOT_CALL descGetMaxAnisotropy(void* self) {
    (void)self;
    record(L"getMaxAnisotropy");
    return (DWORD)numberSetting("maxAnisotropy", L"16");
}

static void* descTable[] = {(void*)noCast,
                            (void*)destroyObject,
                            (void*)descRelease,
                            (void*)descGetVendorId,
                            (void*)descGetDeviceId,
                            (void*)descGetDescription,
                            (void*)descEnumResolutions,
                            (void*)descEnumRefreshRates,
                            (void*)descGetVideoMemory,
                            (void*)descSupportsFullHdr,
                            (void*)descGetAntialiasingLevels,
                            (void*)descGetMaxAnisotropy};

/* ---- IRendererFactory ---- */

typedef struct {
    void** table;
} Factory;

static void SLOT_CALL factoryRelease(void* self) {
    record(L"release factory");
    free(self);
}

static void* SLOT_CALL factoryCreateRendererDesc(void* self) {
    (void)self;
    record(L"createRendererDesc");
    Sleep((DWORD)numberSetting("describeDelay", L"0"));
    return settingIs("desc", L"null") ? NULL : newDoubleObject(sizeof(Desc), descTable);
}

/* Slot 3 serves the game, never the settings utility. */
static void* factoryTable[] = {(void*)noCast, (void*)destroyObject, (void*)factoryRelease,
                               (void*)unexpectedSlot, (void*)factoryCreateRendererDesc};

/* Exported as "_createFactory@0" in both builds (see the .def files). */
void* __stdcall createFactory(void) {
    record(L"createFactory");
    return settingIs("factory", L"null") ? NULL : newDoubleObject(sizeof(Factory), factoryTable);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    followDoubleLibrary(instance, reason, reserved, L"testrenderer.ini", L"renderer.log");
    return TRUE;
}
