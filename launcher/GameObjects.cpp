#include "launcher/GameObjects.h"

namespace {

// Gives an object back to the module that made it, once.
template <class Interface>
void releaseObject(Interface*& object) {
    if (object != nullptr)
        object->release();
    object = nullptr;
}

}  // namespace

void CGameObjects::releaseStartupObjects() {
    configDocument.reset();
    releaseObject(info);
    releaseObject(factory);
}

CGameObjects::~CGameObjects() {
    releaseStartupObjects();
    releaseGameDocument();
    releaseObject(result);
    releaseObject(module);
    if (library != nullptr)
        FreeLibrary(library);
}
