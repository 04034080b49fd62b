/*
 * Writes a minidump and a text report when the process fails. The constructor installs an
 * unhandled-exception filter, a vectored handler for stack overflows and a hook for runtime ends;
 * these lead to report(), which finds the reporter through one global pointer. report() runs on
 * the failed thread and hands the exception to a separate reporting thread, where writeFiles()
 * produces first the dump, then the text. The text goes from plain facts to parts that need the
 * symbol engine, so a failure there still leaves the beginning.
 */
#include "CrashReporter.h"

#include <cstddef>
#include <cstring>
#include <ctime>

#include <dbghelp.h>

#include "BoundedText.h"
#include "ExceptionName.h"
#include "LogicalAddress.h"
#include "ReportFile.h"
#include "StackWalk.h"
#include "SymbolDump.h"
#include "SymbolSearchPath.h"
#include "foundation/FolderChain.h"
#include "foundation/Paths.h"

namespace {

// The system's callbacks carry no user pointer, so the static methods find the object here. While
// it is null, report() does nothing.
CCrashReporter* installedReporter = nullptr;

const wchar_t kReportFile[] = L"exception.txt";
const wchar_t kDumpFile[] = L"exception.dmp";

// The module information that the report uses ends with the type-information flag.
constexpr DWORD kModuleInfoSize = offsetof(IMAGEHLP_MODULE64, SourceIndexed);
// dbghelp reads SizeOfStruct to learn which layout the caller has, so a header that moved these
// members must stop the build here.
static_assert(kModuleInfoSize == 0x680, "module information size");

// The names stand in the order of the SYM_TYPE values: SymPdb is 3 and gives "PDB". The cast turns
// a negative value into a huge one, so a single comparison guards both ends of the table.
const char* symbolTypeName(SYM_TYPE type) {
    static const char* const kNames[] = {"none",     "COFF", "CV",  "PDB",    "exported",
                                         "deferred", "SYM",  "DIA", "virtual"};
    return static_cast<unsigned>(type) < sizeof kNames / sizeof kNames[0] ? kNames[type] : "unknown";
}

void writeTime() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    // asctime must not be given null. With the empty text strcspn yields 0, and the line ends
    // after its label.
    const char* text = local != nullptr ? std::asctime(local) : "";
    // asctime ends its text with a newline.
    reportPrintf("Exception time: %.*s\r\n", static_cast<int>(std::strcspn(text, "\n")), text);
}

// Prints the registers saved at the failure, not those of the reporting thread that runs this.
void writeRegisters(const CONTEXT& context) {
    reportPrintf("\r\nRegisters:\r\n");
#if defined(_M_X64) || defined(__x86_64__)
    reportPrintf(
        "RAX:%016I64X\r\nRBX:%016I64X\r\nRCX:%016I64X\r\nRDX:%016I64X\r\nRSI:%016I64X\r\nRDI:%016I64X\r\n",
        context.Rax, context.Rbx, context.Rcx, context.Rdx, context.Rsi, context.Rdi);
    reportPrintf("R8:%016I64X\r\nR9:%016I64X\r\nR10:%016I64X\r\nR11:%016I64X\r\n", context.R8, context.R9,
                 context.R10, context.R11);
    reportPrintf("R12:%016I64X\r\nR13:%016I64X\r\nR14:%016I64X\r\nR15:%016I64X\r\n", context.R12, context.R13,
                 context.R14, context.R15);
    reportPrintf("CS:RIP:%04X:%016I64X\r\n", context.SegCs, context.Rip);
    reportPrintf("SS:RSP:%04X:%016I64X  RBP:%016I64X\r\n", context.SegSs, context.Rsp, context.Rbp);
#else
    reportPrintf("EAX:%08X\r\nEBX:%08X\r\nECX:%08X\r\nEDX:%08X\r\nESI:%08X\r\nEDI:%08X\r\n",
                 static_cast<unsigned>(context.Eax), static_cast<unsigned>(context.Ebx),
                 static_cast<unsigned>(context.Ecx), static_cast<unsigned>(context.Edx),
                 static_cast<unsigned>(context.Esi), static_cast<unsigned>(context.Edi));
    reportPrintf("CS:EIP:%04X:%08X\r\n", static_cast<unsigned>(context.SegCs),
                 static_cast<unsigned>(context.Eip));
    reportPrintf("SS:ESP:%04X:%08X  EBP:%08X\r\n", static_cast<unsigned>(context.SegSs),
                 static_cast<unsigned>(context.Esp), static_cast<unsigned>(context.Ebp));
#endif
    // These fields exist on both targets but differ in width, hence the casts to the type that %X
    // expects.
    reportPrintf("DS:%04X  ES:%04X  FS:%04X  GS:%04X\r\n", static_cast<unsigned>(context.SegDs),
                 static_cast<unsigned>(context.SegEs), static_cast<unsigned>(context.SegFs),
                 static_cast<unsigned>(context.SegGs));
    reportPrintf("Flags:%08X\r\n", static_cast<unsigned>(context.EFlags));
}

