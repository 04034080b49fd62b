/*
 * Frees the start-up objects in reverse order of their declaration.
 */
#include "launcher/GameObjects.h"

void CGameObjects::releaseStartupObjects() {
    configDocument.reset();
    info.reset();
    factory.reset();
}
