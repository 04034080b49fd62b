/*
 * Searches a class's table before its base's, so a derived entry hides a base entry with the same
 * message, code and id.
 */
#include "framework/MessageMap.h"

const MessageMapEntry* findMessageMapEntry(const MessageMap* map, UINT message, UINT code, UINT id) {
    for (; map != nullptr; map = map->base == nullptr ? nullptr : map->base()) {
        for (const MessageMapEntry* entry = map->entries; entry->message != 0; ++entry) {
            if (entry->message == message && entry->code == code && entry->id == id)
                return entry;
        }
    }
    return nullptr;
}
