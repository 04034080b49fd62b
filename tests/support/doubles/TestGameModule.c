/* A game module for the end-to-end tests, written without the system's headers: every object
   is a hand-made table of function pointers in the documented slot order, called with the
   platform's member calling convention. A launcher that calls a shifted slot, uses another
   calling convention or looks up another export name fails the tests that use it.

   Settings, from "testmodule.ini" beside the library (key=value):
     factory=null  info=null  module=null  result=null   return null from that call
     company= product= title=                             the application information
     moduleError= runError=                               texts handed back with a null
     exitCode=N                                           the result's exit code
     run=wait                                             run until the window is closed
                                                          (default: close it at once)
     registerClass=1                                      call the launcher's exported
                                                          MyRegisterClass in createGameModule
     info=crash  run=crash                                an access violation in that call
     run=thread                                           an access violation on a thread of
                                                          the module's own, while run waits
     run=recursion                                        a script that calls itself unbounded
     run=abort                                            the C runtime's abort()
     run=purecall                                         a call through a pure slot, as the
                                                          platform's compiler lays it out
     run=invalidparameter                                 an invalid parameter passed to the
                                                          universal C runtime
   Every call is recorded in "module.log" beside the library; a way of failing records the id
   of the thread that fails first. */

#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

#include <windows.h>

#include "support/doubles/DoubleLibrary.h"

#if defined(__i386__)
#define EXPORT_IS_FIRST_RUN "?isFirstRun@@YA_NPB_W@Z"
#define EXPORT_START_CONFIG_UTIL "?startConfigUtil@@YAPAXPB_W_N@Z"
#define EXPORT_MY_REGISTER_CLASS "?MyRegisterClass@@YAGPAUHINSTANCE__@@@Z"
#else
#define EXPORT_IS_FIRST_RUN "?isFirstRun@@YA_NPEB_W@Z"
#define EXPORT_START_CONFIG_UTIL "?startConfigUtil@@YAPEAXPEB_W_N@Z"
#define EXPORT_MY_REGISTER_CLASS "?MyRegisterClass@@YAGPEAUHINSTANCE__@@@Z"
#endif

enum { TEXT_CAPACITY = DOUBLE_TEXT_CAPACITY };

/* ---- The ways a faulty game fails. ---- */

static void recordFailingThread(void) { record(L"failing thread=%lu", GetCurrentThreadId()); }

/* A write through a null pointer in this library's own code. */
static void writeThroughNull(void) {
    int* volatile nowhere = NULL;
    recordFailingThread();
    *nowhere = 1;
}

static DWORD WINAPI crashOnOwnThread(void* unused) {
    (void)unused;
    writeThroughNull();
    return 0;
}

static void crashOnAThreadOfItsOwn(void) {
    const HANDLE thread = CreateThread(NULL, 0, crashOnOwnThread, NULL, 0, NULL);
    WaitForSingleObject(thread, INFINITE);
}

/* A script interpreter's frame: some room, and a call of itself that is not the last thing it
   does, so no compiler turns it into a loop. */
static int runScript(int depth) {
    volatile char locals[256];
    locals[0] = (char)depth;
    if (depth == 0)
        recordFailingThread();
    return runScript(depth + 1) + locals[0];
}

static void runScriptThatCallsItself(void) { runScript(0); }

/* The universal C runtime from the system folder, as code of the platform's compiler has it. */
static FARPROC universalRuntimeEntry(const char* name) {
    wchar_t path[MAX_PATH];
    const UINT length = GetSystemDirectoryW(path, MAX_PATH - 16);
    if (length == 0 || length >= MAX_PATH - 16)
        return NULL;
    wcscat(path, L"\\ucrtbase.dll");
    return GetProcAddress(LoadLibraryW(path), name);
}

/* The platform's compiler fills a pure function's slot with the runtime's _purecall. */
static void callPureSlot(void) {
    typedef void(__cdecl * Slot)(void);
    Slot table[1];
    table[0] = (Slot)universalRuntimeEntry("_purecall");
    recordFailingThread();
    table[0]();
}

static void passInvalidParameter(void) {
    typedef int(__cdecl * CopyString)(char* target, size_t size, const char* source);
    const CopyString copy = (CopyString)universalRuntimeEntry("strcpy_s");
    recordFailingThread();
    copy(NULL, 0, "text");
}

