#pragma once

// Calls into boundary objects through their raw slot tables, the way a module built by another
// compiler does: written in C, knowing nothing of our headers.
#ifdef __cplusplus
extern "C" {
#endif

void* rawCast(void* object, unsigned int typeId);
void* rawDeletingDestructor(void* object, unsigned int flags);
void rawAssignW(void* object, const unsigned short* chars, int count);
void rawAssignTextW(void* object, const unsigned short* text);
void rawAssign(void* object, const char* chars, int count);
void rawAssignText(void* object, const char* text);
void rawRelease(void* object);

#ifdef __cplusplus
}
#endif