// The function that holds `codeAddress`, and the distance of `address` from its start.
void writeFunction(HANDLE process, DWORD64 address, DWORD64 codeAddress) {
    // SYMBOL_INFO ends in a one-character Name and the engine writes on past it; `name` right
    // behind supplies the room. SizeOfStruct therefore counts the fixed part alone, and MaxNameLen
    // the extra.
    struct {
        SYMBOL_INFO info;
        char name[1024];
    } symbol = {};
    symbol.info.SizeOfStruct = sizeof(SYMBOL_INFO);
    symbol.info.MaxNameLen = sizeof symbol.name;
    DWORD64 displacement = 0;
    if (SymFromAddr(process, codeAddress, &displacement, &symbol.info)) {
        // The lookup uses codeAddress, so its displacement is corrected to count up to `address`.
        // With a displacement of 1F and an address one byte above codeAddress, the report shows
        // +20.
        reportPrintf("%s+%I64X", symbol.info.Name, displacement + (address - codeAddress));
        return;
    }
    // Without a symbol the place is given as section, offset and module, with the same correction
    // to the offset.
    char module[kModuleNameBytes] = {};
    DWORD section = 0;
    ULONGLONG offset = 0;
    getLogicalAddress(reinterpret_cast<const void*>(static_cast<DWORD_PTR>(codeAddress)), module, section,
                      offset);
    reportPrintf("%04X:%08I64X %s", static_cast<unsigned>(section), offset + (address - codeAddress), module);
}

void writeSourceLine(HANDLE process, DWORD64 address) {
    IMAGEHLP_LINE64 line = {};
    line.SizeOfStruct = sizeof line;
    DWORD displacement = 0;
    // GetLastError() below is evaluated as an argument, before reportPrintf can run and change it.
    if (SymGetLineFromAddr64(process, address, &displacement, &line))
        reportPrintf("  %s line %u", line.FileName, static_cast<unsigned>(line.LineNumber));
    else
        // Set apart like a file name, so that the code does not run into the module name before it.
        reportPrintf("  %X", static_cast<unsigned>(GetLastError()));
}

// `userContext` is the process handle that writeReport() passes along. Both paths return TRUE,
// because FALSE would end the enumeration and drop the remaining modules.
BOOL CALLBACK moduleCallback(PCSTR moduleName, DWORD64 base, void* userContext) {
    IMAGEHLP_MODULE64 info = {};
    info.SizeOfStruct = kModuleInfoSize;
    if (!SymGetModuleInfo64(static_cast<HANDLE>(userContext), base, &info)) {
        reportPrintf("%s\r\n", moduleName);
        return TRUE;
    }
    reportPrintf("%s: %s", moduleName, symbolTypeName(info.SymType));
    if (info.LineNumbers)
        reportPrintf(" [L]");
    reportPrintf("\r\n");
    return TRUE;
}

}  // namespace

// The body runs after the hooks are in place, so a failure in between finds installedReporter
// still null and goes unreported.
CCrashReporter::CCrashReporter()
    : reportPath_(combinePath(getModuleFolder(), kReportFile)),
      dumpPath_(combinePath(getModuleFolder(), kDumpFile)),
      process_(GetCurrentProcess()),
      reportingThread_(writeFiles, this),
      previousFilter_(SetUnhandledExceptionFilter(crashFilter)),
      // Called before the frames' handlers, while the failed thread still has some stack: the
      // way to the filter takes more than an overflowed thread has left.
      stackOverflowHandler_(AddVectoredExceptionHandler(1, stackOverflowHandler)),
      runtimeEnds_(report) {
    installedReporter = this;
}