static void callAbort(void) {
    recordFailingThread();
    abort();
}

static const struct {
    const wchar_t* setting;
    void (*fail)(void);
} failures[] = {
    {L"crash", writeThroughNull},
    {L"thread", crashOnAThreadOfItsOwn},
    {L"recursion", runScriptThatCallsItself},
    {L"abort", callAbort},
    {L"purecall", callPureSlot},
    {L"invalidparameter", passInvalidParameter},
};

/* Fails the way that setting `key` names, if it names one. */
static void crashWhen(const char* key) {
    size_t index;
    for (index = 0; index < sizeof failures / sizeof failures[0]; ++index) {
        if (settingIs(key, failures[index].setting))
            failures[index].fail();
    }
}

/* ---- Calls into the launcher's objects, through their raw tables. ---- */

typedef void*(SLOT_CALL* GetRootSlot)(void* self);
typedef void(SLOT_CALL* GetNameSlot)(void* self, void* out);
typedef int(SLOT_CALL* GetChildCountSlot)(void* self);
typedef void*(SLOT_CALL* GetChildSlot)(void* self, int index);
typedef const wchar_t*(SLOT_CALL* GetTextSlot)(void* self);
typedef void(SLOT_CALL* AssignTextSlot)(void* self, const wchar_t* text);

static void assignText(void* safeString, const wchar_t* text) {
    ((AssignTextSlot)slotOf(safeString, 3))(safeString, text);
}

/* Our own ISafeStringW, handed to the launcher's document nodes. */
typedef struct {
    void** table;
    wchar_t text[TEXT_CAPACITY];
} SafeString;

static void* SLOT_CALL safeStringCast(void* self, unsigned int typeId) {
    return typeId == 0xd1ec8035u ? self : NULL;
}
static void* SLOT_CALL safeStringDestroy(void* self, unsigned int flags) {
    (void)flags;
    return self;
}
static void SLOT_CALL safeStringAssign(void* self, const wchar_t* chars, int count) {
    SafeString* string = (SafeString*)self;
    if (count > TEXT_CAPACITY - 1)
        count = TEXT_CAPACITY - 1;
    memmove(string->text, chars, (size_t)count * sizeof(wchar_t));
    string->text[count] = L'\0';
}
static void SLOT_CALL safeStringAssignText(void* self, const wchar_t* text) {
    safeStringAssign(self, text, (int)wcslen(text));
}
static void* safeStringTable[] = {(void*)safeStringCast, (void*)safeStringDestroy, (void*)safeStringAssign,
                                  (void*)safeStringAssignText};

static void nodeName(void* node, wchar_t* name) {
    SafeString out = {safeStringTable, {0}};
    ((GetNameSlot)slotOf(node, 2))(node, &out);
    wcscpy(name, out.text);
}

/* The names of the node's children, separated by commas. */
static void childNames(void* node, wchar_t* names) {
    const int count = ((GetChildCountSlot)slotOf(node, 5))(node);
    int index;
    names[0] = L'\0';
    for (index = 0; index < count; ++index) {
        wchar_t name[TEXT_CAPACITY];
        nodeName(((GetChildSlot)slotOf(node, 6))(node, index), name);
        if (index > 0)
            wcsncat(names, L",", TEXT_CAPACITY - wcslen(names) - 1);
        wcsncat(names, name, TEXT_CAPACITY - wcslen(names) - 1);
    }
}

/* name=text of the node's children that have a text, separated by commas: what the game gets
   of the settings that the configuration documents pull in. */
static void childTexts(void* node, wchar_t* texts) {
    const int count = ((GetChildCountSlot)slotOf(node, 5))(node);
    int index;
    texts[0] = L'\0';
    for (index = 0; index < count; ++index) {
        void* child = ((GetChildSlot)slotOf(node, 6))(node, index);
        const wchar_t* text = ((GetTextSlot)slotOf(child, 30))(child);
        wchar_t name[TEXT_CAPACITY];
        if (text == NULL || text[0] == L'\0')
            continue;
        nodeName(child, name);
        if (texts[0] != L'\0')
            wcsncat(texts, L",", TEXT_CAPACITY - wcslen(texts) - 1);
        wcsncat(texts, name, TEXT_CAPACITY - wcslen(texts) - 1);
        wcsncat(texts, L"=", TEXT_CAPACITY - wcslen(texts) - 1);
        wcsncat(texts, text, TEXT_CAPACITY - wcslen(texts) - 1);
    }
}

