#pragma once

/* Drives a renderer library through its raw slot tables the way the settings utility does,
   written in C and knowing nothing of our headers: the factory is released before the
   description is used, and the callbacks are plain C objects. */

#include <stdbool.h>
#include <wchar.h>

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { REPORT_MAX_SIZES = 256, REPORT_MAX_RATES = 32, REPORT_TEXT_CAPACITY = 512 };

typedef struct {
    DWORD width;
    DWORD height;
    unsigned rateCount; /* all rates reported; the first REPORT_MAX_RATES are kept */
    DWORD rates[REPORT_MAX_RATES];
} ReportedSize;

typedef struct {
    DWORD vendorId;
    DWORD deviceId;
    char description[REPORT_TEXT_CAPACITY];
    unsigned sizeCount; /* all sizes reported; the first REPORT_MAX_SIZES are kept */
    ReportedSize sizes[REPORT_MAX_SIZES];
    unsigned ratesOfMissingSize; /* rates reported for 0 x 0, a size no adapter has */
    unsigned sizesUntilStop;     /* sizes reported to a callback that answers true */
    unsigned long long videoMemory;
    bool fullHdr;
    DWORD antialiasingLevels;
    DWORD antialiasingLevelsFullHdr;
    DWORD maxAnisotropy;
    unsigned wrongCasts;           /* casts to an identifier other than the object's own */
    unsigned callbackDestructions; /* the library destroyed a callback object it was lent */
} RendererReport;

typedef enum {
    RENDERER_DESCRIBED,
    RENDERER_NOT_LOADED,
    RENDERER_NO_FACTORY_EXPORT,
    RENDERER_NULL_FACTORY,
    RENDERER_NULL_DESCRIPTION
} RendererOutcome;

/* Loads the library at `libraryPath`, asks every slot of its description, releases
   everything and frees the library. */
RendererOutcome describeRenderer(const wchar_t* libraryPath, RendererReport* report);

#ifdef __cplusplus
}
#endif
