/*
 * Loads a renderer library and calls its objects by slot index, with no C++ declarations involved,
 * to record what they answer. describeRenderer gets the factory, takes a description from it and
 * hands that to readDescription, which asks one slot after another. For the text, the sizes and
 * the rates it lends the library C objects with slot tables of their own, and the library calls
 * back into them. All answers and counters end up in one RendererReport, which every lent object
 * points to.
 */
#include "RendererSlots.h"

#include <string.h>

/* The platform calling convention for member slots: `this` first, in ECX on 32-bit x86. */
#if defined(__i386__)
#define SLOT_CALL __attribute__((thiscall))
#else
#define SLOT_CALL
#endif

/* Each lent object answers to one of these identifiers only; lentCast counts a request for a
   different one. */
#define TYPEID_ISAFESTRING 0x399e898fu
#define TYPEID_IRESOLUTIONENUM 0x30f0a36fu
#define TYPEID_IREFRESHRATEENUM 0xe47c82f5u

/* These types must match the slots in calling convention, parameters and result. The casts at the
   calls hide a mismatch from the compiler, and on 32-bit x86 it would corrupt the stack or the
   registers. */
typedef void*(WINAPI* CreateFactoryEntry)(void);
typedef void(SLOT_CALL* ReleaseSlot)(void* self);
typedef void*(SLOT_CALL* CreateDescSlot)(void* self);
typedef DWORD(SLOT_CALL* DwordSlot)(void* self);
typedef void(SLOT_CALL* DescriptionSlot)(void* self, void* out);
typedef void(SLOT_CALL* EnumResolutionsSlot)(void* self, void* each);
typedef void(SLOT_CALL* EnumRefreshRatesSlot)(void* self, void* each, DWORD width, DWORD height);
typedef unsigned long long(SLOT_CALL* VideoMemorySlot)(void* self);
typedef bool(SLOT_CALL* FullHdrSlot)(void* self);
typedef DWORD(SLOT_CALL* LevelsSlot)(void* self, bool fullHdr);

/* An object begins with a pointer to its table, so one read through the object gives the table and
   the index picks the function. */
static void* slotOf(void* object, int index) { return (*(void***)object)[index]; }

/* ---- Objects lent to the library ---- */

/* Every lent object starts with its table, then what its slots need. */
typedef struct {
    /* Has to stay the first member: the library finds the table at the object's address, and the
       slot functions cast that same address back to Lent. */
    void** table;
    unsigned int typeId;
    RendererReport* report;
    ReportedSize* size; /* the size whose rates are collected */
    bool stop;          /* answer true: enough */
    char text[REPORT_TEXT_CAPACITY];
} Lent;

static void* SLOT_CALL lentCast(void* self, unsigned int typeId) {
    Lent* lent = (Lent*)self;
    if (typeId != lent->typeId) {
        ++lent->report->wrongCasts;
        return NULL;
    }
    return self;
}

/* Only counts. Lent objects are local variables of readDescription, so there is nothing to free
   here. */
static void* SLOT_CALL lentDestroy(void* self, unsigned int flags) {
    (void)flags;
    ++((Lent*)self)->report->callbackDestructions;
    return self;
}

static void SLOT_CALL safeStringAssign(void* self, const char* chars, int count) {
    Lent* lent = (Lent*)self;
    /* Clamps to what fits with the terminator: -5 becomes 0 and 600 becomes 511, so the text
       always ends inside the buffer. */
    if (count < 0)
        count = 0;
    if (count > REPORT_TEXT_CAPACITY - 1)
        count = REPORT_TEXT_CAPACITY - 1;
    memmove(lent->text, chars, (size_t)count);
    lent->text[count] = '\0';
}

static void SLOT_CALL safeStringAssignText(void* self, const char* text) {
    safeStringAssign(self, text, (int)strlen(text));
}

static bool SLOT_CALL onResolution(void* self, DWORD width, DWORD height) {
    Lent* lent = (Lent*)self;
    RendererReport* report = lent->report;
    /* In stop mode the call is counted apart and the size list stays as the first enumeration left
       it. */
    if (lent->stop) {
        ++report->sizesUntilStop;
        return true;
    }
    if (report->sizeCount < REPORT_MAX_SIZES) {
        report->sizes[report->sizeCount].width = width;
        report->sizes[report->sizeCount].height = height;
    }
    /* Counts on when the array is full, so the report shows how many sizes there were; readers
       have to cap the count at REPORT_MAX_SIZES. */
    ++report->sizeCount;
    return false;
}

static bool SLOT_CALL onRefreshRate(void* self, DWORD rate) {
    Lent* lent = (Lent*)self;
    /* No current size means that the rates of 0 x 0 are being asked for, so an arriving rate is
       only counted. */
    if (lent->size == NULL) {
        ++lent->report->ratesOfMissingSize;
        return false;
    }
    if (lent->size->rateCount < REPORT_MAX_RATES)
        lent->size->rates[lent->size->rateCount] = rate;
    ++lent->size->rateCount;
    return false;
}