// writeFiles() reads the paths when a failure arrives, so a change applies to later reports
// without restarting anything.
void CCrashReporter::setReportPath(const wchar_t* path) { reportPath_ = path; }

void CCrashReporter::setDumpPath(const wchar_t* path) { dumpPath_ = path; }

void CCrashReporter::setReportFolder(const std::wstring& folder) {
    reportPath_ = combinePath(folder, kReportFile);
    dumpPath_ = combinePath(folder, kDumpFile);
}

// The pointer is cleared first, so that a hook firing during the removal finds no reporter instead
// of one half destroyed.
CCrashReporter::~CCrashReporter() {
    installedReporter = nullptr;
    if (stackOverflowHandler_ != nullptr)
        RemoveVectoredExceptionHandler(stackOverflowHandler_);
    SetUnhandledExceptionFilter(previousFilter_);
}

// Continuing the search leaves the exception to the system's usual handling once the files are
// written.
LONG WINAPI CCrashReporter::crashFilter(EXCEPTION_POINTERS* pointers) {
    report(pointers);
    return EXCEPTION_CONTINUE_SEARCH;
}

void CCrashReporter::report(EXCEPTION_POINTERS* pointers) {
    CCrashReporter* reporter = installedReporter;
    if (reporter == nullptr)
        return;
    const DWORD code = pointers->ExceptionRecord->ExceptionCode;
    // A failure on the reporting thread itself happened while it wrote a report. It cannot hand
    // work to itself, so the process ends with the new code.
    if (reporter->reportingThread_.isCurrent())
        TerminateProcess(GetCurrentProcess(), code);
    // A thread that failed while another one's failure was reported ends the process as that
    // one does, with its code.
    const DWORD reported = reporter->reportingThread_.handOver(pointers);
    // If thread A failed with C0000005 and B fails with C0000094 meanwhile, B gets C0000005 back,
    // sees the difference and ends the process with A's code. With equal codes this simply returns
    // to the caller.
    if (reported != code)
        TerminateProcess(GetCurrentProcess(), reported);
}

// What follows an overflow's report would overflow again; Windows and Wine then end the thread
// or the process without a word, so the process ends here, with the code.
LONG CALLBACK CCrashReporter::stackOverflowHandler(EXCEPTION_POINTERS* pointers) {
    const DWORD code = pointers->ExceptionRecord->ExceptionCode;
    // A vectored handler sees exceptions before the frames do, including those the program goes on
    // to catch. Other codes must pass through here, or handled exceptions would be reported as
    // crashes.
    if (code != EXCEPTION_STACK_OVERFLOW)
        return EXCEPTION_CONTINUE_SEARCH;
    report(pointers);
    TerminateProcess(GetCurrentProcess(), code);
    return EXCEPTION_CONTINUE_SEARCH;
}

// On the reporting thread. The minidump first: it needs no symbols, and a fault while the text
// is written still leaves it.
void CCrashReporter::writeFiles(const FailedThread& failed, void* reporter) {
    CCrashReporter& self = *static_cast<CCrashReporter*>(reporter);
    self.writeMinidump(failed);
    // Without a report file the text is lost.
    createFileFolders(self.reportPath_.c_str());
    // reportPrintf calls in writeReport() write to this file, so it is opened before and closed
    // after.
    openReportFile(self.reportPath_.c_str());
    self.writeReport(failed);
    closeReportFile();
}