/* The deleting destructor; bit 0 of `flags` frees the object. */
static void* SLOT_CALL destroyObject(void* self, unsigned int flags) {
    if (flags & 1u)
        free(self);
    return self;
}

/* ---- IGameResult ---- */

typedef struct {
    void** table;
    int exitCode;
} Result;

static void SLOT_CALL resultRelease(void* self) {
    record(L"release result");
    destroyObject(self, 1u);
}
static int SLOT_CALL resultGetExitCode(void* self) {
    record(L"getExitCode");
    return ((Result*)self)->exitCode;
}
static void* resultTable[] = {(void*)noCast, (void*)destroyObject, (void*)resultRelease,
                              (void*)resultGetExitCode};

/* ---- IGameLog ---- */

static void SLOT_CALL logWrite(void* self, const char* text, int level) {
    (void)self;
    record(L"log %d %hs", level, text);
}
static void* logTable[] = {(void*)noCast, (void*)destroyObject, (void*)unexpectedSlot, (void*)logWrite};
static struct { void** table; } gameLog = {logTable};

/* ---- IGameModule ---- */

typedef struct {
    void** table;
    HWND window;
} Module;

static void SLOT_CALL moduleRelease(void* self) {
    record(L"release module");
    destroyObject(self, 1u);
}
static void* SLOT_CALL moduleGetLog(void* self) {
    (void)self;
    return &gameLog;
}

/* The cursor is clipped to the window's client area on the screen. */
static bool cursorConfinedTo(HWND window) {
    RECT client;
    RECT clip;
    POINT corners[2];
    GetClientRect(window, &client);
    corners[0].x = client.left;
    corners[0].y = client.top;
    corners[1].x = client.right;
    corners[1].y = client.bottom;
    MapWindowPoints(window, NULL, corners, 2);
    GetClipCursor(&clip);
    return clip.left == corners[0].x && clip.top == corners[0].y && clip.right == corners[1].x &&
           clip.bottom == corners[1].y;
}