/* The position in each table is the slot number the library calls: cast, destroy, then the
   object's own functions. Reordering the entries would make it call the wrong function. */
static void* safeStringTable[] = {(void*)lentCast, (void*)lentDestroy, (void*)safeStringAssign,
                                  (void*)safeStringAssignText};
static void* resolutionsTable[] = {(void*)lentCast, (void*)lentDestroy, (void*)onResolution};
static void* ratesTable[] = {(void*)lentCast, (void*)lentDestroy, (void*)onRefreshRate};

/* Clearing the object first gives it an empty text, no current size and stop mode off; callers
   change only what they need. */
static Lent lent(void** table, unsigned int typeId, RendererReport* report) {
    Lent made;
    memset(&made, 0, sizeof made);
    made.table = table;
    made.typeId = typeId;
    made.report = report;
    return made;
}

/* ---- The description's slots ---- */

static void enumRates(void* desc, Lent* rates, DWORD width, DWORD height) {
    ((EnumRefreshRatesSlot)slotOf(desc, 7))(desc, rates, width, height);
}

static void readDescription(void* desc, RendererReport* report) {
    Lent description = lent(safeStringTable, TYPEID_ISAFESTRING, report);
    Lent sizes = lent(resolutionsTable, TYPEID_IRESOLUTIONENUM, report);
    Lent rates = lent(ratesTable, TYPEID_IREFRESHRATEENUM, report);
    unsigned index;

    report->vendorId = ((DwordSlot)slotOf(desc, 3))(desc);
    report->deviceId = ((DwordSlot)slotOf(desc, 4))(desc);
    ((DescriptionSlot)slotOf(desc, 5))(desc, &description);
    /* Both buffers hold REPORT_TEXT_CAPACITY characters, so the copy takes the terminator along. */
    memcpy(report->description, description.text, sizeof report->description);

    ((EnumResolutionsSlot)slotOf(desc, 6))(desc, &sizes);
    /* Runs after the sizes are complete, as it asks for the rates of each size kept. Each pass
       points the callback at the entry that is to receive them. */
    for (index = 0; index < report->sizeCount && index < REPORT_MAX_SIZES; ++index) {
        rates.size = &report->sizes[index];
        enumRates(desc, &rates, rates.size->width, rates.size->height);
    }
    rates.size = NULL;
    enumRates(desc, &rates, 0, 0);
    /* Set only now, so that the second enumeration tests stopping without adding to the sizes. */
    sizes.stop = true;
    ((EnumResolutionsSlot)slotOf(desc, 6))(desc, &sizes);

    report->videoMemory = ((VideoMemorySlot)slotOf(desc, 8))(desc);
    report->fullHdr = ((FullHdrSlot)slotOf(desc, 9))(desc);
    report->antialiasingLevels = ((LevelsSlot)slotOf(desc, 10))(desc, false);
    report->antialiasingLevelsFullHdr = ((LevelsSlot)slotOf(desc, 10))(desc, true);
    report->maxAnisotropy = ((DwordSlot)slotOf(desc, 11))(desc);
}

RendererOutcome describeRenderer(const wchar_t* libraryPath, RendererReport* report) {
    RendererOutcome outcome = RENDERER_DESCRIBED;
    HMODULE library;
    CreateFactoryEntry createFactory;
    void* factory;
    void* desc;

    /* The callbacks only ever add to the counters, so these must start at zero. A failed outcome
       also leaves a report of zeros. */
    memset(report, 0, sizeof *report);
    library = LoadLibraryW(libraryPath);
    if (library == NULL)
        return RENDERER_NOT_LOADED;
    /* The export carries the decorated 32-bit stdcall name, where "@0" stands for zero bytes of
       arguments. */
    createFactory = (CreateFactoryEntry)(void*)GetProcAddress(library, "_createFactory@0");
    factory = createFactory != NULL ? createFactory() : NULL;
    if (createFactory == NULL) {
        outcome = RENDERER_NO_FACTORY_EXPORT;
    } else if (factory == NULL) {
        outcome = RENDERER_NULL_FACTORY;
    } else {
        desc = ((CreateDescSlot)slotOf(factory, 4))(factory);
        /* The description outlives its factory. */
        ((ReleaseSlot)slotOf(factory, 2))(factory);
        if (desc == NULL) {
            outcome = RENDERER_NULL_DESCRIPTION;
        } else {
            readDescription(desc, report);
            ((ReleaseSlot)slotOf(desc, 2))(desc);
        }
    }
    /* Comes last because the code behind the factory and the description lies in the library; both
       have been released by now. */
    FreeLibrary(library);
    return outcome;
}