void CCrashReporter::writeReport(const FailedThread& failed) {
    const EXCEPTION_RECORD& record = *failed.pointers->ExceptionRecord;
    const CONTEXT& context = *failed.pointers->ContextRecord;
    reportPrintf("//=====================================================\r\n");
    writeTime();
    reportPrintf("Exception code: %08X %s\r\n", static_cast<unsigned>(record.ExceptionCode),
                 exceptionName(record.ExceptionCode));
    // Kept until the end, where it also selects the module whose global variables are listed.
    char faultModule[kModuleNameBytes];
    DWORD section = 0;
    ULONGLONG offset = 0;
    getLogicalAddress(record.ExceptionAddress, faultModule, section, offset);
    reportPrintf("Fault address:  %p %02X:%08I64X %s\r\n", record.ExceptionAddress,
                 static_cast<unsigned>(section), offset, faultModule);

    // Must precede SymInitialize, which loads the modules' symbols at once because of its TRUE;
    // writeSourceLine() needs the line data. The OR keeps options that were already set.
    SymSetOptions(SymGetOptions() | SYMOPT_LOAD_LINES);
    char searchPathBuffer[1024];
    CBoundedText searchPath(searchPathBuffer);
    buildSearchPath(searchPath);
    // Without the symbol engine the text ends here; the minidump needs no symbols.
    if (!SymInitialize(process_, searchPath.text(), TRUE))
        return;

    reportPrintf("\r\nModules:\r\n");
    // The handle goes in twice: first for the engine, then as the callback's user context.
    SymEnumerateModules64(process_, moduleCallback, process_);
    writeRegisters(context);

    // The stack is walked twice, so that the short listing is already written before the variables
    // are read, which touches far more of a possibly damaged process.
    writeStack(failed, false);
    reportPrintf("========================\r\n");
    reportPrintf("Local Variables And Parameters\r\n");
    writeStack(failed, true);

    reportPrintf("========================\r\n");
    reportPrintf("Global Variables\r\n");
    // A module base with a null mask lists that module's symbols. The null context takes the place
    // of the frame that writeStack() passes to the same callback.
    SymEnumSymbols(process_, reinterpret_cast<DWORD_PTR>(GetModuleHandleA(faultModule)), nullptr,
                   symbolCallback, nullptr);
    SymCleanup(process_);
    reportPrintf("\r\n");
}

void CCrashReporter::writeStack(const FailedThread& failed, bool withVariables) {
    reportPrintf("\r\nCall stack:\r\n");
    reportPrintf("Address   Frame     Function            SourceFile\r\n");
    // The walk needs the failed thread's handle and saved context, since the current thread is the
    // reporting one.
    CStackWalk walk(process_, failed.handle, *failed.pointers->ContextRecord);
    while (walk.step()) {
        // A local copy, because the callback receives its address as a writable pointer.
        STACKFRAME64 frame = walk.frame();
        reportPrintf("%08I64X  %08I64X  ", frame.AddrPC.Offset, frame.AddrFrame.Offset);
        writeFunction(process_, frame.AddrPC.Offset, walk.codeAddress());
        writeSourceLine(process_, walk.codeAddress());
        reportPrintf("\r\n");
        if (withVariables) {
            // SymSetContext makes this frame's function the current scope; base 0 and a null mask
            // then list the locals and parameters of that scope. Without it the engine would not
            // know which frame's variables are meant.
            IMAGEHLP_STACK_FRAME scope = {};
            scope.InstructionOffset = walk.codeAddress();
            SymSetContext(process_, &scope, nullptr);
            SymEnumSymbols(process_, 0, nullptr, symbolCallback, &frame);
            reportPrintf("\r\n");
        }
    }
    if (walk.cut())
        reportPrintf("(the stack goes on below: only its first %u frames are shown)\r\n",
                     CStackWalk::kMostFrames);
}

void CCrashReporter::writeMinidump(const FailedThread& failed) {
    createFileFolders(dumpPath_.c_str());
    // CREATE_ALWAYS replaces the dump of an earlier failure. If the file cannot be created, only
    // the dump is given up: writeFiles() still goes on to the text.
    const HANDLE file = CreateFileW(dumpPath_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    MINIDUMP_EXCEPTION_INFORMATION exception = {};
    // The failed thread's id, not that of the thread running this, so that a debugger opens the
    // dump at the failure.
    exception.ThreadId = failed.id;
    exception.ExceptionPointers = failed.pointers;
    // Says that the pointers are addresses within the dumped process, which here is the calling
    // one too.
    exception.ClientPointers = TRUE;
    MiniDumpWriteDump(process_, GetCurrentProcessId(), file, MiniDumpNormal, &exception, nullptr, nullptr);
    CloseHandle(file);
}