static void* SLOT_CALL moduleRun(void* self, const wchar_t* scriptName, void* game, void* error) {
    Module* module = (Module*)self;
    wchar_t rootName[TEXT_CAPACITY];
    wchar_t text[TEXT_CAPACITY];
    MSG message;
    Result* result;

    nodeName(game, rootName);
    record(L"run script=%ls game=%ls confined=%d", scriptName, rootName,
           cursorConfinedTo(module->window) ? 1 : 0);
    crashWhen("run");
    if (!settingIs("run", L"wait"))
        DestroyWindow(module->window);
    while (GetMessageW(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    record(L"quit %d", (int)message.wParam);

    if (settingIs("result", L"null")) {
        setting("runError", L"", text);
        assignText(error, text);
        return NULL;
    }
    setting("exitCode", L"0", text);
    result = (Result*)malloc(sizeof(Result));
    result->table = resultTable;
    result->exitCode = _wtoi(text);
    return result;
}

static void* moduleTable[] = {(void*)noCast,         (void*)destroyObject,  (void*)moduleRelease,
                              (void*)unexpectedSlot, (void*)unexpectedSlot, (void*)unexpectedSlot,
                              (void*)unexpectedSlot, (void*)moduleGetLog,   (void*)unexpectedSlot,
                              (void*)unexpectedSlot, (void*)unexpectedSlot, (void*)unexpectedSlot,
                              (void*)unexpectedSlot, (void*)unexpectedSlot, (void*)moduleRun};

/* ---- IApplicationInfo ---- */

typedef struct {
    void** table;
} Info;

static void SLOT_CALL infoRelease(void* self) {
    record(L"release info");
    destroyObject(self, 1u);
}
static bool giveSetting(const char* key, const wchar_t* fallback, void* out) {
    wchar_t value[TEXT_CAPACITY];
    setting(key, fallback, value);
    assignText(out, value);
    return true;
}
static bool SLOT_CALL infoGetCompanyName(void* self, void* out) {
    (void)self;
    record(L"getCompanyName");
    return giveSetting("company", L"Test Company", out);
}
static bool SLOT_CALL infoGetTitle(void* self, void* out) {
    (void)self;
    record(L"getTitle");
    return giveSetting("title", L"Test Title", out);
}
static bool SLOT_CALL infoGetProductName(void* self, void* out) {
    (void)self;
    record(L"getProductName");
    return giveSetting("product", L"Test Product", out);
}
static void* infoTable[] = {(void*)noCast,       (void*)destroyObject,
                            (void*)infoRelease,  (void*)infoGetCompanyName,
                            (void*)infoGetTitle, (void*)infoGetProductName};

/* ---- IGameModuleFactory ---- */

typedef struct {
    void** table;
} Factory;

static void* SLOT_CALL factoryCreateApplicationInfo(void* self, const wchar_t* infoPath, int reserved) {
    Info* info;
    (void)self;
    record(L"createApplicationInfo %ls %d", infoPath, reserved);
    crashWhen("info");
    if (settingIs("info", L"null"))
        return NULL;
    info = (Info*)malloc(sizeof(Info));
    info->table = infoTable;
    return info;
}

static void* SLOT_CALL factoryCreateGameModule(void* self, void* config, const wchar_t* exeFolder,
                                               int reserved, HWND window, bool fullScreen, void* info,
                                               void* error) {
    typedef unsigned short (*RegisterClassExport)(HINSTANCE);
    wchar_t rootName[TEXT_CAPACITY];
    wchar_t children[TEXT_CAPACITY];
    wchar_t title[TEXT_CAPACITY];
    wchar_t text[TEXT_CAPACITY];
    Module* module;
    void* root = ((GetRootSlot)slotOf(config, 2))(config);
    (void)self;

    nodeName(root, rootName);
    childNames(root, children);
    GetWindowTextW(window, title, TEXT_CAPACITY);
    record(L"createGameModule exeFolder=%ls reserved=%d fullScreen=%d config=%ls info=%d", exeFolder,
           reserved, fullScreen ? 1 : 0, rootName, info != NULL && *(void***)info == infoTable ? 1 : 0);
    record(L"config children=%ls", children);
    childTexts(root, children);
    record(L"config texts=%ls", children);
    record(L"window style=%08lx exStyle=%08lx visible=%d title=%ls",
           (unsigned long)GetWindowLongW(window, GWL_STYLE),
           (unsigned long)GetWindowLongW(window, GWL_EXSTYLE), IsWindowVisible(window) ? 1 : 0, title);
    if (settingIs("registerClass", L"1")) {
        RegisterClassExport registerClass =
            (RegisterClassExport)(void*)GetProcAddress(GetModuleHandleW(NULL), EXPORT_MY_REGISTER_CLASS);
        record(L"MyRegisterClass again: %u", registerClass(GetModuleHandleW(NULL)));
    }
    if (settingIs("module", L"null")) {
        setting("moduleError", L"", text);
        assignText(error, text);
        return NULL;
    }
    module = (Module*)malloc(sizeof(Module));
    module->table = moduleTable;
    module->window = window;
    return module;
}

static void SLOT_CALL factoryRelease(void* self) {
    record(L"release factory");
    destroyObject(self, 1u);
}

static void* factoryTable[] = {(void*)noCast, (void*)destroyObject, (void*)factoryRelease,
                               (void*)factoryCreateApplicationInfo, (void*)factoryCreateGameModule};

/* The launcher's exports, looked up by their decorated names. */
static void recordLauncherExports(void) {
    HMODULE launcher = GetModuleHandleW(NULL);
    record(L"exports isFirstRun=%d startConfigUtil=%d MyRegisterClass=%d",
           GetProcAddress(launcher, EXPORT_IS_FIRST_RUN) != NULL ? 1 : 0,
           GetProcAddress(launcher, EXPORT_START_CONFIG_UTIL) != NULL ? 1 : 0,
           GetProcAddress(launcher, EXPORT_MY_REGISTER_CLASS) != NULL ? 1 : 0);
}

/* Exported as "_createFactory@0" in both builds (see the .def files). */
void* __stdcall createFactory(void) {
    record(L"createFactory");
    recordLauncherExports();
    return settingIs("factory", L"null") ? NULL : newDoubleObject(sizeof(Factory), factoryTable);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    followDoubleLibrary(instance, reason, reserved, L"testmodule.ini", L"module.log");
    return TRUE;
}
