#pragma once

// Calls into a document view node through its raw slot table by slot number, the way a game
// module built by another compiler does: written in C, knowing nothing of our headers. Each
// function serves every slot of one shape; `bool` crosses as one byte.
#ifdef __cplusplus
extern "C" {
#endif

void* rawNodeObject(void* object, int slot);
void rawNodeOut(void* node, int slot, void* out);
unsigned char rawNodeName(void* node, int slot, const unsigned short* name);
int rawNodeCountByName(void* node, int slot, const unsigned short* name);
int rawNodeCount(void* node, int slot);
void* rawNodeAt(void* node, int slot, int index);
int rawNodeFindIndex(void* node, int slot, const unsigned short* name, int after,
                     unsigned char caseSensitive);
void* rawNodeFind(void* node, int slot, const unsigned short* name, unsigned char caseSensitive);
int rawNodeFindByName(void* node, int slot, const unsigned short* name, unsigned char caseSensitive);
unsigned char rawNodeGetChildValue(void* node, int slot, const unsigned short* name, void* out);
unsigned char rawNodeGetValue(void* node, int slot, void* out);
const unsigned short* rawNodeChildText(void* node, int slot, const unsigned short* name);
const unsigned short* rawNodeText(void* node, int slot);
void rawNodeIndexOut(void* node, int slot, int index, void* out);
unsigned char rawNodeGetIndexedValue(void* node, int slot, int index, void* out);

#ifdef __cplusplus
}
#endif
